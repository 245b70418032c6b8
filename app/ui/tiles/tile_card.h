#pragma once

#include "app/models/home/tile_model.h"
#include "app/ui/tiles/tile_card_paint.h"
#include "app/ui/tiles/tile_designs.h"

#include <QImage>
#include <QList>
#include <QWidget>

// One home tile drawn in one design: laid out anew whenever its size
// changes, painted in one pass, and opened through the tile router when
// tapped inside its card.
class TileCard final : public QWidget {
    Q_OBJECT

public:
    TileCard(TileModel tile, TileDesign design, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(TileCard)

    [[nodiscard]] const TileModel& tile() const { return m_tile; }
    [[nodiscard]] TileDesign design() const { return m_design; }
    // What the card draws at its current size.
    [[nodiscard]] const TileCardPaint& cardPaint();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void layOut();
    void loadRemoteIcons();

    TileModel m_tile;
    TileDesign m_design;
    TileCardPaint m_paint;
    bool m_laidOut = false;
    // The pictures of m_paint's icons, index for index; null while a remote
    // one is on its way.
    QList<QImage> m_icons;
};
