/*
 * Shows the answer buttons of the submission dialog and runs the submit action at most once per
 * try. m_submitting is the one state: tapYes() sets it, reset() clears it, and redraw() rebuilds
 * the whole row from it.
 */
#include "app/ui/test_title/test_submission_button.h"

#include "app/ui/primary_button.h"
#include "app/ui/secondary_button.h"
#include "toolkit/async/detach.h"

#include <QHBoxLayout>
#include <QPointer>

namespace {

constexpr EdgeInsets kSubmissionButtonInsets{.left = 20, .top = 0, .right = 20, .bottom = 0};

} // namespace

TestSubmissionButton::TestSubmissionButton(SubmitAction submit, std::function<void()> close, QWidget* parent)
    : QWidget(parent), m_submit(std::move(submit)), m_close(std::move(close)), m_row(new QHBoxLayout(this))
{
    setObjectName(QStringLiteral("TestSubmissionButton"));
    m_row->setContentsMargins(0, 0, 0, 0);
    m_row->setSpacing(12);
    redraw();
}

void TestSubmissionButton::tapYes()
{
    // The button that reads "Submitting..." still calls tapYes(), so this check is what keeps a
    // second tap from submitting twice.
    if (m_submitting)
        return;
    m_submitting = true;
    redraw();
    // The dialog may be closed while the action runs, so the QPointer is tested again after the
    // wait. When the action returns true, m_submitting stays set and the buttons do not come back.
    tk::detach([](QPointer<TestSubmissionButton> button) -> QCoro::Task<> {
        const bool done = co_await button->m_submit();
        if (button && !done)
            button->reset();
    }(this));
}

void TestSubmissionButton::reset()
{
    if (!m_submitting)
        return;
    m_submitting = false;
    redraw();
}

void TestSubmissionButton::redraw()
{
    while (QLayoutItem* item = m_row->takeAt(0)) {
        // redraw() can run inside the click of the very button it removes, so the widget is
        // deleted later, once control is back in the event loop. The layout item can go at once.
        if (QWidget* widget = item->widget())
            widget->deleteLater();
        delete item;
    }
    m_row->addStretch();
    if (!m_submitting) {
        auto* no = new SecondaryButton({.onPressed = [this] { m_close(); },
                                        .title = QStringLiteral("NO"),
                                        .isFullWidth = false,
                                        .fontSize = 14,
                                        .insets = kSubmissionButtonInsets});
        no->setObjectName(QStringLiteral("submitTestNo"));
        m_row->addWidget(no);
    }
    auto* yes = new PrimaryButton({.onPressed = [this] { tapYes(); },
                                   .title = m_submitting ? QStringLiteral("Submitting...") : QStringLiteral("YES"),
                                   .isFullWidth = false,
                                   .fontSize = 14,
                                   .height = 40,
                                   .insets = kSubmissionButtonInsets});
    yes->setObjectName(QStringLiteral("submitTestYes"));
    m_row->addWidget(yes);
    m_row->addStretch();
}
