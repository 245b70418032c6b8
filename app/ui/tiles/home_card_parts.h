#pragma once

#include "app/ui/tiles/tile_card_paint.h"

#include <QList>
#include <QString>

#include <optional>

struct TileModel;
struct TileSizing;

// The tile's picture: a remote tile's own picture when it names one, else
// the built-in picture `iconPath` names, else the type's built-in picture;
// 5.5 %H square unless a size is given.
struct HomeCardIcon final {
    const TileModel& tile;
    std::optional<QString> iconPath;
    std::optional<double> height;
    std::optional<double> width;
    std::optional<tk::Color> color;

    [[nodiscard]] QSizeF size(const TileSizing& sizing) const;
    // The picture fitted into `rect`.
    [[nodiscard]] CardIcon in(const QRectF& rect) const;
    // The picture at its size, centred in `area`.
    [[nodiscard]] CardIcon centredIn(const QRectF& area, const TileSizing& sizing) const;
};

// The tile's caption: at most two lines, weight 600, `fontSize` sp (17 by
// default), shrunk 1 at a time down to 12 to fit, and cut below that.
struct HomeCardTitle final {
    QString title;
    tk::Color color;
    std::optional<double> fontSize;

    // The caption fitted into `area`, as tall as its lines and placed in
    // `area` by `alignment` (Qt::Alignment flags).
    [[nodiscard]] CardText in(const QRectF& area, const TileSizing& sizing, int alignment) const;
};

// The arrows that invite a tap: one or two chevrons `size` high (1.5 %H by
// default), pushed to the right end of their box unless the spacer is left
// out, on the box's bottom edge unless centred.
struct HomeCardArrow final {
    tk::Color color;
    bool hideSpacer = false;
    std::optional<double> size;
    bool alignCenter = false;
    bool singleArrow = false;

    [[nodiscard]] double height(const TileSizing& sizing) const;
    [[nodiscard]] QList<CardChevron> in(const QRectF& box, const TileSizing& sizing) const;
};

// A plain text of `fontSize` logical pixels, wrapped over as many lines as
// it needs (or at most `maxLines`), placed in `area` by `alignment`.
[[nodiscard]] CardText plainCardText(const QString& text, double fontSize, tk::Color color, const QRectF& area,
                                     int alignment, int maxLines = 0);
