#pragma once

#include <QPoint>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <qcoro/qcorotask.h>

class QLabel;
class MaterialIconView;

// The chat row's voice recorder (os::VoiceRecorder): press and hold the
// microphone to record, release to send; slide the pointer aside, over the
// hint, and release to cancel. While it records it shows a red dot and the
// hint, which reads "Cancel" once the pointer is far enough aside.
class VoiceNoteRecorder final : public QWidget {
    Q_OBJECT

public:
    static inline const QString kSlideHint = QStringLiteral(" Slide to Cancel >");
    static inline const QString kCancelLabel = QStringLiteral("Cancel");
    // How far aside, in logical pixels, a release cancels.
    static constexpr int kCancelDistance = 100;

    explicit VoiceNoteRecorder(QWidget* parent = nullptr);
    ~VoiceNoteRecorder() override;
    Q_DISABLE_COPY_MOVE(VoiceNoteRecorder)

    [[nodiscard]] bool isRecording() const { return m_recording; }
    [[nodiscard]] QWidget* microphone() const { return m_microphone; }
    [[nodiscard]] QString hint() const;

Q_SIGNALS:
    // True when a recording starts, false when it stops, is cancelled or
    // fails.
    void recordingChanged(bool recording);
    // A finished recording's file, which the receiver now owns.
    void recorded(const QString& path);
    // A recording that could not start or broke off, with a message for the
    // student.
    void failed(const QString& message);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void press(QPoint at);
    void slide(QPoint at);
    void release();
    void setRecording(bool recording);
    QCoro::Task<> finish(QPointer<VoiceNoteRecorder> self);

    QWidget* m_microphone = nullptr;
    QWidget* m_indicator = nullptr;
    QLabel* m_hint = nullptr;
    bool m_recording = false;
    bool m_asideToCancel = false;
    QPoint m_pressedAt;
};
