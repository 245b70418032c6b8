/*
 * Checks how BinaryMessenger carries a message to a channel's handler and one answer back to the
 * sender. Both legs go through the event loop, so tests wait with exchange() or waitFor before
 * they look. Two kinds of empty result are kept apart throughout: std::nullopt when no handler
 * took the message, and an empty QByteArray when a handler took it but gave no answer. The
 * lifetime tests make their own messenger in an inner scope to destroy it midway.
 */
#include "toolkit/engine/binary_messenger.h"

#include "tests/support/run_task.h"
#include "tests/support/uncaught_errors.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace {

using tk::BinaryMessenger;

const QString kChannel = QStringLiteral("test/channel");

// What came back to the sender, if anything yet.
struct Answers {
    // Needed beside `last`, which is std::nullopt both before an answer and after one that says
    // nobody handled the message.
    int count = 0;
    std::optional<QByteArray> last;
};

// The callback shares ownership of the record, so it can still write there when the answer arrives
// after the messenger is gone.
BinaryMessenger::Reply recordInto(const std::shared_ptr<Answers>& answers)
{
    return [answers](std::optional<QByteArray> answer) {
        ++answers->count;
        answers->last = std::move(answer);
    };
}

class BinaryMessengerTest : public testing::Test {
protected:
    // Sends `message` and waits for the one answer.
    std::optional<QByteArray> exchange(const QByteArray& message)
    {
        return ts::runTask(m_messenger.send(kChannel, message));
    }

    BinaryMessenger m_messenger;
};

TEST_F(BinaryMessengerTest, DeliversAndAnswersOnLaterTurnsOfTheLoop)
{
    auto answers = std::make_shared<Answers>();
    QByteArray received;
    bool answeredInsideHandler = false;
    m_messenger.setMessageHandler(kChannel, [&](const QByteArray& message, BinaryMessenger::Responder respond) {
        received = message;
        respond(message + "!");
        // Read straight after respond(): had the answer been delivered within that call, the count
        // would already be 1.
        answeredInsideHandler = answers->count > 0;
    });

    m_messenger.send(kChannel, "ping", recordInto(answers));
    // send() only queues the message; the handler has not run until the loop turns.
    EXPECT_TRUE(received.isEmpty());

    ASSERT_TRUE(ts::waitFor([&] { return answers->count > 0; }));
    EXPECT_EQ(received, "ping");
    EXPECT_FALSE(answeredInsideHandler);
    EXPECT_EQ(answers->last, QByteArray("ping!"));
}

TEST_F(BinaryMessengerTest, ALaterHandlerReplacesTheEarlierOne)
{
    m_messenger.setMessageHandler(kChannel,
                                  [](const QByteArray&, BinaryMessenger::Responder respond) { respond("first"); });
    m_messenger.setMessageHandler(kChannel,
                                  [](const QByteArray&, BinaryMessenger::Responder respond) { respond("second"); });

    EXPECT_EQ(exchange("x"), QByteArray("second"));
}

TEST_F(BinaryMessengerTest, AChannelWithoutAHandlerAnswersNothing)
{
    EXPECT_FALSE(m_messenger.hasHandler(kChannel));
    EXPECT_EQ(exchange("x"), std::nullopt);

    m_messenger.setMessageHandler(kChannel,
                                  [](const QByteArray&, BinaryMessenger::Responder respond) { respond("a"); });
    EXPECT_TRUE(m_messenger.hasHandler(kChannel));
    // Setting an empty handler removes the channel's handler, which brings back the unhandled
    // answer.
    m_messenger.setMessageHandler(kChannel, {});
    EXPECT_FALSE(m_messenger.hasHandler(kChannel));
    EXPECT_EQ(exchange("x"), std::nullopt);
}

TEST_F(BinaryMessengerTest, AHandlerThatLetsGoOfItsResponderAnswersEmpty)
{
    // The handler's responder is destroyed unused, and that alone must produce an answer, or the
    // sender would wait forever. Comparing with QByteArray() also rules out std::nullopt.
    m_messenger.setMessageHandler(kChannel, [](const QByteArray&, BinaryMessenger::Responder) {});

    EXPECT_EQ(exchange("x"), QByteArray());
}

