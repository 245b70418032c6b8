#include "app/velvo_player/velvo_controls.h"

#include "app/helpers/logging_helper.h"
#include "toolkit/engine/method_channel.h"
#include "toolkit/engine/missing_plugin_exception.h"
#include "toolkit/engine/platform_exception.h"
#include "toolkit/json/format_error.h"
#include "toolkit/text/dart_text.h"

namespace VelvoControls {
namespace {

tk::MethodChannel channel()
{
    return tk::MethodChannel(QStringLiteral("velvo/method_channel"));
}

// As the log prints it: a missing message reads "null".
QString platformMessageOf(const tk::PlatformException& error)
{
    return error.message().value_or(tk::dartText(nullptr));
}

// Made outside the coroutines: GCC cannot keep an initializer list's array in
// a coroutine frame.
tk::EncodableValue seekArguments(double seconds)
{
    return tk::EncodableMap{{"timestamp", seconds}};
}

// A null answer counts as a seek that did not finish.
bool seekFinished(const tk::EncodableValue& answer)
{
    if (answer.isNull())
        return false;
    const bool* finished = answer.asBool();
    if (!finished)
        throw tk::FormatError("the seek's answer is not a boolean");
    return *finished;
}

std::optional<double> positionSeconds(const tk::EncodableValue& answer)
{
    if (answer.isNull())
        return std::nullopt;
    // The position is a double on the wire; a whole number of seconds may
    // come as an integer.
    if (const std::optional<double> position = answer.asNumber())
        return position;
    throw tk::FormatError("the playback position is not a number");
}

} // namespace

QCoro::Task<bool> seekToTimestamp(double seconds)
{
    tk::EncodableValue answer;
    try {
        answer = co_await channel().invokeMethod(QStringLiteral("seekToTimestamp"), seekArguments(seconds));
    } catch (const tk::PlatformException& error) {
        dLog(QStringLiteral("VelvoControls: Error seeking to timestamp: ") + platformMessageOf(error));
        co_return false;
    }
    co_return seekFinished(answer);
}

QCoro::Task<std::optional<double>> getCurrentPlaybackTime()
{
    tk::EncodableValue answer;
    try {
        answer = co_await channel().invokeMethod(QStringLiteral("getCurrentPlaybackTime"));
    } catch (const tk::PlatformException& error) {
        dLog(QStringLiteral("VelvoControls: Error getting current playback time: ") + platformMessageOf(error));
        co_return std::nullopt;
    } catch (const tk::MissingPluginException&) {
        co_return std::nullopt;
    }
    co_return positionSeconds(answer);
}

} // namespace VelvoControls
