/*
 * Shows a server picture, the app logo or a caller's widget in one box, and paints pictures
 * through a cache of ready-fitted pixmaps that both classes share. In ImageBuilder, setImageUrl()
 * picks a state and display() stores it, shows the matching child, sizes the box and asks for a
 * repaint. standIn() and picture() derive from that state what is visible, and sizing and painting
 * build on them. PaintedPicture has no states: while its picture is null, it draws the logo.
 */
#include "app/ui/image_builder.h"

#include "app/config/default_config.h"
#include "app/config/flavor_config.h"
#include "app/helpers/asset_helper.h"
#include "app/helpers/ui_helper_noe.h"
#include "app/ui/box_fit_rect.h"
#include "app/ui/network_image_cache.h"
#include "toolkit/widgets/cached_drawing.h"

#include <QCache>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QRegion>

#include <algorithm>
#include <cmath>

namespace {

int pixels(double length)
{
    return int(std::lround(length));
}

QPainterPath roundedBox(const QRectF& box, double radius)
{
    QPainterPath path;
    path.addRoundedRect(box, radius, radius);
    return path;
}

// A picture fitted into a box and clipped to its rounded corners, as drawn
// at one device pixel ratio.
struct FittedKey {
    // QImage's cache key: copies that share pixels share it, and it changes when the image is
    // altered, so an altered picture does not meet an old entry.
    qint64 picture;
    BoxFit fit;
    QSize box;
    double radius;
    qreal ratio;
    bool operator==(const FittedKey&) const = default;
};

// Covers the same fields that the comparison does, since equal keys must hash alike.
size_t qHash(const FittedKey& key, size_t seed = 0)
{
    return qHashMulti(seed, key.picture, int(key.fit), key.box.width(), key.box.height(), key.radius, key.ratio);
}

// `picture` fitted into a box of `box` size for `fit` and clipped to corners
// of `radius`, as drawn at `ratio` device pixels per pixel. Drawn once per
// picture, box and look: smoothing a picture down and clipping it to a
// rounded path for every card and frame is what a list of cards showing the
// same logo would mostly spend its painting on.
QPixmap fittedPicture(const QImage& picture, BoxFit fit, QSize box, double radius, qreal ratio)
{
    // Kept up to about 16 MB of pixels.
    static QCache<FittedKey, QPixmap> drawn(16 * 1024);
    const FittedKey key{picture.cacheKey(), fit, box, radius, ratio};
    // Returned by value, because the cache owns the object and a later insert may delete it.
    if (const QPixmap* found = drawn.object(key))
        return *found;
    const QPixmap pixmap = tk::drawnPixmap(box, ratio, [&](QPainter& painter) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        const QRectF area{QPointF(), QSizeF(box)};
        painter.setClipPath(roundedBox(area, radius));
        painter.drawImage(fittedRect(fit, picture.size(), area), picture);
    });
    // The cost counts units of 256 pixels, 1 KB each at 4 bytes a pixel, to match the limit of 16
    // * 1024. A pixmap of 400 by 200 costs 80000 / 256 = 312, and a tiny one still costs 1. QCache
    // owns the new copy and may delete it at once if it exceeds the whole limit, so the local
    // pixmap is the one returned.
    drawn.insert(key, new QPixmap(pixmap), std::max<qsizetype>(1, qsizetype(pixmap.width()) * pixmap.height() / 256));
    return pixmap;
}

bool reviewHidesImages()
{
    // A flavor that leaves the setting unset hides pictures in review mode.
    return DefaultConfig::inReviewMode() && !FlavorConfig::instance().showThumbnailsInReviewMode.value_or(false);
}

// The app logo, decoded once per resource: every card without a picture of
// its own shows it, and a list makes many cards at once.
QImage appLogoImage()
{
    static QHash<QString, QImage> decoded;
    const QString resourcePath = AssetHelper::appLogo().resourcePath();
    const auto found = decoded.constFind(resourcePath);
    if (found != decoded.constEnd())
        return *found;
    // The copies handed out share their pixels and so their cache key, which lets cards of the
    // same box and look reuse one fitted logo. A resource that fails to decode is kept as a null
    // image and not tried again.
    return *decoded.insert(resourcePath, QImage(resourcePath));
}

} // namespace

// The guarded pointers read m_properties after the move, so it must stay declared before them in
// the class.
ImageBuilder::ImageBuilder(Properties properties, QWidget* parent)
    : QWidget(parent),
      m_properties(std::move(properties)),
      m_placeholder(m_properties.placeholder),
      m_loadingView(m_properties.loadingView)
{
    for (QWidget* part : {m_properties.placeholder, m_properties.loadingView}) {
        if (part) {
            part->setParent(this);
            part->hide();
        }
    }
    // With a placeholder m_logo stays null, so picture() has nothing to paint until the server's
    // picture is there.
    if (!m_placeholder)
        m_logo = appLogoImage();
    if (m_properties.aspectRatio && !m_properties.width && !m_properties.height) {
        QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
    }
    setImageUrl(m_properties.imageUrl);
}

void ImageBuilder::setImageUrl(const std::optional<QString>& imageUrl)
{
    m_properties.imageUrl = imageUrl;
    if (UIHelper::isStringNOE(imageUrl.value_or(QString())) || reviewHidesImages()) {
        // Clearing the URL also makes a reply still on its way for the earlier picture fail the
        // comparison below, so it cannot replace the placeholder.
        m_url.clear();
        m_image = QImage();
        display(Showing::Placeholder);
        return;
    }
    m_url = *imageUrl;
    // Null before the first picture, after a blank URL and after a failed load; otherwise the old
    // picture stays on show.
    if (m_image.isNull())
        display(Showing::Loading);
    // The requested URL is captured by value to recognise late replies: after a switch from A to
    // B, the reply for A finds m_url at B and is dropped.
    NetworkImageCache::shared().loadFor(this, QUrl(m_url), [this, requested = m_url](const QImage& image) {
        if (requested != m_url)
            return;
        m_image = image;
        display(image.isNull() ? Showing::Loading : Showing::Image);
    });
}

