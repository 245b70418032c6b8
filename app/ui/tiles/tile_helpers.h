#pragma once

#include "app/config/records/tile_type.h"
#include "app/config/style/box_shadow.h"
#include "app/config/style/linear_gradient.h"
#include "app/helpers/asset_image.h"
#include "toolkit/media/screen_type.h"

#include <QList>
#include <QMap>

struct TileSizing;

// The tile metrics and looks the home tile designs share.
namespace UIHelper {

// Grid columns by screen type: the review map in review mode.
[[nodiscard]] QMap<tk::ScreenType, int> getTileSpan();
// One grid cell's height: 15 %H on a tablet, 12.7 %H otherwise.
[[nodiscard]] double getTileHeight(const TileSizing& sizing);
// The built-in picture of `type`: the flavor's own pick for it, else the
// type's flavor picture ("courses.png" for a type without one).
[[nodiscard]] AssetImage getTileIcon(TileType type);
// Left to right from `first` to `second` (or through `colors`) at `stops`,
// 0 and 0.75 by default, the last colour carrying on to the right edge.
[[nodiscard]] LinearGradient tileGradient(tk::Color first, tk::Color second, QList<tk::Color> colors = {},
                                          QList<double> stops = {});
// One shadow of `color`, 4 down, blurred by `blurRadius`.
[[nodiscard]] BoxShadow tileShadow(tk::Color color, double blurRadius = 9);

} // namespace UIHelper
