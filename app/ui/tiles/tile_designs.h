#pragma once

#include "app/ui/tiles/tile_card_paint.h"

#include <QSizeF>

struct TileModel;
struct TileSizing;

// The built-in home tile designs. One serves the whole build, picked by the
// position of the flavor's theme.
enum class TileDesign {
    ThemeOneTile,
    ThemeTwoTileCard,
    ThemeThreeTileCard,
    ThemeFourTileCard,
    ThemeFiveTileCard,
    ThemeSixTile,
    ThemeSevenTile,
    ThemeEightTile,
    ThemeNineTile,
    ThemeTenTile,
    ThemeElevenTile,
    ThemeTwelveTile,
    ThemeThirteenTile,
    ThemeFourteenTile,
    ThemeFifteenTile,
    ThemeSixteenTile,
    ThemeSeventeenTile,
    ThemeEighteenTile,
    ThemeMirrowbyTile,
    ThemeHalvorineTile,
    ThemeHobvarinTileCard,
};

// The design of theme position `themeIndex`; ThemeOneTile for a position the
// table does not hold, and for the client designs, which are not built.
[[nodiscard]] TileDesign tileDesignForTheme(int themeIndex);

// What `design` draws for `tile` in a cell of `cell`.
[[nodiscard]] TileCardPaint layoutTileDesign(TileDesign design, const TileModel& tile, const QSizeF& cell,
                                             const TileSizing& sizing);
