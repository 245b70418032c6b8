#pragma once

#include "app/config/style/box_shadow.h"
#include "app/config/style/linear_gradient.h"
#include "app/config/style/text_style.h"

#include <QList>

#include <optional>

// The default look of a home tile. Minimal form: only the fields this flavor sets; a field known only by its place
// in the record is named after that place (positionN) until the screens that read it name it.
struct TileStyle final {
    std::optional<TextStyle> textStyle;
    std::optional<LinearGradient> gradient;
    std::optional<QList<BoxShadow>> boxShadow;
    std::optional<bool> position11;
    std::optional<bool> position13;
    std::optional<bool> position17;
    std::optional<bool> position18;
    std::optional<bool> position19;

    friend bool operator==(const TileStyle&, const TileStyle&) = default;
};
