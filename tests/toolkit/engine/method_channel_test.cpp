/*
 * Drives MethodChannel end to end through an in-process BinaryMessenger: a handler set on the
 * channel answers calls made on the same channel, and ts::runTask waits for the returned task.
 * outcomeOf folds a result, an error answer and a missing plugin into one variant, so the
 * parameterized cases can compare any ending with ==. Other tests go below the channel and
 * exchange raw bytes with the messenger, or count what was reported as uncaught.
 */
#include "toolkit/engine/method_channel.h"

#include "tests/support/run_task.h"
#include "tests/support/uncaught_errors.h"
#include "tests/toolkit/engine/engine_printers.h"
#include "toolkit/engine/codec_error.h"
#include "toolkit/engine/missing_plugin_exception.h"
#include "toolkit/engine/platform_exception.h"
#include "toolkit/engine/standard_message_codec.h"

#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <variant>

namespace {

using tk::BinaryMessenger;
using tk::EncodableList;
using tk::EncodableMap;
using tk::EncodableValue;
using tk::MethodCall;
using tk::MethodChannel;
using tk::MethodError;
using tk::MethodResult;
using tk::MissingPluginException;
using Reason = tk::MissingPluginException::Reason;

const QString kMethodChannel = QStringLiteral("velvo/method_channel");
// The code a caller sees when the handler threw something other than a PlatformException, or gave
// a result that could not be encoded.
const QString kHandlerFailed = QString::fromLatin1(MethodResult::kHandlerFailedCode);

// How a call ended: with a result, an error answer, or a missing plugin.
using Outcome = std::variant<EncodableValue, MethodError, Reason>;

// Waits for the call and turns the two expected exceptions into values. Any other exception passes
// through, which the test for an undecodable answer relies on to see its CodecError.
Outcome outcomeOf(QCoro::Task<EncodableValue> call)
{
    try {
        return ts::runTask(std::move(call));
    } catch (const tk::PlatformException& error) {
        return error.error();
    } catch (const MissingPluginException& missing) {
        return missing.reason();
    }
}

EncodableValue seekArguments()
{
    return EncodableMap{{"timestamp", 12.5}};
}

// One row of the answer table. The name also becomes the test's name, so it must stay unique after
// its punctuation is replaced.
struct HandlerCase {
    const char* name;
    MethodChannel::MethodCallHandler handler;
    Outcome expected;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name as the parameter.
void PrintTo(const HandlerCase& handlerCase, std::ostream* out)
{
    *out << handlerCase.name;
}

class MethodChannelTest : public testing::Test {
protected:
    Outcome call(const QString& method = QStringLiteral("seekToTimestamp"), EncodableValue arguments = seekArguments())
    {
        return outcomeOf(m_channel.invokeMethod(method, std::move(arguments)));
    }