const QImage& ImageBuilder::picture() const
{
    // Static, because the function returns a reference and the empty image must outlive the call.
    static const QImage none;
    if (m_showing == Showing::Image)
        return m_image;
    return standIn() ? none : m_logo;
}

void ImageBuilder::display(Showing showing)
{
    // Stored first, since standIn(), picture() and sizeHint() below all depend on it.
    m_showing = showing;
    QWidget* shown = standIn();
    for (QWidget* part : {m_placeholder.data(), m_loadingView.data()}) {
        // The child about to be shown is left alone, so one that serves two states in a row is not
        // hidden in between.
        if (part && part != shown)
            part->hide();
    }
    if (shown) {
        shown->setGeometry(rect());
        shown->show();
    }
    // What is shown may have another size. If the box changes with it, resizeEvent() places the
    // child again.
    applyBoxSize();
    update();
}

// Null means that the box paints a picture itself: the server's, or the logo when the caller gave
// no widget for the state.
QWidget* ImageBuilder::standIn() const
{
    switch (m_showing) {
    case Showing::Image:
        return nullptr;
    case Showing::Loading:
        return m_loadingView ? m_loadingView.data() : m_placeholder.data();
    case Showing::Placeholder:
        return m_placeholder.data();
    }
    return nullptr;
}

QSizeF ImageBuilder::contentSize() const
{
    if (const QWidget* shown = standIn())
        return shown->sizeHint();
    return picture().size();
}

QSize ImageBuilder::sizeHint() const
{
    const std::optional<double>& width = m_properties.width;
    const std::optional<double>& height = m_properties.height;
    const QSizeF content = contentSize();
    if (width && height)
        return {pixels(*width), pixels(*height)};
    // A width of 160 at ratio 1.6 gives a height of 100, and a height of 100 gives a width of 160.
    // A ratio of zero or below is ignored, and the content decides as if none were set.
    if (const std::optional<double>& ratio = m_properties.aspectRatio; ratio && *ratio > 0) {
        if (width)
            return {pixels(*width), pixels(*width / *ratio)};
        if (height)
            return {pixels(*height * *ratio), pixels(*height)};
        return {pixels(content.width()), pixels(content.width() / *ratio)};
    }
    // The missing side keeps the content's proportions: width 120 over content of 300 by 200 gives
    // 120 * 200 / 300 = 80. Content without a positive width, such as a null picture, gives 0
    // instead of a division by zero.
    if (width)
        return {pixels(*width), content.width() > 0 ? pixels(*width * content.height() / content.width()) : 0};
    if (height)
        return {content.height() > 0 ? pixels(*height * content.width() / content.height()) : 0, pixels(*height)};
    return content.toSize();
}

bool ImageBuilder::hasHeightForWidth() const
{
    return m_properties.aspectRatio && *m_properties.aspectRatio > 0 && !m_properties.width && !m_properties.height;
}

int ImageBuilder::heightForWidth(int width) const
{
    return hasHeightForWidth() ? pixels(width / *m_properties.aspectRatio) : QWidget::heightForWidth(width);
}

void ImageBuilder::applyBoxSize()
{
    // A given side is fixed, and so is the other, by the ratio or by what is
    // shown. A ratio box given neither side follows the width it gets.
    if (m_properties.width || m_properties.height)
        setFixedSize(sizeHint());
    updateGeometry();
}

void ImageBuilder::paintEvent(QPaintEvent*)
{
    const QImage& shown = picture();
    // picture() is null whenever a child stands in, so nothing is painted beneath it.
    if (shown.isNull() || size().isEmpty())
        return;
    const BoxFit fit = m_showing == Showing::Image ? m_properties.fit : m_properties.placeholderFit;
    QPainter(this).drawPixmap(0, 0, fittedPicture(shown, fit, size(), m_properties.radius, devicePixelRatioF()));
}

void ImageBuilder::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (QWidget* shown = standIn())
        shown->setGeometry(rect());
    // A child widget paints itself, outside the clipping that pictures get, so a mask cuts its
    // corners. It depends on the size and is rebuilt at each resize, even while the placeholder is
    // hidden.
    if (m_placeholder && m_properties.radius > 0)
        m_placeholder->setMask(QRegion(roundedBox(rect(), m_properties.radius).toFillPolygon().toPolygon()));
}

PaintedPicture::PaintedPicture(QWidget* owner, const QString& imageUrl) : m_logo(appLogoImage())
{
    if (UIHelper::isStringNOE(imageUrl) || reviewHidesImages())
        return;
    // The callback holds plain pointers to this object and to `owner`, so both must still exist
    // when the reply arrives. This is also why the class can be neither copied nor moved.
    NetworkImageCache::shared().loadFor(owner, QUrl(imageUrl), [this, owner](const QImage& image) {
        m_image = image;
        owner->update();
    });
}

void PaintedPicture::paint(QPainter& painter, const QRect& box, double radius) const
{
    const bool loaded = !m_image.isNull();
    const QImage& shown = loaded ? m_image : m_logo;
    if (shown.isNull() || box.isEmpty())
        return;
    // The ratio comes from the device being painted on, as this class has no widget of its own to
    // ask.
    painter.drawPixmap(box.topLeft(), fittedPicture(shown, loaded ? BoxFit::Cover : BoxFit::Contain, box.size(), radius,
                                                    painter.device()->devicePixelRatioF()));
}
