/*
 * Builds one fixed row in the constructor: an outer layout for the margins, a card inside it, and
 * in the card the bar, the number and the letter. Nothing is kept for later updates, so a changed
 * entry needs a new tile.
 */
#include "app/screens/omr_test/omr_result_attempt_tile.h"

#include "app/ui/text_style_apply.h"

#include <QHBoxLayout>
#include <QLabel>

OmrResultAttemptTile::OmrResultAttemptTile(const QColor& colour, const TestOmrSolution& entry, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("omrResultTile"));
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(16, 5, 16, 5);
    auto* card = new QWidget;
    card->setObjectName(QStringLiteral("omrResultTileCard"));
    // Makes a plain QWidget paint the background and border from its style sheet.
    card->setAttribute(Qt::WA_StyledBackground);
    // The selector by object name keeps the border off the labels inside the card.
    card->setStyleSheet(
        QStringLiteral("#omrResultTileCard { background: white; border: 1px solid #E0E0E0; border-radius: 6px; }"));
    auto* row = new QHBoxLayout(card);
    row->setContentsMargins(0, 0, 12, 0);
    row->setSpacing(12);
    auto* bar = new QWidget;
    bar->setFixedWidth(5);
    bar->setAttribute(Qt::WA_StyledBackground);
    // colour.name() gives the "#rrggbb" form that style sheets read, so (0x4C, 0xAF, 0x50) becomes
    // "#4caf50".
    bar->setStyleSheet(QStringLiteral("background: %1; border-top-left-radius: 6px; border-bottom-left-radius: 6px;")
                           .arg(colour.name()));
    row->addWidget(bar);
    // A missing question number leaves the label empty rather than showing 0.
    auto* number = new QLabel(entry.questionNo ? QString::number(*entry.questionNo) : QString());
    applyTextStyle(number, {.color = tk::Color(0xFF212121), .fontSize = 15, .fontWeight = 700});
    number->setMinimumHeight(44);
    row->addWidget(number, 1);
    auto* letter = new QLabel(entry.solution.value_or(QString()));
    applyTextStyle(letter, {.color = tk::Color(0xFF212121), .fontSize = 15, .fontWeight = 600});
    row->addWidget(letter);
    outer->addWidget(card);
}
