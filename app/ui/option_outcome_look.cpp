/*
 * Turns the two result flags of an option into one of three looks and builds the row inside its
 * card. look() gives the box's fill and border, while layOut() adds the mark and the content.
 * layOut() does not apply look(), so both need the same flags or the mark will not match the box.
 */
#include "app/ui/option_outcome_look.h"

#include "app/config/style/material_icon.h"
#include "app/helpers/asset_helper.h"
#include "app/ui/material_icon_view.h"
#include "app/ui/picture_or_icon.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>

namespace {

constexpr MaterialIcon kOutcomeCheckCircle{0xE86C};
constexpr MaterialIcon kOutcomeEmptyCircle{0xE836};
constexpr int kOutcomeMarkSize = 22;
constexpr double kOutcomeRadius = 12;

const QColor kOutcomeCorrectFill(0xE8, 0xF5, 0xE9);
const QColor kOutcomeCorrectBorder(0x4C, 0xAF, 0x50);
const QColor kOutcomeWrongFill(0xFF, 0xEB, 0xEE);
const QColor kOutcomeWrongBorder(0xB7, 0x1C, 0x1C);
const QColor kOutcomePlainFill(0xF5, 0xF5, 0xF5);
const QColor kOutcomePlainBorder(0xE0, 0xE0, 0xE0);
const QColor kOutcomePlainMark(0x9E, 0x9E, 0x9E);

QWidget* outcomeMark(bool correct, bool chosenWrong)
{
    // Correct is tested first here and in look(), so it wins if both flags are set.
    if (correct)
        return new MaterialIconView(kOutcomeCheckCircle, kOutcomeMarkSize, kOutcomeCorrectBorder);
    if (!chosenWrong)
        return new MaterialIconView(kOutcomeEmptyCircle, kOutcomeMarkSize, kOutcomePlainMark);
    auto* cross = new QLabel;
    cross->setFixedSize(kOutcomeMarkSize, kOutcomeMarkSize);
    // Scaled to the label's 22 pixel square with its proportions kept, so a picture of another
    // shape is not stretched.
    cross->setPixmap(pictureOrIconPixmap(AssetHelper::close(), kOutcomeMarkSize, kOutcomeWrongBorder, 1)
                         .scaled(kOutcomeMarkSize, kOutcomeMarkSize, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    return cross;
}

} // namespace

namespace option_outcome {

RoundedTapBox::Look look(bool correct, bool chosenWrong)
{
    if (correct)
        return {.fill = kOutcomeCorrectFill, .border = kOutcomeCorrectBorder, .radius = kOutcomeRadius};
    if (chosenWrong)
        return {.fill = kOutcomeWrongFill, .border = kOutcomeWrongBorder, .radius = kOutcomeRadius};
    return {.fill = kOutcomePlainFill, .border = kOutcomePlainBorder, .radius = kOutcomeRadius};
}

void layOut(RoundedTapBox& card, QWidget* content, bool correct, bool chosenWrong)
{
    card.setMinimumHeight(kMinHeight);
    // Installs the card's layout, so a card is laid out once: Qt refuses a second layout on a
    // widget that has one.
    auto* row = new QHBoxLayout(&card);
    row->setContentsMargins(12, 6, 12, 6);
    row->setSpacing(10);
    QWidget* mark = outcomeMark(correct, chosenWrong);
    mark->setObjectName(QStringLiteral("optionMark"));
    row->addWidget(mark, 0, Qt::AlignVCenter);
    if (content) {
        // A tap on the text is a tap on the option.
        content->setAttribute(Qt::WA_TransparentForMouseEvents);
        // Takes the width the mark leaves; without content the stretch does, which holds the mark
        // at the row's start.
        row->addWidget(content, 1);
    } else
        row->addStretch(1);
}

} // namespace option_outcome
