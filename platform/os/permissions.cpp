/*
 * Gives fixed desktop answers to permission requests, unless a test has installed its own
 * microphone answer.
 */
#include "platform/os/permissions.h"

#include <utility>

namespace os {
namespace {

std::function<PermissionStatus()>& microphoneAnswerForTesting()
{
    static std::function<PermissionStatus()> answer;
    return answer;
}

} // namespace

PermissionStatus requestMicrophonePermission()
{
    const auto& answer = microphoneAnswerForTesting();
    // An empty function tests false here; calling it would throw std::bad_function_call.
    return answer ? answer() : PermissionStatus::granted;
}

bool openAppSettings()
{
    return false;
}

void setMicrophonePermissionForTesting(std::function<PermissionStatus()> answer)
{
    microphoneAnswerForTesting() = std::move(answer);
}

} // namespace os