    // Must stay ahead of m_channel, which is built from it: members are initialized in declaration
    // order and destroyed in reverse.
    BinaryMessenger m_messenger;
    MethodChannel m_channel{kMethodChannel, m_messenger};
};

class MethodChannelAnswerTest : public MethodChannelTest, public testing::WithParamInterface<HandlerCase> {};

TEST_P(MethodChannelAnswerTest, TheCallerSeesTheHandlersAnswer)
{
    m_channel.setMethodCallHandler(GetParam().handler);

    EXPECT_EQ(call(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, MethodChannelAnswerTest,
    testing::Values(
        HandlerCase{"a result made of the call",
                    [](const MethodCall& call, MethodResult result) {
                        // Sends back both parts of the call, so the expected map proves that the
                        // method and its arguments reached the handler.
                        result.success(EncodableMap{{"method", call.method}, {"arguments", call.arguments}});
                    },
                    EncodableValue(EncodableMap{{"method", "seekToTimestamp"}, {"arguments", seekArguments()}})},
        HandlerCase{"a result given later",
                    [](const MethodCall&, MethodResult result) {
                        // The copy captured by the timer keeps the result open after the handler
                        // has returned. Without it the call would end as not implemented.
                        QTimer::singleShot(10, QCoreApplication::instance(), [result] { result.success(12.5); });
                    },
                    EncodableValue(12.5)},
        HandlerCase{"an error with message and details",
                    [](const MethodCall&, MethodResult result) {
                        result.error(QStringLiteral("NO_PLAYER"), QStringLiteral("Player is not initialized"),
                                     EncodableList{1, "x"});
                    },
                    MethodError{"NO_PLAYER", "Player is not initialized", EncodableList{1, "x"}}},
        HandlerCase{"an error with a code only",
                    [](const MethodCall&, MethodResult result) { result.error(QStringLiteral("NO_PLAYER")); },
                    MethodError{"NO_PLAYER", std::nullopt, {}}},
        HandlerCase{"not implemented", [](const MethodCall&, MethodResult result) { result.notImplemented(); },
                    Reason::NotImplemented},
        HandlerCase{"a dropped result", [](const MethodCall&, MethodResult) {}, Reason::NotImplemented},
        HandlerCase{"a result dropped later",
                    [](const MethodCall&, MethodResult result) {
                        // The callback does nothing but hold a copy of the result. Once the timer
                        // has fired and its callback is destroyed, no copy is left to answer, and
                        // that ends the call.
                        QTimer::singleShot(10, QCoreApplication::instance(), [result] {});
                    },
                    Reason::NotImplemented},
        HandlerCase{"two answers",
                    [](const MethodCall&, MethodResult result) {
                        // The first answer wins: the caller gets 1 and the later error has no
                        // effect.
                        result.success(1);
                        result.error(QStringLiteral("LATE"));
                    },
                    EncodableValue(1)},
        HandlerCase{"a thrown PlatformException",
                    [](const MethodCall&, MethodResult) {
                        // Counts as an answer, so code, message and details reach the caller
                        // unchanged.
                        throw tk::PlatformException(QStringLiteral("DENIED"), QStringLiteral("not allowed"), 3);
                    },
                    MethodError{"DENIED", "not allowed", 3}},
        HandlerCase{"a thrown std::exception",
                    [](const MethodCall&, MethodResult) { throw std::runtime_error("handler failed"); },
                    MethodError{kHandlerFailed, "handler failed", {}}},
        HandlerCase{"a thrown non-exception", [](const MethodCall&, MethodResult) { throw 42; },
                    MethodError{kHandlerFailed, std::nullopt, {}}}),
    [](const testing::TestParamInfo<HandlerCase>& info) {
        // GoogleTest accepts only letters, digits and underscores here, so "a dropped result"
        // becomes "a_dropped_result".
        std::string name = info.param.name;
        // The cast matters because std::isalnum is undefined for a negative char.
        std::replace_if(
            name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
        return name;
    });

TEST_F(MethodChannelTest, WithoutAHandlerTheCallMissesAPlugin)
{
    // Catches the exception itself instead of using outcomeOf, which would keep the reason and
    // lose the channel and method names.
    try {
        (void)ts::runTask(m_channel.invokeMethod(QStringLiteral("getCurrentPlaybackTime")));
        FAIL() << "the call succeeded";
    } catch (const MissingPluginException& missing) {
        EXPECT_EQ(missing.reason(), Reason::NoHandler);
        EXPECT_EQ(missing.channel(), kMethodChannel);
        EXPECT_EQ(missing.method(), QStringLiteral("getCurrentPlaybackTime"));
    }
}

TEST_F(MethodChannelTest, ALaterHandlerReplacesTheEarlierAndAnEmptyOneRemovesIt)
{
    m_channel.setMethodCallHandler([](const MethodCall&, MethodResult result) { result.success("first"); });
    m_channel.setMethodCallHandler([](const MethodCall&, MethodResult result) { result.success("second"); });
    EXPECT_EQ(call(), Outcome(EncodableValue("second")));

    // With no handler the reason is NoHandler. NotImplemented is for a handler that ran and gave
    // no answer.
    m_channel.setMethodCallHandler({});
    EXPECT_EQ(call(), Outcome(Reason::NoHandler));
}

TEST_F(MethodChannelTest, AThrowingHandlerIsReportedUnlessItThrewAnAnswer)
{
    const ts::UncaughtErrors errors;
    // Both branches throw, but only the second is a failure: the PlatformException is the
    // handler's answer and must not be reported.
    m_channel.setMethodCallHandler([](const MethodCall& call, MethodResult) {
        if (call.method == QStringLiteral("deny"))
            throw tk::PlatformException(QStringLiteral("DENIED"));
        throw std::runtime_error("handler failed");
    });

    (void)call(QStringLiteral("deny"));
    EXPECT_EQ(errors.count(), 0);
    (void)call(QStringLiteral("fail"));
    EXPECT_EQ(errors.count(), 1);
}

TEST_F(MethodChannelTest, AResultThatCannotBeEncodedAnswersAnError)
{
    const ts::UncaughtErrors errors;
    m_channel.setMethodCallHandler([](const MethodCall&, MethodResult result) {
        EncodableValue tooDeep = 1;
        // The bound is inclusive, so this wraps the 1 in kMaxNesting + 1 lists, one more than the
        // codec encodes.
        for (int i = 0; i <= tk::StandardMessageCodec::kMaxNesting; ++i)
            tooDeep = EncodableList{tooDeep};
        result.success(tooDeep);
    });

    // The encoding failure must still end the call. The caller gets an error answer and the
    // failure is reported once, as if the handler had thrown.
    const Outcome outcome = call();
    ASSERT_TRUE(std::holds_alternative<MethodError>(outcome)) << testing::PrintToString(outcome);
    EXPECT_EQ(std::get<MethodError>(outcome).code, kHandlerFailed);
    EXPECT_EQ(errors.count(), 1);
}

TEST_F(MethodChannelTest, AnUndecodableAnswerIsACodecError)
{
    // Answers at the messenger under the channel's name, so the reply bytes do not pass through a
    // MethodResult.
    m_messenger.setMessageHandler(kMethodChannel, [](const QByteArray&, BinaryMessenger::Responder respond) {
        // An envelope starts with 00 for a success or 01 for an error, so 05 is neither.
        respond(QByteArray::fromHex("05"));
    });

    EXPECT_THROW((void)call(), tk::CodecError);
}

TEST_F(MethodChannelTest, AMalformedCallIsAnsweredWithAnError)
{
    bool handled = false;
    m_channel.setMethodCallHandler([&handled](const MethodCall&, MethodResult) { handled = true; });

    // The bytes are an encoded int32 1, where a call must start with a string as its method name.
    // Sending them through the messenger bypasses invokeMethod, which would encode a proper call.
    const std::optional<QByteArray> answer =
        ts::runTask(m_messenger.send(kMethodChannel, QByteArray::fromHex("0301000000")));

    ASSERT_TRUE(answer.has_value());
    // The refusal comes back as an ordinary error envelope that the usual codec can read.
    const tk::MethodEnvelope envelope = tk::StandardMethodCodec::instance().decodeEnvelope(*answer);
    ASSERT_TRUE(std::holds_alternative<MethodError>(envelope));
    EXPECT_EQ(std::get<MethodError>(envelope).code, QString::fromLatin1(MethodChannel::kMalformedCallCode));
    // The call must be refused before the handler sees it.
    EXPECT_FALSE(handled);
}

TEST_F(MethodChannelTest, ACallInFlightOutlivesItsChannelObject)
{
    m_channel.setMethodCallHandler([](const MethodCall& call, MethodResult result) { result.success(call.arguments); });
    // The channel object is destroyed when the lambda returns, before the task is awaited, so the
    // task must not depend on it. The handler was set through m_channel, so it must also survive
    // the end of another channel with the same name.
    QCoro::Task<EncodableValue> pending = [this] {
        const MethodChannel shortLived(kMethodChannel, m_messenger);
        return shortLived.invokeMethod(QStringLiteral("echo"), "arguments");
    }();

    EXPECT_EQ(ts::runTask(std::move(pending)), EncodableValue("arguments"));
}

} // namespace