TEST_F(BinaryMessengerTest, OnlyTheFirstAnswerCounts)
{
    m_messenger.setMessageHandler(kChannel, [](const QByteArray&, BinaryMessenger::Responder respond) {
        respond("first");
        respond("second");
    });
    auto answers = std::make_shared<Answers>();

    m_messenger.send(kChannel, "x", recordInto(answers));
    ASSERT_TRUE(ts::waitFor([&] { return answers->count > 0; }));
    // Let a second answer, if one was queued, arrive too.
    (void)ts::waitFor([] { return false; }, std::chrono::milliseconds(50));

    EXPECT_EQ(answers->count, 1);
    EXPECT_EQ(answers->last, QByteArray("first"));
}

TEST_F(BinaryMessengerTest, AResponderKeptForLaterAnswersAfterTheHandlerReturned)
{
    BinaryMessenger::Responder kept;
    // The copy in `kept` outlives the handler's own responder, so the handler returning does not
    // count as letting go.
    m_messenger.setMessageHandler(kChannel,
                                  [&kept](const QByteArray&, BinaryMessenger::Responder respond) { kept = respond; });
    auto answers = std::make_shared<Answers>();

    m_messenger.send(kChannel, "x", recordInto(answers));
    ASSERT_TRUE(ts::waitFor([&] { return bool(kept); }));
    (void)ts::waitFor([] { return false; }, std::chrono::milliseconds(20));
    // The loop has run for a while after the handler returned, so an early empty answer would have
    // arrived by now.
    EXPECT_EQ(answers->count, 0);

    kept("later");
    ASSERT_TRUE(ts::waitFor([&] { return answers->count > 0; }));
    EXPECT_EQ(answers->last, QByteArray("later"));
}

TEST_F(BinaryMessengerTest, AThrowingHandlerIsReportedAndAnswersEmpty)
{
    const ts::UncaughtErrors errors;
    m_messenger.setMessageHandler(
        kChannel, [](const QByteArray&, BinaryMessenger::Responder) { throw std::runtime_error("handler failed"); });

    // The exception must not cost the sender its answer: it gets the same empty one as from a
    // silent handler, while the error goes to the uncaught-error handler.
    EXPECT_EQ(exchange("x"), QByteArray());
    EXPECT_EQ(errors.count(), 1);
}

TEST(BinaryMessengerLifetimeTest, AMessageQueuedToADestroyedMessengerAnswersNothing)
{
    auto answers = std::make_shared<Answers>();
    bool handled = false;
    {
        BinaryMessenger messenger;
        messenger.setMessageHandler(kChannel, [&handled](const QByteArray&, BinaryMessenger::Responder respond) {
            handled = true;
            respond("a");
        });
        // The scope closes before the loop turns, so the messenger is destroyed with this message
        // still queued. The sender is nevertheless answered, with std::nullopt, and the handler
        // never runs.
        messenger.send(kChannel, "x", recordInto(answers));
    }

    ASSERT_TRUE(ts::waitFor([&] { return answers->count > 0; }));
    EXPECT_FALSE(handled);
    EXPECT_EQ(answers->last, std::nullopt);
}

TEST(BinaryMessengerLifetimeTest, AnAnswerOutlivesTheMessenger)
{
    BinaryMessenger::Responder kept;
    auto answers = std::make_shared<Answers>();
    {
        BinaryMessenger messenger;
        messenger.setMessageHandler(kChannel,
                                    [&kept](const QByteArray&, BinaryMessenger::Responder respond) { kept = respond; });
        messenger.send(kChannel, "x", recordInto(answers));
        // Waiting inside the scope makes sure the handler has run and handed over its responder
        // before the messenger is destroyed.
        ASSERT_TRUE(ts::waitFor([&] { return bool(kept); }));
    }

    // The responder has to reach the sender's callback by itself now, without going through the
    // messenger.
    kept("late");
    ASSERT_TRUE(ts::waitFor([&] { return answers->count > 0; }));
    EXPECT_EQ(answers->last, QByteArray("late"));
}

} // namespace
