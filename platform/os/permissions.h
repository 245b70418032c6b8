#pragma once

#include <functional>

namespace os {

// The operating system's answers to the app's requests for a device. This
// desktop asks nobody: a process may open the microphone whenever the
// sound server lets it, so the microphone is granted.
enum class PermissionStatus { granted, denied };

[[nodiscard]] PermissionStatus requestMicrophonePermission();

// Opens the system's settings page of the app; false when there is none, as
// on this desktop.
bool openAppSettings();

// For tests only: `answer` answers requestMicrophonePermission() from now
// on; an empty function goes back to the desktop's answer.
void setMicrophonePermissionForTesting(std::function<PermissionStatus()> answer);

} // namespace os
