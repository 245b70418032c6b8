/*
 * Builds the shared body of a client's folder course card and the actions its taps run. layOut
 * styles the card and stacks the parts top to bottom, calling priceRow for a course that is not
 * yet paid. The caller makes the buttons first, for instance with buttonRow, and passes them in as
 * one widget. openEntry and openCourseScreen only return closures; these keep their own copy of
 * the course, so they don't depend on the caller's object when a tap comes later.
 */
#include "app/ui/tiles/folder_level_courses/client_folder_course_card.h"

#include "app/helpers/folder_course_helper.h"
#include "app/models/courses/all_course_data.h"
#include "app/models/courses/course_text.h"
#include "app/ui/image_builder.h"
#include "app/ui/material_icon_view.h"
#include "app/ui/tappable_card.h"
#include "app/ui/tiles/folder_level_courses/folder_card_parts.h"
#include "app/ui/tiles/folder_level_courses/folder_course_price.h"
#include "toolkit/async/detach.h"

#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QPointer>
#include <QVBoxLayout>

namespace client_folder_card {
namespace {

constexpr int kGap = 10;
constexpr char32_t kPriceTagIcon = 0xE54E;
constexpr quint32 kShadow = 0xFFC8C8C8;
// 25 % of 255, rounded.
constexpr int kShadowAlpha = 64;

tk::Color textColour(bool dark)
{
    return tk::Color(dark ? 0xFFFFFFFF : 0xFF222222);
}

QWidget* registrationChip()
{
    const QColor lightBlue(0x6E, 0xB6, 0xFF);
    return folder_card_parts::pill(QStringLiteral("For registration"), {.color = tk::Color(0xFF6EB6FF), .fontSize = 14},
                                   0xFF060708, new MaterialIconView(MaterialIcon{kPriceTagIcon}, 16, lightBlue));
}

} // namespace

// The card must come without a layout, because Qt refuses a second one on the same widget. The
// card becomes the parent of `buttons` once they are added to the column.
void layOut(TappableCard* card, const AllCourseData& course, const Look& look, QWidget* buttons)
{
    // This name has to match the selector in the style sheet below. Selecting by name keeps the
    // border and background off the child widgets.
    card->setObjectName(QStringLiteral("clientFolderCourseCard"));
    card->setStyleSheet(QStringLiteral("#clientFolderCourseCard { background: %1; border: %2px solid #E0E0E0;"
                                       " border-radius: %3px; }")
                            .arg(look.dark ? QStringLiteral("#1B2124") : QStringLiteral("#FFFFFF"))
                            .arg(look.borderWidth)
                            .arg(look.cardRadius));
    auto* shadow = new QGraphicsDropShadowEffect(card);
    // The constant is fully opaque (alpha 0xFF); setAlpha then replaces that with 64 and leaves
    // the grey as it is.
    QColor shadowColour = QColor::fromRgba(kShadow);
    shadowColour.setAlpha(kShadowAlpha);
    shadow->setColor(shadowColour);
    shadow->setOffset(0, 2);
    shadow->setBlurRadius(15);
    card->setGraphicsEffect(shadow);

    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(kGap, kGap, kGap, kGap);
    column->setSpacing(0);
    column->addWidget(new ImageBuilder({.imageUrl = courseText(course.courseThumbnail),
                                        .fit = BoxFit::Cover,
                                        .radius = look.thumbnailRadius,
                                        .aspectRatio = 16.0 / 9.0}));
    column->addSpacing(kGap);
    column->addWidget(folder_card_parts::name(courseText(course.courseName),
                                              {.color = textColour(look.dark), .fontSize = 20, .fontWeight = 800}, 2));
    column->addSpacing(kGap);
    // Only the row itself is left out for a paid course. The spacings before and after it stay, so
    // name and buttons are then 10 + 10 = 20 pixels apart.
    if (!courseFlag(course.isPaid))
        column->addWidget(priceRow(course, look.dark));
    column->addSpacing(kGap);
    column->addWidget(buttons);
    column->addWidget(folder_card_parts::shareControl(course), 0, Qt::AlignRight);
}

QWidget* priceRow(const AllCourseData& course, bool dark)
{
    const FolderCoursePrice price = FolderCoursePrice::of(course);
    auto* block = new QWidget;
    block->setObjectName(QStringLiteral("pricing"));
    auto* row = new QHBoxLayout(block);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    // A price that is not a number is not shown at all.
    if (price.shownPriceIsNumber) {
        row->addWidget(
            folder_card_parts::text(price.priceText, {.color = textColour(dark), .fontSize = 22, .fontWeight = 800}));
    }
    // One item in either branch takes the spare width: the strike price with stretch 1, or the
    // empty stretch. That keeps the pill or chip at the right end of the row.
    if (price.discountValid) {
        row->addSpacing(kGap);
        row->addWidget(folder_card_parts::text(price.strikeText,
                                               {.color = tk::Color(dark ? 0xFF4D667F : 0xFFA7A7A7), .fontSize = 16},
                                               true),
                       1);
        if (!dark) {
            row->addWidget(folder_card_parts::pill(price.discountText, {.color = tk::Color(0xFF888888), .fontSize = 14},
                                                   0xFFF5F5F5));
        }
    } else {
        row->addStretch();
    }
    // The chip doesn't depend on the discount, so a dark card has it even when no price is shown.
    if (dark)
        row->addWidget(registrationChip());
    return block;
}

std::function<void()> openEntry(const QWidget* card, const AllCourseData& course, const QString& initialParentId)
{
    return [card, course, initialParentId] {
        tk::detach(FolderCourseHelper::openCourse(card, course, initialParentId, false, false));
    };
}

std::function<void()> openCourseScreen(QWidget* card, const AllCourseData& course)
{
    // The QPointer turns null when the card is destroyed, so a call after that does nothing. The
    // type must be exactly "COURSE", in capitals.
    return [card = QPointer<QWidget>(card), course] {
        if (card && courseText(course.type) == u"COURSE")
            tk::detach(FolderCourseHelper::openCourseScreen(card, course, false, false));
    };
}

QWidget* buttonRow(QWidget* first, int firstStretch, QWidget* second, int secondStretch)
{
    auto* buttons = new QWidget;
    auto* row = new QHBoxLayout(buttons);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    // The stretches share what is left after the gap: with 2 and 1 in a row 312 wide, 300 remain
    // and the buttons get about 200 and 100, as far as their size limits allow.
    row->addWidget(first, firstStretch);
    // Without a second button there is no gap either, and `secondStretch` is ignored.
    if (second) {
        row->addSpacing(12);
        row->addWidget(second, secondStretch);
    }
    return buttons;
}

} // namespace client_folder_card
