/*
 * Records the default microphone to an AAC file through one capture session that is reused for
 * each note. start() picks the device and a new path, and then the recording ends through stop(),
 * cancel() or an error passed to fail(). m_failed is set while a break-off should be reported to
 * the caller; stop() and cancel() clear it first, so later errors are just kept in m_error.
 */
#include "platform/voice_recorder/desktop_voice_recorder.h"

#include <QAudioDevice>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMediaDevices>
#include <QMediaFormat>
#include <QStandardPaths>
#include <QUrl>

#include <qcoro/qcorosignal.h>

#include <stdexcept>

namespace os {
namespace {

// Milliseconds keep notes made within the same second apart: 2 January 2025 at 03:04:05.006 gives
// voice-note-20250102-030405-006.m4a.
QString newNotePath()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"));
    return QDir(folder).filePath(QStringLiteral("voice-note-") + stamp + QStringLiteral(".m4a"));
}

} // namespace

DesktopVoiceRecorder::DesktopVoiceRecorder()
{
    m_session.setAudioInput(&m_input);
    m_session.setRecorder(&m_recorder);
    QMediaFormat format(QMediaFormat::Mpeg4Audio);
    format.setAudioCodec(QMediaFormat::AudioCodec::AAC);
    m_recorder.setMediaFormat(format);
    m_recorder.setQuality(QMediaRecorder::NormalQuality);
    connect(&m_recorder, &QMediaRecorder::errorOccurred, this,
            [this](QMediaRecorder::Error, const QString& text) { fail(text); });
}

DesktopVoiceRecorder::~DesktopVoiceRecorder() = default;

void DesktopVoiceRecorder::start(FailureHandler failed)
{
    // A start during a running or paused recording is ignored, and its handler is not kept.
    if (m_recorder.recorderState() != QMediaRecorder::StoppedState)
        return;
    if (QMediaDevices::audioInputs().isEmpty())
        throw std::runtime_error("No microphone was found on this computer.");
    // Chosen at each start, so a default microphone changed between notes is picked up.
    m_input.setDevice(QMediaDevices::defaultAudioInput());
    m_failed = std::move(failed);
    m_error.clear();
    m_path = newNotePath();
    m_recorder.setOutputLocation(QUrl::fromLocalFile(m_path));
    m_recorder.record();
}

QCoro::Task<QString> DesktopVoiceRecorder::stop()
{
    // An error while stopping now reaches the caller as the exception below, not through the
    // handler as well.
    m_failed = nullptr;
    if (m_recorder.recorderState() != QMediaRecorder::StoppedState) {
        m_recorder.stop();
        // The file is complete once the recorder says it stopped.
        while (m_recorder.recorderState() != QMediaRecorder::StoppedState)
            (void)co_await qCoro(&m_recorder, &QMediaRecorder::recorderStateChanged);
    }
    const QString written = m_recorder.actualLocation().toLocalFile();
    // A recording that broke off earlier is already stopped and skips the wait; its message is
    // still in m_error and is thrown here.
    if (!m_error.isEmpty() || written.isEmpty() || QFileInfo(written).size() == 0) {
        const QString message = m_error.isEmpty() ? QStringLiteral("Nothing was recorded.") : m_error;
        removeFile();
        throw std::runtime_error(message.toStdString());
    }
    co_return written;
}

void DesktopVoiceRecorder::cancel()
{
    m_failed = nullptr;
    if (m_recorder.recorderState() == QMediaRecorder::StoppedState) {
        removeFile();
        return;
    }
    // The file goes once the recorder has let go of it.
    auto* const done = new QObject(this);
    // `done` is the connection's context, so deleting it ends the connection and a later
    // recording's stop does not remove that file.
    connect(&m_recorder, &QMediaRecorder::recorderStateChanged, done,
            [this, done](QMediaRecorder::RecorderState state) {
                if (state != QMediaRecorder::StoppedState)
                    return;
                removeFile();
                done->deleteLater();
            });
    // Comes after the connect, as the state may change within this call.
    m_recorder.stop();
}

void DesktopVoiceRecorder::fail(const QString& message)
{
    m_error = QStringLiteral("The voice note could not be recorded: ") + message;
    // Taking the handler out means a recording reports at most one failure, even if stopping
    // raises another error.
    if (FailureHandler failed = std::exchange(m_failed, nullptr)) {
        m_recorder.stop();
        removeFile();
        failed(m_error);
    }
}

void DesktopVoiceRecorder::removeFile()
{
    const QString written = m_recorder.actualLocation().toLocalFile();
    // Until the recorder names an actual location, the path asked for in start() is used.
    QFile::remove(written.isEmpty() ? m_path : written);
}

} // namespace os
