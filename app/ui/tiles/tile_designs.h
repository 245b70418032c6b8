#pragma once

#include "app/ui/tiles/client_tile_designs.h"
#include "app/ui/tiles/tile_card_paint.h"

#include <QSizeF>

struct TileModel;
struct TileStyle;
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
#define LINDMAR_CLIENT_TILE_DESIGN_VALUE(name, themeIndex) name,
    LINDMAR_CLIENT_TILE_DESIGNS(LINDMAR_CLIENT_TILE_DESIGN_VALUE)
#undef LINDMAR_CLIENT_TILE_DESIGN_VALUE
};

// The design of theme position `themeIndex`: a client design where one has
// that position, else the built-in table's; ThemeOneTile for a position
// neither holds.
[[nodiscard]] TileDesign tileDesignForTheme(int themeIndex);

// What `design` draws for `tile` in a cell of `cell`.
[[nodiscard]] TileCardPaint layoutTileDesign(TileDesign design, const TileModel& tile, const QSizeF& cell,
                                             const TileSizing& sizing);

// Whether `design` is one of the client designs.
[[nodiscard]] bool isClientTileDesign(TileDesign design);

// What a client design draws (client_tile_designs.cpp).
[[nodiscard]] TileCardPaint layoutClientTileDesign(TileDesign design, const TileModel& tile, const QSizeF& cell,
                                                   const TileSizing& sizing);

// The flavor's base tile style (the review one in review mode), the per-type
// style over it and, with `withTileLook`, the tile record's own look.
[[nodiscard]] TileStyle resolvedTileStyle(const TileModel& tile, bool withTileLook);
