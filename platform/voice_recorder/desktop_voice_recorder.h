#pragma once

#include "platform/voice_recorder/voice_recorder.h"

#include <QAudioInput>
#include <QMediaCaptureSession>
#include <QMediaRecorder>
#include <QObject>

namespace os {

// Qt Multimedia's recorder on the default audio input. On Linux it records
// through GStreamer, whose AAC encoder (voaacenc) and MP4 muxer (mp4mux) must
// be installed; without them Qt picks another codec and the note would not
// be AAC.
class DesktopVoiceRecorder final : public QObject, public VoiceRecorder {
public:
    DesktopVoiceRecorder();
    ~DesktopVoiceRecorder() override;
    Q_DISABLE_COPY_MOVE(DesktopVoiceRecorder)

    void start(FailureHandler failed) override;
    [[nodiscard]] QCoro::Task<QString> stop() override;
    void cancel() override;

private:
    void fail(const QString& message);
    void removeFile();

    QMediaCaptureSession m_session;
    QAudioInput m_input;
    QMediaRecorder m_recorder;
    FailureHandler m_failed;
    // The error of the current recording; empty while none.
    QString m_error;
    QString m_path;
};

} // namespace os
