#include "app/ui/testimonial_card.h"

#include "app/helpers/ui_helper_noe.h"
#include "app/helpers/ui_helper_text.h"
#include "app/ui/card_box_paint.h"
#include "app/ui/elided_text.h"
#include "app/ui/image_builder.h"
#include "app/ui/letter_avatar.h"
#include "app/ui/star_rating.h"
#include "app/ui/text_style_apply.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr int kTestimonialAvatarRadius = 18;
constexpr int kTestimonialPadding = 14;
constexpr int kTestimonialRadius = 10;
constexpr int kTestimonialReviewLines = 5;
constexpr double kTestimonialStarSize = 20;
const QColor kTestimonialEdge(0xE0, 0xE0, 0xE0);
constexpr tk::Color kTestimonialText{0xFF212121};

QWidget* testimonialAvatar(const TestimonialData& testimonial)
{
    QWidget* avatar = nullptr;
    if (UIHelper::isStringNOE(testimonial.image)) {
        avatar = new LetterAvatar(UIHelper::getNameFirsrLater(testimonial.name), 2 * kTestimonialAvatarRadius);
        QFont letterFont = avatar->font();
        letterFont.setPixelSize(16);
        letterFont.setWeight(QFont::DemiBold);
        avatar->setFont(letterFont);
    } else {
        constexpr double side = 2 * kTestimonialAvatarRadius;
        avatar = new ImageBuilder(
            {.imageUrl = testimonial.image, .height = side, .width = side, .radius = kTestimonialAvatarRadius});
    }
    avatar->setObjectName(QStringLiteral("testimonialAvatar"));
    return avatar;
}

} // namespace

TestimonialCard::TestimonialCard(const TestimonialData& testimonial, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TestimonialCard"));
    paintCardBoxBehind(this, kTestimonialRadius, kTestimonialEdge);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(kTestimonialPadding, kTestimonialPadding, kTestimonialPadding, kTestimonialPadding);
    column->setSpacing(10);

    auto* author = new QHBoxLayout;
    author->setSpacing(10);
    author->addWidget(testimonialAvatar(testimonial), 0, Qt::AlignTop);
    auto* nameAndStars = new QVBoxLayout;
    nameAndStars->setSpacing(2);
    auto* name = new QLabel(testimonial.name);
    name->setTextFormat(Qt::PlainText);
    applyTextStyle(name, {.color = kTestimonialText, .fontSize = 15, .fontWeight = 600});
    nameAndStars->addWidget(name);
    nameAndStars->addWidget(
        new StarRating({.starSize = kTestimonialStarSize, .rating = StarRating::ratingOf(testimonial.rating)}));
    author->addLayout(nameAndStars);
    author->addStretch();
    column->addLayout(author);

    column->addWidget(
        new ElidedText(testimonial.testimonial, {.color = kTestimonialText, .fontSize = 14}, kTestimonialReviewLines));
    column->addStretch();
}
