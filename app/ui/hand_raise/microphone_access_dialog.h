#pragma once

class QWidget;

// The alert of a hand raise without the microphone: "Microphone access
// needed", with "Cancel" (the default) closing it and "Open Settings" (in
// red) closing it and opening the system's settings page of the app, or
// saying that there is none.
void showMicrophoneAccessDialog(const QWidget* context);
