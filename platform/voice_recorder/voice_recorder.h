#pragma once

#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>

namespace os {

// Records voice notes from the computer's microphone, one at a time, into an
// AAC file with the extension ".m4a" in the temporary folder, named after the
// date and time. One process-wide recorder; tests put a fake in its place.
class VoiceRecorder {
public:
    using FailureHandler = std::function<void(const QString& message)>;

    virtual ~VoiceRecorder() = default;

    // Starts a recording. `failed` hears, with a message for the user, of a
    // recording that breaks off before it is stopped; it is then over.
    // Throws std::runtime_error with a message for the user when no
    // recording can start (no microphone on this computer).
    virtual void start(FailureHandler failed) = 0;
    // Ends the recording: the file's path once it is written. Throws
    // std::runtime_error with a message for the user when nothing was
    // recorded; no file is left then.
    [[nodiscard]] virtual QCoro::Task<QString> stop() = 0;
    // Ends the recording and removes its file.
    virtual void cancel() = 0;

    [[nodiscard]] static VoiceRecorder& shared();
    // For tests: `recorder` answers shared() from now on; none goes back to
    // the desktop's recorder.
    static void setSharedForTesting(std::unique_ptr<VoiceRecorder> recorder);
};

} // namespace os
