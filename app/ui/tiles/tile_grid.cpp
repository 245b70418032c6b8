/*
 * Makes one card per tile and places the cards by hand, without a QLayout. Construction, a resize,
 * a show and a resize of the watched window all end in layOut(), which reads the column count, the
 * flavor's gaps and the window's units afresh on each run. That function also fixes the grid's own
 * height, so the parent decides just the width.
 */
#include "app/ui/tiles/tile_grid.h"

#include "app/config/flavor_config.h"
#include "app/ui/tiles/tile_card.h"
#include "app/ui/tiles/tile_helpers.h"
#include "app/ui/tiles/tile_sizing.h"

#include <QEvent>

#include <cmath>

namespace {

constexpr int kTileGridTopGap = 10;
constexpr double kTileRowGap = 5;
constexpr double kTileColumnGap = 3;

} // namespace

TileGrid::TileGrid(const QList<TileModel>& tiles, TileDesign design, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TileGrid"));
    for (const TileModel& tile : tiles)
        m_cards.push_back(new TileCard(tile, design, this));
    layOut();
}

int TileGrid::columnCount() const
{
    const bool tablet = TileSizing::of(this).tablet;
    // A screen type missing from the map gets 2 columns. The lower bound of 1 keeps layOut() from
    // dividing by zero.
    return std::max(1, UIHelper::getTileSpan().value(tablet ? tk::ScreenType::Tablet : tk::ScreenType::Mobile, 2));
}

void TileGrid::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layOut();
}

void TileGrid::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The cells follow the window's height, which a resize of the grid alone
    // does not report.
    if (m_watchedWindow != window()) {
        if (m_watchedWindow)
            m_watchedWindow->removeEventFilter(this);
        m_watchedWindow = window();
        m_watchedWindow->installEventFilter(this);
    }
    layOut();
}

bool TileGrid::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_watchedWindow && event->type() == QEvent::Resize)
        layOut();
    return QWidget::eventFilter(watched, event);
}

void TileGrid::layOut()
{
    const FlavorConfig& config = FlavorConfig::instance();
    const TileSizing sizing = TileSizing::of(this);
    const int columns = columnCount();
    const double rowGap = config.verticalTileSpacing.value_or(kTileRowGap);
    const double columnGap = config.horizontalTileSpacing.value_or(kTileColumnGap);
    const double cellHeight = UIHelper::getTileHeight(sizing);
    const double cellWidth = (width() - columnGap * (columns - 1)) / columns;
    // Rounds up, so a part-filled last row counts: 7 cards in 3 columns give (7 + 2) / 3 = 3 rows.
    // No cards give 0 rows, and the height is then the top gap alone.
    const auto rows = int((m_cards.size() + columns - 1) / columns);
    setFixedHeight(int(std::ceil(kTileGridTopGap + rows * cellHeight + std::max(0, rows - 1) * rowGap)));
    for (qsizetype i = 0; i < m_cards.size(); ++i) {
        const auto row = int(i / columns);
        const auto column = int(i % columns);
        const double left = column * (cellWidth + columnGap);
        const double top = kTileGridTopGap + row * (cellHeight + rowGap);
        m_cards[i]->setGeometry(QRectF(left, top, cellWidth, cellHeight).toRect());
    }
}
