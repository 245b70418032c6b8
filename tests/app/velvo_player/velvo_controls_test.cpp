#include "app/velvo_player/velvo_controls.h"

#include "tests/support/run_task.h"
#include "tests/toolkit/engine/engine_printers.h"
#include "toolkit/engine/method_channel.h"
#include "toolkit/engine/missing_plugin_exception.h"
#include "toolkit/json/format_error.h"

#include <gtest/gtest.h>

#include <optional>
#include <variant>
#include <vector>

namespace {

using tk::EncodableMap;
using tk::EncodableValue;
using tk::MethodCall;
using tk::MethodError;

// What the native view answers: a result or a coded error.
using Answer = std::variant<EncodableValue, MethodError>;

// Every error the native view answers with.
const MethodError kNativeErrors[] = {
    {"NO_PLAYER", "Player is not initialized", {}},
    {"INVALID_ARGS", "Invalid timestamp argument", {}},
    {"DEALLOCATED", "Platform view deallocated", {}},
};

template<typename T>
struct AnswerCase {
    std::string name;
    Answer answer;
    T expected;
};

// The cases given, then each native error with `onError`.
template<typename T>
std::vector<AnswerCase<T>> withNativeErrors(std::vector<AnswerCase<T>> cases, T onError)
{
    for (const MethodError& error : kNativeErrors)
        cases.push_back({error.code.toStdString(), error, onError});
    return cases;
}

// Stands in for the native view: answers every call on the channel App
// talks on, and records the calls.
class VelvoControlsTest : public testing::Test {
protected:
    ~VelvoControlsTest() override { m_channel.setMethodCallHandler({}); }

    void answerWith(const Answer& answer)
    {
        m_channel.setMethodCallHandler([this, answer](const MethodCall& call, tk::MethodResult result) {
            m_calls.push_back(call);
            if (const auto* error = std::get_if<MethodError>(&answer))
                result.error(error->code, error->message, error->details);
            else
                result.success(std::get<EncodableValue>(answer));
        });
    }

    tk::MethodChannel m_channel{QStringLiteral("velvo/method_channel")};
    std::vector<MethodCall> m_calls;
};

TEST_F(VelvoControlsTest, SeekAnswersWhetherTheSeekFinished)
{
    const auto cases = withNativeErrors<bool>(
        {{"finished", true, true}, {"not finished", false, false}, {"null", EncodableValue(), false}}, false);
    // Whole seconds still go as a double.
    const MethodCall expectedCall{QStringLiteral("seekToTimestamp"), EncodableMap{{"timestamp", 90.0}}};
    for (const AnswerCase<bool>& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        m_calls.clear();
        answerWith(testCase.answer);

        EXPECT_EQ(ts::runTask(VelvoControls::seekToTimestamp(90)), testCase.expected);

        EXPECT_EQ(m_calls, std::vector<MethodCall>{expectedCall});
    }
}

TEST_F(VelvoControlsTest, PlaybackTimeAnswersThePositionInSeconds)
{
    const auto cases = withNativeErrors<std::optional<double>>({{"a double", 75.25, 75.25},
                                                                {"a 32-bit integer", 75, 75.0},
                                                                {"a 64-bit integer", qint64(1) << 33, 8589934592.0},
                                                                {"null", EncodableValue(), std::nullopt}},
                                                               std::nullopt);
    const MethodCall expectedCall{QStringLiteral("getCurrentPlaybackTime"), {}};
    for (const AnswerCase<std::optional<double>>& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        m_calls.clear();
        answerWith(testCase.answer);

        EXPECT_EQ(ts::runTask(VelvoControls::getCurrentPlaybackTime()), testCase.expected);

        EXPECT_EQ(m_calls, std::vector<MethodCall>{expectedCall});
    }
}

TEST_F(VelvoControlsTest, WithoutANativeViewTheSeekFailsAndThePositionIsNone)
{
    EXPECT_THROW((void)ts::runTask(VelvoControls::seekToTimestamp(90)), tk::MissingPluginException);
    EXPECT_EQ(ts::runTask(VelvoControls::getCurrentPlaybackTime()), std::nullopt);
}

TEST_F(VelvoControlsTest, AnAnswerOfAnotherKindIsAFormatError)
{
    answerWith(EncodableValue("75.0"));

    EXPECT_THROW((void)ts::runTask(VelvoControls::seekToTimestamp(90)), tk::FormatError);
    EXPECT_THROW((void)ts::runTask(VelvoControls::getCurrentPlaybackTime()), tk::FormatError);
}

} // namespace
