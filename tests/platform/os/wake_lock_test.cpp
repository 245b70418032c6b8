/*
 * Checks that a wake lock sends Inhibit and UnInhibit calls in step with acquire() and release().
 * A recording screen saver keeps the calls and the cookies still held, and since its answers come
 * later over the bus, the tests wait on those records instead of reading them right after a call.
 * Failures show up as warnings, which a message handler collects into one static list.
 */
#include "platform/os/wake_lock.h"

#include "tests/platform/os/recording_screen_saver.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

// The warnings logged while it lives.
class WarningLog {
public:
    WarningLog() { m_previous = qInstallMessageHandler(&WarningLog::record); }
    ~WarningLog() { qInstallMessageHandler(m_previous); }
    Q_DISABLE_COPY_MOVE(WarningLog)

    static QStringList& lines()
    {
        // A Qt message handler is a plain function with no user data, so the list is static and
        // outlives each WarningLog; a test clears it before it counts.
        static QStringList recorded;
        return recorded;
    }

private:
    static void record(QtMsgType type, const QMessageLogContext&, const QString& message)
    {
        if (type == QtWarningMsg)
            lines().append(message);
    }

    QtMessageHandler m_previous = nullptr;
};

// Lets the bus's answers in.
void settle()
{
    (void)ts::waitFor([] { return false; }, 100ms);
}

TEST(WakeLock, IsHeldUntilReleasedAndASecondReleaseSendsNothing)
{
    ts::RecordingScreenSaver screenSaver;
    ASSERT_TRUE(screenSaver.isReady());
    os::WakeLock lock;
    lock.acquire();
    EXPECT_TRUE(lock.isHeld());
    ASSERT_TRUE(ts::waitFor([&] { return screenSaver.held.size() == 1; }));
    EXPECT_EQ(screenSaver.calls, QStringList{QStringLiteral("Inhibit Lindmar Classes")});

    lock.release();
    lock.release();
    EXPECT_FALSE(lock.isHeld());
    ASSERT_TRUE(ts::waitFor([&] { return screenSaver.held.empty(); }));
    // A second UnInhibit would need time to arrive, so the exact list is compared after a pause.
    settle();
    EXPECT_EQ(screenSaver.calls,
              (QStringList{QStringLiteral("Inhibit Lindmar Classes"), QStringLiteral("UnInhibit 1")}));
}

// The cookie of an Inhibit answered after the release is given back at once;
// a lock that goes releases what it holds.
TEST(WakeLock, AReleaseBeforeTheAnswerAndTheLocksEndLeaveNothingHeld)
{
    ts::RecordingScreenSaver screenSaver;
    {
        os::WakeLock early;
        early.acquire();
        early.release();
        auto late = std::make_unique<os::WakeLock>();
        late->acquire();
        // Three calls: two Inhibits and the UnInhibit of cookie 1. Cookie 2 stays with `late`
        // until the block ends.
        ASSERT_TRUE(ts::waitFor([&] { return screenSaver.calls.size() == 3; }));
        EXPECT_EQ(screenSaver.held, std::set<uint>{2});
    }
    ASSERT_TRUE(ts::waitFor([&] { return screenSaver.calls.size() == 4; }));
    EXPECT_TRUE(screenSaver.held.empty()) << screenSaver.calls.join(u',').toStdString();
}

// A refusal, or no service at all, is logged and changes nothing else.
TEST(WakeLock, FailuresAreLoggedOnly)
{
    const WarningLog log;
    WarningLog::lines().clear();
    {
        ts::RecordingScreenSaver screenSaver;
        screenSaver.failing = true;
        os::WakeLock lock;
        lock.acquire();
        // The refusal has to come in while the lock is still held, to show that it leaves isHeld()
        // true.
        settle();
        EXPECT_TRUE(lock.isHeld());
        lock.release();
        EXPECT_FALSE(lock.isHeld());
    }
    os::WakeLock::setConnectionForTesting(QDBusConnection(QStringLiteral("no-such-bus")));
    os::WakeLock lock;
    lock.acquire();
    lock.release();
    os::WakeLock::setConnectionForTesting(std::nullopt);
    EXPECT_EQ(WarningLog::lines(), (QStringList{QStringLiteral("Failed to enable wakelock: inhibition refused"),
                                                QStringLiteral("Failed to enable wakelock: no session bus")}));
}

} // namespace
