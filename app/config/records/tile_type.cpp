/*
 * Turns tile kinds into their wire text or printable name by indexing one constant table, and
 * turns wire text back into a kind by scanning that table from the front.
 */
#include "app/config/records/tile_type.h"

#include "app/config/records/wire_names.h"

namespace {

// The array's length is deduced from the macro list, so each kind gets one row at the index equal
// to its enum number. For example, row 9 holds "shorts" and "SHORTS".
constexpr std::array kTileTypeNames = {
#define LINDMAR_TILE_TYPE_NAMES(name, wireText) WireNames{#name, wireText},
    LINDMAR_TILE_TYPES(LINDMAR_TILE_TYPE_NAMES)
#undef LINDMAR_TILE_TYPE_NAMES
};

} // namespace

QString wireText(TileType type)
{
    // Two kinds can give the same result: shorts and videoShorts both give "SHORTS", so the text
    // alone doesn't identify the kind.
    return QLatin1StringView(wireNamesOf(kTileTypeNames, type).wireText);
}

std::optional<TileType> tileTypeForWireText(QStringView text)
{
    // The enum type is spelled out because it appears only in the template's return type and can't
    // be deduced. The scan stops at the first match, so "SHORTS" gives shorts (row 9) and never
    // reaches videoShorts (row 56).
    return findWireText<TileType>(kTileTypeNames, text);
}

QString toString(TileType type)
{
    // Uses the enumerator's name instead of the wire text, so kinds that share a wire text stay
    // distinct: "TileType.shorts" and "TileType.videoShorts".
    return QStringLiteral("TileType.") + QLatin1StringView(wireNamesOf(kTileTypeNames, type).name);
}
