/*
 * Lays out a series' logo and title in one tappable row; both children let mouse events through,
 * so a press on them reaches the card.
 */
#include "app/screens/quiz_series/quiz_series_card.h"

#include "app/ui/card_box_paint.h"
#include "app/ui/image_builder.h"
#include "app/ui/text_style_apply.h"

#include <QHBoxLayout>
#include <QLabel>

namespace {

constexpr double kQuizSeriesLogoSide = 50;
const QColor kQuizSeriesBorder{0xE0, 0xE0, 0xE0};

} // namespace

QuizSeriesCard::QuizSeriesCard(const QString& title, const QString& logo, std::function<void()> onTap, QWidget* parent)
    : TappableCard(std::move(onTap), parent)
{
    setObjectName(QStringLiteral("QuizSeriesCard"));
    paintCardBoxBehind(this, 8, kQuizSeriesBorder);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 10, 12, 10);
    row->setSpacing(12);
    auto* picture = new ImageBuilder({.imageUrl = logo,
                                      .fit = BoxFit::Contain,
                                      .height = kQuizSeriesLogoSide,
                                      .width = kQuizSeriesLogoSide,
                                      .radius = 4});
    picture->setAttribute(Qt::WA_TransparentForMouseEvents);
    row->addWidget(picture, 0, Qt::AlignVCenter);
    auto* name = new QLabel(title);
    // The title is shown letter for letter; the label's automatic format could take a title with
    // tags for rich text.
    name->setTextFormat(Qt::PlainText);
    name->setWordWrap(true);
    name->setAttribute(Qt::WA_TransparentForMouseEvents);
    applyTextStyle(name, {.fontSize = 15, .fontWeight = 700});
    // Takes the width the logo leaves, and a long title wraps within it.
    row->addWidget(name, 1, Qt::AlignVCenter);
}
