#pragma once

#include "app/config/player_action_type.h"
#include "app/helpers/asset_image.h"

#include <QString>

#include <functional>
#include <optional>

class QWidget;

// The action chips under the players. Minimal form: only the fields this flavor sets; a field known only by its
// place in the record is named after that place (positionN) until the screens that read it name it. No field
// changes the chips: the builder always makes the default chip.
struct PlayerThemeConfig final {
    std::optional<bool> position2;

    // The chip of `type`: the default chip with the type's icon. A new
    // parentless widget; widget code, in the widget half of the app.
    [[nodiscard]] QWidget* buildActionWidget(PlayerActionType type, std::function<void()> onTap,
                                             const QString& label) const;
    // A rounded light grey box (corners of 8, 10 by 7 inside, 10 free to its
    // right) holding the icon at 15 by 15, a 5 gap and the label in 12 pt,
    // medium, near-black; a tap anywhere on it runs `onTap`.
    [[nodiscard]] static QWidget* buildDefaultActionWidget(const AssetImage& icon, std::function<void()> onTap,
                                                           const QString& label);
    [[nodiscard]] static AssetImage getIcon(PlayerActionType type);

    friend bool operator==(const PlayerThemeConfig&, const PlayerThemeConfig&) = default;
};
