#pragma once

#include "app/models/home/tile_model.h"
#include "app/ui/tiles/tile_designs.h"

#include <QList>
#include <QWidget>

class TileCard;

// The home tiles in rows, filled from the left, one TileCard per cell. The
// cells are a fixed height from the window's height; the columns share the
// grid's width. The grid is as tall as its rows, with a 10 px gap above
// them, and never scrolls by itself. It follows its window's size.
class TileGrid final : public QWidget {
    Q_OBJECT

public:
    TileGrid(const QList<TileModel>& tiles, TileDesign design, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(TileGrid)

    [[nodiscard]] const QList<TileCard*>& cards() const { return m_cards; }
    [[nodiscard]] int columnCount() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void layOut();

    QList<TileCard*> m_cards;
    QWidget* m_watchedWindow = nullptr;
};
