/*
 * Turns the mouse gesture on the microphone icon into calls on the shared os::VoiceRecorder. An
 * event filter on the icon routes left presses, moves and left releases to press(), slide() and
 * release(), and a release that is not a cancel goes on to finish(), which waits for the file and
 * emits recorded() or failed(). m_recording gates the whole path: it turns true only after start()
 * has returned, and slide() and release() do nothing without it. The recorder and its callback can
 * outlast the widget, so asynchronous code reaches the widget through a QPointer.
 */
#include "app/ui/chat_input/voice_note_recorder.h"

#include "app/ui/material_icon_view.h"
#include "platform/voice_recorder/voice_recorder.h"
#include "toolkit/async/detach.h"
#include "toolkit/async/uncaught_error.h"

#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>

#include <cstdlib>
#include <exception>

namespace {

constexpr char32_t kMicrophoneGlyph = 0xE029;
constexpr char32_t kRecordingDotGlyph = 0xE061;
constexpr double kMicrophoneSide = 28;
constexpr double kRecordingDotSide = 14;
const QColor kMicrophoneColor(0x75, 0x75, 0x75);
const QColor kRecordingColor(0xE5, 0x39, 0x35);

} // namespace

VoiceNoteRecorder::VoiceNoteRecorder(QWidget* parent) : QWidget(parent)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(6, 0, 6, 0);
    row->setSpacing(6);
    m_indicator = new MaterialIconView(MaterialIcon{kRecordingDotGlyph}, kRecordingDotSide, kRecordingColor);
    m_hint = new QLabel(kSlideHint);
    m_hint->setStyleSheet(QStringLiteral("color: #757575; font-size: 15px;"));
    m_microphone = new MaterialIconView(MaterialIcon{kMicrophoneGlyph}, kMicrophoneSide, kMicrophoneColor);
    m_microphone->setObjectName(QStringLiteral("VoiceNoteMicrophone"));
    m_microphone->setCursor(Qt::PointingHandCursor);
    m_microphone->setToolTip(QStringLiteral("Hold to record"));
    m_microphone->installEventFilter(this);
    row->addWidget(m_indicator);
    row->addWidget(m_hint);
    row->addWidget(m_microphone);
    m_indicator->hide();
    m_hint->hide();
}

VoiceNoteRecorder::~VoiceNoteRecorder()
{
    // A chat closed while the button is held keeps no recording going.
    if (m_recording)
        os::VoiceRecorder::shared().cancel();
}

QString VoiceNoteRecorder::hint() const
{
    return m_recording ? m_hint->text() : QString();
}

bool VoiceNoteRecorder::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched != m_microphone ||
        (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease))
        return QWidget::eventFilter(watched, event);
    const auto* mouse = static_cast<const QMouseEvent*>(event);
    // Global coordinates, because showing the dot and the hint can shift the microphone within the
    // row during the press, which would change local positions while the pointer stands still.
    const QPoint at = mouse->globalPosition().toPoint();
    const bool leftButton = mouse->button() == Qt::LeftButton;
    tk::guarded([&] {
        // A move event reports no button of its own, so moves are matched before the left-button
        // test.
        if (type == QEvent::MouseMove)
            slide(at);
        else if (leftButton && type == QEvent::MouseButtonPress)
            press(at);
        else if (leftButton)
            release();
    });
    return true;
}

void VoiceNoteRecorder::press(QPoint at)
{
    if (m_recording)
        return;
    m_pressedAt = at;
    m_asideToCancel = false;
    m_hint->setText(kSlideHint);
    const QPointer<VoiceNoteRecorder> self(this);
    try {
        // The callback may come after the widget is gone or the recording has ended; both cases
        // are ignored.
        os::VoiceRecorder::shared().start([self](const QString& message) {
            if (!self || !self->m_recording)
                return;
            self->setRecording(false);
            Q_EMIT self->failed(message);
        });
    } catch (const std::exception& error) {
        // m_recording is still false here, so the moves and the release that follow this press
        // have no effect.
        Q_EMIT failed(QString::fromUtf8(error.what()));
        return;
    }
    setRecording(true);
}

void VoiceNoteRecorder::slide(QPoint at)
{
    if (!m_recording)
        return;
    // Only horizontal distance counts, to either side: pressed at x = 300, a pointer at 200 or 400
    // cancels and one at 399 does not. Moving back within range withdraws the cancel.
    m_asideToCancel = std::abs(at.x() - m_pressedAt.x()) >= kCancelDistance;
    m_hint->setText(m_asideToCancel ? kCancelLabel : kSlideHint);
}

void VoiceNoteRecorder::release()
{
    if (!m_recording)
        return;
    // Cleared before the recorder is stopped, so a late failure callback is ignored and a failing
    // stop() is reported once, by finish(). m_asideToCancel keeps the verdict of the last move.
    setRecording(false);
    if (m_asideToCancel) {
        os::VoiceRecorder::shared().cancel();
        return;
    }
    tk::detach(finish(QPointer<VoiceNoteRecorder>(this)));
}

QCoro::Task<> VoiceNoteRecorder::finish(QPointer<VoiceNoteRecorder> self)
{
    QString path;
    QString problem;
    try {
        path = co_await os::VoiceRecorder::shared().stop();
    } catch (const std::exception& error) {
        problem = QString::fromUtf8(error.what());
    }
    // The widget may have been destroyed during the wait, so only `self` is used from here on, not
    // the members.
    if (!self) {
        // Nobody is left to send it.
        if (!path.isEmpty())
            QFile::remove(path);
        co_return;
    }
    if (problem.isEmpty())
        Q_EMIT self->recorded(path);
    else
        Q_EMIT self->failed(problem);
}

void VoiceNoteRecorder::setRecording(bool recording)
{
    // Set before the signal, so a receiver that asks isRecording() gets the new state.
    m_recording = recording;
    m_indicator->setVisible(recording);
    m_hint->setVisible(recording);
    Q_EMIT recordingChanged(recording);
}
