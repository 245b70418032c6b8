#pragma once

#include "app/config/style/material_icon.h"

#include <QColor>
#include <QString>

#include <functional>

class QWidget;

// The live chat panel's sizes, colours and icons, and its round icon
// buttons.
namespace live_chat_style {

inline constexpr MaterialIcon kChatIcon{0xE0B7};
inline constexpr MaterialIcon kCloseIcon{0xE5CD};
inline constexpr MaterialIcon kArrowDownIcon{0xE5DB};
inline constexpr MaterialIcon kInfoIcon{0xE88E};

// The on-player toggles and the list's scroll button.
inline constexpr int kToggleSize = 36;
inline constexpr int kScrollButtonSize = 30;
inline const QColor kToggleFill(0x9E, 0x9E, 0x9E);
inline const QColor kDivider(0xE0, 0xE0, 0xE0);
inline const QColor kGreyedText(0x9E, 0x9E, 0x9E);

// What the on-player layout covers of the window: the column's width and
// the list's height.
inline constexpr double kPlayerColumnWidth = 0.3;
inline constexpr double kPlayerListHeight = 0.6;
inline constexpr int kPlayerMargin = 8;

// A `diameter` circle in `fill` with `icon` in white, which runs `onTap`
// when tapped. A new parentless widget named `name`.
[[nodiscard]] QWidget* roundIconButton(MaterialIcon icon, int diameter, const QColor& fill, std::function<void()> onTap,
                                       const QString& name);

} // namespace live_chat_style
