/*
 * Keeps the process-wide recorder in one slot, filled with the desktop recorder on first use.
 */
#include "platform/voice_recorder/voice_recorder.h"

#include "platform/voice_recorder/desktop_voice_recorder.h"

namespace os {
namespace {

std::unique_ptr<VoiceRecorder>& sharedRecorder()
{
    static std::unique_ptr<VoiceRecorder> recorder;
    return recorder;
}

} // namespace

VoiceRecorder& VoiceRecorder::shared()
{
    std::unique_ptr<VoiceRecorder>& recorder = sharedRecorder();
    if (!recorder)
        recorder = std::make_unique<DesktopVoiceRecorder>();
    return *recorder;
}

void VoiceRecorder::setSharedForTesting(std::unique_ptr<VoiceRecorder> recorder)
{
    // This destroys the recorder held so far, so references obtained earlier from shared() must
    // not be used afterwards.
    sharedRecorder() = std::move(recorder);
}

} // namespace os
