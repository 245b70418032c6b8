/*
 * Shows the state of the attempt at the moment of asking and, on confirmation, sends the prepared
 * record to the attempt controller and stops the countdown. show() is the way in: it wraps a new
 * sheet in the app's bottom sheet.
 */
#include "app/screens/omr_test/omr_submit_test_sheet.h"

#include "app/blocs/omr_test/omr/omr_test_bloc.h"
#include "app/blocs/omr_test/omr_test_timer/omr_test_timer_bloc.h"
#include "app/helpers/bottom_sheet_helper.h"
#include "app/screens/omr_test/omr_detail_row.h"
#include "app/ui/primary_button.h"
#include "app/ui/text_style_apply.h"
#include "toolkit/provider/provider_scope.h"

#include <QLabel>
#include <QVBoxLayout>

// Only the record and the height are kept. The other inputs become label text at once, so the
// remaining time shown here doesn't count down.
OmrSubmitTestSheet::OmrSubmitTestSheet(Inputs inputs, QWidget* parent)
    : QWidget(parent), m_submitted(std::move(inputs.submitted)), m_height(inputs.height)
{
    setObjectName(QStringLiteral("OmrSubmitTestSheet"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(10);
    auto* title = new QLabel(QStringLiteral("Submit Test"));
    applyTextStyle(title, {.color = tk::Color(0xFF212121), .fontSize = 20, .fontWeight = 700});
    column->addWidget(title);
    auto* question = new QLabel(QStringLiteral("Are you sure you want to end this test?"));
    question->setWordWrap(true);
    applyTextStyle(question, {.color = tk::Color(0xFF616161), .fontSize = 15});
    column->addWidget(question);
    column->addSpacing(6);
    column->addWidget(
        omrDetailRow(QStringLiteral("time_remaining.png"), QStringLiteral("Time Remaining"), inputs.timeRemaining));
    column->addWidget(
        omrDetailRow(QStringLiteral("questions.png"), QStringLiteral("Total Questions"), inputs.questions));
    column->addWidget(
        omrDetailRow(QStringLiteral("correct_questions.png"), QStringLiteral("Questions Answered"), inputs.answered));
    column->addStretch(1);
    auto* button = new PrimaryButton({.onPressed = [this] { submit(); }, .title = QStringLiteral("Submit Test")});
    button->setObjectName(QStringLiteral("omrSheetSubmit"));
    column->addWidget(button);
}

// The builder captures the inputs by value, so it doesn't depend on this call's arguments still
// existing when it runs.
void OmrSubmitTestSheet::show(const QWidget* context, Inputs inputs)
{
    (void)BottomSheetHelper().showCustomBottomSheet(context, true, [inputs] { return new OmrSubmitTestSheet(inputs); });
}

void OmrSubmitTestSheet::submit()
{
    // The sheet stays under the submission's dialogs; its result closes it.
    tk::read<OmrTestBloc>(this).add(SubmitTest{.record = m_submitted});
    // The attempt is being handed in by now, so the countdown should not reach its end and trigger
    // a second submission.
    tk::read<OmrTestTimerBloc>(this).add(StopTimer{});
}

QSize OmrSubmitTestSheet::sizeHint() const
{
    // The given height is a minimum: with 400 asked for, content of 300 gives 400 and content of
    // 460 gives 460, so nothing is cut off.
    return {QWidget::sizeHint().width(), std::max(m_height, QWidget::sizeHint().height())};
}
