#pragma once

#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>

class QHBoxLayout;

// The submission dialog's buttons: "NO", which closes the dialog, and
// "YES", which runs the submit action. While the action runs and after it
// returned true, only the primary button shows, reading "Submitting...", and
// taps do nothing; an action that returns anything else, or a reset() after
// the submission failed, brings "NO" and "YES" back.
class TestSubmissionButton final : public QWidget {
    Q_OBJECT

public:
    using SubmitAction = std::function<QCoro::Task<bool>()>;

    TestSubmissionButton(SubmitAction submit, std::function<void()> close, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(TestSubmissionButton)

    [[nodiscard]] bool isSubmitting() const { return m_submitting; }
    void tapYes();
    // The submission failed: the buttons come back for another try.
    void reset();

private:
    void redraw();

    SubmitAction m_submit;
    std::function<void()> m_close;
    bool m_submitting = false;
    QHBoxLayout* m_row;
};
