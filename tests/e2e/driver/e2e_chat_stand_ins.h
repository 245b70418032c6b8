#pragma once

#include <QString>

// The chat's device parts this desktop's end-to-end run cannot use: the
// gallery's file dialog and the microphone. From these calls on, a pick
// answers the file at `path`, and a recording, once stopped, answers a fresh
// copy of the file at `path` (the chat removes each recording it has sent).
void useE2eImagePicker(const QString& path);
void useE2eVoiceRecorder(const QString& path);
