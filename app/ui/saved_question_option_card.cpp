#include "app/ui/saved_question_option_card.h"

#include "app/config/style/material_icon.h"
#include "app/helpers/asset_helper.h"
#include "app/ui/material_icon_view.h"
#include "app/ui/picture_or_icon.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>

namespace {

constexpr MaterialIcon kCheckCircle{0xE86C};
constexpr MaterialIcon kEmptyCircle{0xE836};
constexpr int kMarkSize = 22;
constexpr double kOptionRadius = 12;

const QColor kCorrectFill(0xE8, 0xF5, 0xE9);
const QColor kCorrectBorder(0x4C, 0xAF, 0x50);
const QColor kWrongFill(0xFF, 0xEB, 0xEE);
const QColor kWrongBorder(0xB7, 0x1C, 0x1C);
const QColor kPlainFill(0xF5, 0xF5, 0xF5);
const QColor kPlainBorder(0xE0, 0xE0, 0xE0);
const QColor kPlainMark(0x9E, 0x9E, 0x9E);

RoundedTapBox::Look lookFor(bool correct, bool chosenWrong)
{
    if (correct)
        return {.fill = kCorrectFill, .border = kCorrectBorder, .radius = kOptionRadius};
    if (chosenWrong)
        return {.fill = kWrongFill, .border = kWrongBorder, .radius = kOptionRadius};
    return {.fill = kPlainFill, .border = kPlainBorder, .radius = kOptionRadius};
}

QWidget* markFor(bool correct, bool chosenWrong)
{
    if (correct)
        return new MaterialIconView(kCheckCircle, kMarkSize, kCorrectBorder);
    if (!chosenWrong)
        return new MaterialIconView(kEmptyCircle, kMarkSize, kPlainMark);
    auto* cross = new QLabel;
    cross->setFixedSize(kMarkSize, kMarkSize);
    cross->setPixmap(pictureOrIconPixmap(AssetHelper::close(), kMarkSize, kWrongBorder, 1)
                         .scaled(kMarkSize, kMarkSize, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    return cross;
}

} // namespace

SavedQuestionOptionCard::SavedQuestionOptionCard(Properties properties, QWidget* parent)
    : RoundedTapBox(lookFor(properties.isCorrect, properties.status == kChosenWrong), std::move(properties.onTap),
                    parent),
      m_status(std::move(properties.status)),
      m_isCorrect(properties.isCorrect)
{
    setObjectName(QStringLiteral("SavedQuestionOptionCard"));
    setMinimumHeight(kMinHeight);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 6, 12, 6);
    row->setSpacing(10);
    QWidget* mark = markFor(m_isCorrect, m_status == kChosenWrong);
    mark->setObjectName(QStringLiteral("optionMark"));
    row->addWidget(mark, 0, Qt::AlignVCenter);
    if (properties.content) {
        // A tap on the text is a tap on the option.
        properties.content->setAttribute(Qt::WA_TransparentForMouseEvents);
        row->addWidget(properties.content, 1);
    } else
        row->addStretch(1);
}
