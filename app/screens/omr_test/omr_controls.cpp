#include "app/screens/omr_test/omr_controls.h"

#include "app/blocs/omr_test/omr/omr_test_bloc.h"
#include "app/screens/omr_test/omr_test_options_builder.h"
#include "app/screens/omr_test/omr_text_button.h"
#include "app/ui/text_style_apply.h"
#include "toolkit/provider/provider_scope.h"
#include "toolkit/text/number_parse.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QVBoxLayout>

OMRControls::OMRControls(Inputs inputs, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("omrControls"));
    setAutoFillBackground(true);
    QPalette ground = palette();
    ground.setColor(QPalette::Window, QColor(0xEE, 0xEE, 0xEE));
    setPalette(ground);

    const SharedTestOmrModel record = inputs.record;
    const qsizetype position = inputs.position;
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 8, 16, 8);
    column->setSpacing(6);

    auto* head = new QHBoxLayout;
    auto* number = new QLabel(QStringLiteral("Q-") + QString::number(position + 1));
    applyTextStyle(number, {.color = tk::Color(0xFF212121), .fontSize = 16, .fontWeight = 700});
    head->addWidget(number);
    auto* prompt = new QLabel(QStringLiteral("Mark your answer"));
    applyTextStyle(prompt, {.color = tk::Color(0xFF616161), .fontSize = 14});
    head->addWidget(prompt);
    head->addStretch(1);
    head->addWidget(omrTextButton(
        QStringLiteral("View all"),
        [this, record, position] {
            tk::read<OmrTestBloc>(this).add(ViewTestSummary{.record = record, .position = position});
        },
        true));
    column->addLayout(head);

    column->addWidget(new OMRTestOptionsBuilder(
        {.record = record, .position = position, .answerKey = inputs.answerKey, .marking = !inputs.viewMode}));

    auto* moves = new QHBoxLayout;
    if (position > 0)
        moves->addWidget(omrTextButton(QStringLiteral("Previous"), [this, record, position] {
            tk::read<OmrTestBloc>(this).add(MoveToPreviousQuestion{.position = position, .record = record});
        }));
    moves->addStretch(1);
    if (position + 1 < tk::parseInteger(record->questions).value_or(0))
        moves->addWidget(omrTextButton(
            inputs.viewMode ? QStringLiteral("Next") : QStringLiteral("Save & Next"), [this, record, position] {
                tk::read<OmrTestBloc>(this).add(MoveToNextQuestion{.record = record, .position = position});
            }));
    column->addLayout(moves);
    column->addStretch(1);
}
