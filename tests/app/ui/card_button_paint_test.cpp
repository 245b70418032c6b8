/*
 * Paints a base button and variants that each differ from it in one property, on equal grey
 * images, and compares the pixels.
 */
#include "app/ui/tiles/folder_level_courses/folder_card_parts.h"

#include <QFont>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

using folder_card_parts::ButtonLook;

// Holds what a button's picture depends on; a new field needs a variant in the test too.
struct Button {
    QString label;
    ButtonLook look;
    QFont font;
    QSize size;
};

// `button` painted on a grey ground.
QImage painted(const Button& button)
{
    // Has room for the widest case: 140x40 at (8, 6) ends at 148 by 46.
    QImage image(QSize(160, 60), QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(0xFF9E9E9E));
    QPainter painter(&image);
    folder_card_parts::paintButton(painter, QRect(QPoint(8, 6), button.size), button.label, button.look, button.font);
    return image;
}

// Buttons are drawn once and kept: each thing a button is drawn from must
// give it its own picture, and asking again gives the same one.
TEST(CardButtonPaint, AButtonsPictureFollowsEachThingItIsDrawnFrom)
{
    QFont font;
    font.setPixelSize(16);
    const Button base{QStringLiteral("Watch"), ButtonLook{.fill = 0xFFFFFFFF, .border = 0xFF1565C0}, font, {120, 40}};
    QFont bold = font;
    bold.setBold(true);
    // Each variant starts from a fresh copy of the base, so a difference in the picture can come
    // only from the one change.
    const auto with = [&](auto change) {
        Button button = base;
        change(button);
        return button;
    };
    const Button others[] = {
        with([](Button& b) { b.label = QStringLiteral("Watch again"); }),
        with([](Button& b) { b.look.fill = 0xFFE3F2FD; }),
        with([](Button& b) { b.look.border = 0; }),
        with([](Button& b) { b.look.label = 0xFFD32F2F; }),
        with([](Button& b) { b.look.radius = 4; }),
        with([&](Button& b) { b.font = bold; }),
        with([](Button& b) {
            b.size = {140, 40};
        }),
    };
    const QImage first = painted(base);
    for (const Button& other : others) {
        SCOPED_TRACE(other.label.toStdString());
        EXPECT_NE(painted(other), first);
        // Painted again after each variant, so a variant that took over the base's kept picture
        // would be noticed.
        EXPECT_EQ(painted(base), first);
    }
}

} // namespace
