/*
 * Draws one tile from a paint description and opens the tile on a tap. A resize only marks the
 * layout stale; the next paint, left-button release or cardPaint call makes layOut run the design
 * again and refill m_icons. Remote pictures come through callbacks that fill their slot and ask
 * for a repaint.
 */
#include "app/ui/tiles/tile_card.h"

#include "app/config/default_config.h"
#include "app/config/screen_factories.h"
#include "app/helpers/asset_helper.h"
#include "app/helpers/page_route.h"
#include "app/ui/network_image_cache.h"
#include "app/ui/tiles/tile_card_painter.h"
#include "app/ui/tiles/tile_sizing.h"
#include "toolkit/async/detach.h"

#include <QMouseEvent>
#include <QPainter>

#include <utility>

namespace {

// A built-in icon adds an empty line, so the result records positions too: a remote icon before a
// built-in one gives a different string from the same two swapped.
QString remoteUrlsOf(const TileCardPaint& paint)
{
    QString urls;
    for (const CardIcon& icon : paint.icons)
        urls += icon.url + u'\n';
    return urls;
}

} // namespace

TileCard::TileCard(TileModel tile, TileDesign design, QWidget* parent)
    : QWidget(parent), m_tile(std::move(tile)), m_design(design)
{
    setObjectName(QStringLiteral("TileCard"));
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(m_tile.title);
}

void TileCard::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Laid out when next painted or tapped: a long grid's cards outside the
    // page's view never are, and a page being sized several times over lays
    // its cards out once.
    m_laidOut = false;
    update();
}

const TileCardPaint& TileCard::cardPaint()
{
    if (!m_laidOut)
        layOut();
    return m_paint;
}

void TileCard::layOut()
{
    // Must be read before m_paint is replaced, as it decides below whether to load.
    const QString previousUrls = remoteUrlsOf(m_paint);
    m_paint = layoutTileDesign(m_design, m_tile, size(), TileSizing::of(this));
    // The old pictures carry over by index, because with unchanged URLs no new load starts and the
    // remote icons would turn blank after a resize.
    QList<QImage> kept = std::exchange(m_icons, {});
    for (qsizetype i = 0; i < m_paint.icons.size(); ++i) {
        const CardIcon& icon = m_paint.icons[i];
        if (!icon.url.isEmpty())
            m_icons.push_back(i < kept.size() ? kept[i] : QImage());
        else
            m_icons.push_back(TileCardPainter::builtInPicture(icon.picture));
    }
    m_laidOut = true;
    if (remoteUrlsOf(m_paint) != previousUrls)
        loadRemoteIcons();
}

void TileCard::loadRemoteIcons()
{
    for (qsizetype i = 0; i < m_paint.icons.size(); ++i) {
        const QString url = m_paint.icons[i].url;
        if (url.isEmpty())
            continue;
        NetworkImageCache::shared().loadFor(this, QUrl(url), [this, i, url](const QImage& image) {
            // The layout may have changed while the picture was loading, so a late result counts
            // only if slot i still exists and still wants this URL.
            if (i >= m_icons.size() || m_paint.icons[i].url != url)
                return;
            m_icons[i] = image.isNull() ? TileCardPainter::builtInPicture(AssetHelper::courses()) : image;
            update();
        });
    }
}

void TileCard::paintEvent(QPaintEvent*)
{
    (void)cardPaint();
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
    // Drawn from back to front: boxes, icons, texts, then chevrons.
    for (const CardBox& box : std::as_const(m_paint.boxes))
        TileCardPainter::paintBox(painter, box);
    for (qsizetype i = 0; i < m_paint.icons.size(); ++i)
        TileCardPainter::paintIcon(painter, m_paint.icons[i], m_icons.value(i));
    for (const CardText& text : std::as_const(m_paint.texts))
        TileCardPainter::paintText(painter, text);
    for (const CardChevron& chevron : std::as_const(m_paint.chevrons))
        TileCardPainter::paintChevron(painter, chevron);
}

void TileCard::mouseReleaseEvent(QMouseEvent* event)
{
    // Going through cardPaint lays the card out first if it was resized since the last paint, so
    // the tap is tested against the current area.
    if (event->button() != Qt::LeftButton || !cardPaint().tapArea.contains(event->position())) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    event->accept();
    // The list-row design opens a built-in tile's own screen directly,
    // without the router's rules; a remote tile has none and does nothing.
    if (m_design == TileDesign::WimbreloTile) {
        if (m_tile.screen)
            moveTo(this, ScreenFactories::shared().make(*m_tile.screen));
        return;
    }
    tk::detach(DefaultConfig::handleTilesNavigation(this, m_tile));
}
