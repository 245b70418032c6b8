#include "app/ui/testimonial_card.h"

#include "app/helpers/ui_helper_noe.h"
#include "app/helpers/ui_helper_text.h"
#include "app/ui/card_box_paint.h"
#include "app/ui/elided_text.h"
#include "app/ui/image_builder.h"
#include "app/ui/star_rating.h"
#include "app/ui/text_style_apply.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace {

constexpr int kTestimonialAvatarRadius = 18;
constexpr int kTestimonialPadding = 14;
constexpr int kTestimonialRadius = 10;
constexpr int kTestimonialReviewLines = 5;
constexpr double kTestimonialStarSize = 20;
const QColor kTestimonialEdge(0xE0, 0xE0, 0xE0);
constexpr tk::Color kTestimonialText{0xFF212121};

// A black circle holding the name's first letter in white.
class LetterAvatar final : public QWidget {
public:
    explicit LetterAvatar(QString letter) : m_letter(std::move(letter))
    {
        setFixedSize(2 * kTestimonialAvatarRadius, 2 * kTestimonialAvatarRadius);
        setAccessibleName(m_letter);
        QFont letterFont = font();
        letterFont.setPixelSize(16);
        letterFont.setWeight(QFont::DemiBold);
        setFont(letterFont);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        painter.drawEllipse(rect());
        painter.setPen(Qt::white);
        painter.drawText(rect(), Qt::AlignCenter, m_letter);
    }

private:
    QString m_letter;
};

QWidget* testimonialAvatar(const TestimonialData& testimonial)
{
    QWidget* avatar = nullptr;
    if (UIHelper::isStringNOE(testimonial.image)) {
        avatar = new LetterAvatar(UIHelper::getNameFirsrLater(testimonial.name));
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
