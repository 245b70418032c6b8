#pragma once

#include "app/config/style/text_style.h"

#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>

#include <functional>

class QLabel;
class QPainter;
class QWidget;
struct AllCourseData;

// The parts the folder course cards are made of.
namespace folder_card_parts {

// The course name wrapped at the width given, cut with an ellipsis after
// `maxLines` lines; 0 never cuts it.
[[nodiscard]] QWidget* name(const QString& text, const TextStyle& style, int maxLines);

// `text` on one line in `style`, struck through when asked.
[[nodiscard]] QLabel* text(const QString& text, const TextStyle& style, bool struckThrough = false);

// `text` in a rounded pill of `background`.
[[nodiscard]] QWidget* pill(const QString& text, const TextStyle& style, quint32 background, QWidget* icon = nullptr);

// How a card button looks: its fill, its edge (none when 0) and its label.
struct ButtonLook {
    quint32 fill = 0xFFFFFFFF;
    quint32 border = 0;
    quint32 label = 0xFF000000;
    int radius = 10;
    bool bold = false;
};

// A button that runs `onTap` (guarded); its own tap never reaches the card.
[[nodiscard]] QWidget* button(const QString& label, const ButtonLook& look, std::function<void()> onTap);

// The font of a card button's label.
[[nodiscard]] QFont buttonFont(QFont base, const ButtonLook& look);
// The size of a card button showing `label` in `font`.
[[nodiscard]] QSize buttonSize(const QString& label, const ButtonLook& look, const QFont& font);
// A card button in `box`, for a card that paints its buttons itself.
void paintButton(QPainter& painter, const QRect& box, const QString& label, const ButtonLook& look, const QFont& font);

// The record's share control: it shows nothing and takes no room.
[[nodiscard]] QWidget* shareControl(const AllCourseData& course);

// The animated "new" badge, `height` high.
[[nodiscard]] QLabel* newBadge(int height);

} // namespace folder_card_parts
