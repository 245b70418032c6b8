#pragma once

#include "app/config/records/tile_type.h"

#include <QList>
#include <QMap>
#include <QString>

// The flavor's parameters of the built-in home tiles: a title per tile, the
// course-filter tiles it puts in and the tiles its show switches leave out.
// Made without arguments, it holds this flavor's values.
struct SecondaryHomeConfig final {
    // A course-filter tile opening the catalogue of one exam.
    struct FolderFilterTile {
        TileType type;
        QString title;
        QString examId;

        friend bool operator==(const FolderFilterTile&, const FolderFilterTile&) = default;
    };

    [[nodiscard]] static QMap<TileType, QString> lindmarTitles();
    [[nodiscard]] static QList<FolderFilterTile> lindmarFolderFilters();
    [[nodiscard]] static QList<TileType> lindmarHiddenTiles();

    // The caption of each built-in tile.
    QMap<TileType, QString> titles = lindmarTitles();
    // Put into the built-in list, in this order, over an entry of their kind.
    QList<FolderFilterTile> folderFilters = lindmarFolderFilters();
    // Built-in tiles whose show switch is off.
    QList<TileType> hiddenTiles = lindmarHiddenTiles();
    // The two optional tiles that are not in the built-in table.
    bool showMarketNews = false;
    bool showStockTracker = false;

    // The caption of `type`; empty when the flavor names none.
    [[nodiscard]] QString title(TileType type) const { return titles.value(type); }

    friend bool operator==(const SecondaryHomeConfig&, const SecondaryHomeConfig&) = default;
};
