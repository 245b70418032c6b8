/*
 * Checks that changes to one key run one after another while other keys go on freely. Coroutines
 * take a turn, read a list, wait at a gate and write the list back; a test holds the gate shut to
 * make changes overlap, then completes it and looks at the final list. The startChange tests hand
 * over a change without getting a task back, so they watch a flag or the uncaught-error handler
 * instead.
 */
#include "app/storage/local_repo.h"

#include "tests/app/storage/local_repo_fixture.h"
#include "tests/support/qt_printers.h"
#include "tests/support/wait.h"
#include "toolkit/async/completer.h"
#include "toolkit/async/uncaught_error.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace {

const QString kTurnsKey = QStringLiteral("Subjective_Test_History_7");

// A read-change-write that suspends between its read and its write until
// `gate` opens, as one waiting for a fetch or a save does.
QCoro::Task<> appendInTurn(QString key, QString item, tk::Completer<> gate)
{
    // The turn lasts as long as this local, hence past the awaited write, so the next holder reads
    // a list that already has this item.
    const LocalRepo::Turn turn = co_await LocalRepo::takeTurn(key);
    // Reading before the gate is what makes the test bite: without turns, three overlapping calls
    // would all read an empty list and the last write would win.
    QStringList items = LocalRepo::readOptTextList(key).value_or(QStringList());
    co_await gate.future();
    items.append(item);
    co_await LocalRepo::writeTextList(key, items);
}

QCoro::Task<> failInTurn(QString key)
{
    const LocalRepo::Turn turn = co_await LocalRepo::takeTurn(key);
    // Unwinding destroys the turn, the only thing that releases it on this path.
    throw std::runtime_error("change failed");
}

// For changes that should run straight through: awaiting a gate that is already complete does not
// hold them up.
tk::Completer<> openGate()
{
    tk::Completer<> gate;
    gate.complete();
    return gate;
}

// Collects what reaches the uncaught-error handler while it lives.
class UncaughtErrors final {
public:
    UncaughtErrors()
    {
        // The handler captures this, so the object must not be copied or moved, and the destructor
        // has to take the handler away again.
        tk::setUncaughtErrorHandler([this](std::exception_ptr error) {
            try {
                std::rethrow_exception(error);
            } catch (const std::exception& e) {
                m_messages.emplace_back(e.what());
            }
        });
    }
    ~UncaughtErrors() { tk::setUncaughtErrorHandler({}); }
    Q_DISABLE_COPY_MOVE(UncaughtErrors)

    [[nodiscard]] const std::vector<std::string>& messages() const { return m_messages; }

private:
    std::vector<std::string> m_messages;
};

TEST_F(LocalRepoTest, OverlappingReadChangeWritesOnOneKeyRunInTurnAndLoseNothing)
{
    tk::Completer<> gate;
    // A QCoro task starts running when it is called, so this one holds the turn before the second
    // and third ask for it. The final order a, b, c is the order of these calls.
    QCoro::Task<> first = appendInTurn(kTurnsKey, QStringLiteral("a"), gate);
    QCoro::Task<> second = appendInTurn(kTurnsKey, QStringLiteral("b"), gate);
    QCoro::Task<> third = appendInTurn(kTurnsKey, QStringLiteral("c"), gate);

    ts::runTask(appendInTurn(QStringLiteral("another key"), QStringLiteral("x"), openGate()));
    EXPECT_EQ(LocalRepo::readOptTextList(QStringLiteral("another key")), QStringList{QStringLiteral("x")})
        << "a turn on one key does not hold up another key";
    EXPECT_EQ(LocalRepo::readOptTextList(kTurnsKey), std::nullopt);

    gate.complete();
    ts::runTask(std::move(first));
    ts::runTask(std::move(second));
    ts::runTask(std::move(third));
    EXPECT_EQ(LocalRepo::readOptTextList(kTurnsKey),
              (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));
}

TEST_F(LocalRepoTest, AFailingChangeStillEndsItsTurn)
{
    EXPECT_THROW(ts::runTask(failInTurn(kTurnsKey)), std::runtime_error);
    ts::runTask(appendInTurn(kTurnsKey, QStringLiteral("a"), openGate()));
    EXPECT_EQ(LocalRepo::readOptTextList(kTurnsKey), QStringList{QStringLiteral("a")});
}

TEST_F(LocalRepoTest, AStartedChangeCompletesAtOnceAndRunsInTheKeysTurn)
{
    tk::Completer<> gate;
    QCoro::Task<> holder = appendInTurn(kTurnsKey, QStringLiteral("a"), gate);
    bool finished = false;
    // The change takes no turn of its own, since startChange runs it within the key's turn. It
    // writes to a local by reference, so the test must not return before finished is set.
    LocalRepo::startChange(kTurnsKey, [&finished]() -> QCoro::Task<> {
        QStringList items = LocalRepo::readOptTextList(kTurnsKey).value_or(QStringList());
        items.append(QStringLiteral("b"));
        co_await LocalRepo::writeTextList(kTurnsKey, items);
        finished = true;
    });
    EXPECT_FALSE(finished) << "ran before the holder of the turn ended";

    gate.complete();
    ts::runTask(std::move(holder));
    ASSERT_TRUE(ts::waitFor([&finished] { return finished; }));
    EXPECT_EQ(LocalRepo::readOptTextList(kTurnsKey), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
}

TEST_F(LocalRepoTest, AStartedChangeThatFailsGoesToTheUncaughtErrorHandler)
{
    // Must exist before the change starts, or an early failure would miss the handler.
    const UncaughtErrors errors;
    LocalRepo::startChange(kTurnsKey, []() -> QCoro::Task<> {
        co_await LocalRepo::writeText(kTurnsKey, QStringLiteral("x"));
        throw std::runtime_error("change failed");
    });
    ASSERT_TRUE(ts::waitFor([&errors] { return !errors.messages().empty(); }));
    EXPECT_EQ(errors.messages(), std::vector<std::string>{"change failed"});
    // Uses another key because kTurnsKey now holds a text, not a list.
    ts::runTask(appendInTurn(QStringLiteral("list"), QStringLiteral("a"), openGate()));
}

} // namespace
