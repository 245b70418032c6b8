#include "app/ui/test_card_figures.h"

#include "app/helpers/asset_helper.h"
#include "app/ui/picture_or_icon.h"
#include "toolkit/media/theme.h"

#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHash>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

const QColor kCaptionColor{0x75, 0x75, 0x75};
constexpr int kIconSide = 24;
constexpr double kValueSize = 14;
constexpr double kCaptionSize = 12;
// Between the icon and the texts, above or beside them.
constexpr int kStackedGap = 2;
constexpr int kBesideGap = 6;
// The least room between two figures.
constexpr int kFigureGap = 6;

// Each picture is read and scaled once for all the cards.
QPixmap figureIcon(const QString& asset)
{
    static QHash<QString, QPixmap> icons;
    auto found = icons.find(asset);
    if (found == icons.end()) {
        const qreal ratio = qApp->devicePixelRatio();
        QPixmap picture = pictureOrIconPixmap(AssetHelper::commonImage(asset), kIconSide, kListInfoIconColor, ratio);
        if (!picture.isNull()) {
            const int side = int(std::lround(kIconSide * ratio));
            picture = picture.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            picture.setDevicePixelRatio(ratio);
        }
        found = icons.insert(asset, picture);
    }
    return *found;
}

} // namespace

TestCardFigures::TestCardFigures(const std::array<Figure, 3>& figures, test_card::FigureLayout layout, QWidget* parent)
    : QWidget(parent), m_layout(layout)
{
    std::transform(figures.begin(), figures.end(), m_figures.begin(), [](const Figure& figure) {
        return Shown{.icon = figureIcon(figure.asset), .value = figure.value, .caption = figure.caption};
    });
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // A font that changes here measures the captions through changeEvent.
    const QFont before = font();
    tk::setThemeFont(this, kValueSize, QFont::DemiBold);
    if (font() == before)
        measure();
}

QStringList TestCardFigures::texts() const
{
    QStringList texts;
    for (const Shown& figure : m_figures)
        texts << figure.value << figure.caption;
    return texts;
}

void TestCardFigures::measure()
{
    m_captionFont = tk::themeFont(this, kCaptionSize);
    std::transform(m_figures.begin(), m_figures.end(), m_sizes.begin(),
                   [this](const Shown& figure) { return figureSize(figure); });
}

QSize TestCardFigures::figureSize(const Shown& figure) const
{
    const QFontMetrics value(font());
    const QFontMetrics caption(m_captionFont);
    const int textWidth = std::max(value.horizontalAdvance(figure.value), caption.horizontalAdvance(figure.caption));
    const int textHeight = value.height() + caption.height();
    if (m_layout == test_card::FigureLayout::stacked)
        return {std::max(kIconSide, textWidth), kIconSide + 2 * kStackedGap + textHeight};
    return {kIconSide + kBesideGap + textWidth, std::max(kIconSide, textHeight)};
}

QSize TestCardFigures::sizeHint() const
{
    int width = 2 * kFigureGap;
    int height = 0;
    for (const QSize& size : m_sizes) {
        width += size.width();
        height = std::max(height, size.height());
    }
    return {width, height};
}

QSize TestCardFigures::minimumSizeHint() const
{
    return sizeHint();
}

void TestCardFigures::changeEvent(QEvent* event)
{
    // A new text scale gives the row a new font: the captions follow it.
    if (event->type() == QEvent::FontChange) {
        measure();
        updateGeometry();
    }
    QWidget::changeEvent(event);
}

void TestCardFigures::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const auto& [first, middle, last] = m_sizes;
    const int middleStart = first.width() + (width() - first.width() - middle.width() - last.width()) / 2;
    paintFigure(painter, m_figures[0], QRect(QPoint(0, 0), first));
    paintFigure(painter, m_figures[1], QRect(QPoint(std::max(middleStart, first.width() + kFigureGap), 0), middle));
    paintFigure(painter, m_figures[2], QRect(QPoint(width() - last.width(), 0), last));
}

void TestCardFigures::paintFigure(QPainter& painter, const Shown& figure, const QRect& room) const
{
    const QFontMetrics value(font());
    const QFontMetrics caption(m_captionFont);
    QRect icon(0, 0, kIconSide, kIconSide);
    QRect valueLine(0, 0, room.width(), value.height());
    QRect captionLine(0, 0, room.width(), caption.height());
    Qt::Alignment textAlignment = Qt::AlignHCenter;
    if (m_layout == test_card::FigureLayout::stacked) {
        icon.moveTopLeft({room.left() + (room.width() - kIconSide) / 2, room.top()});
        valueLine.moveTopLeft({room.left(), icon.bottom() + 1 + kStackedGap});
    } else {
        const int textLeft = room.left() + kIconSide + kBesideGap;
        icon.moveTopLeft({room.left(), room.top() + (room.height() - kIconSide) / 2});
        valueLine.setWidth(room.right() + 1 - textLeft);
        captionLine.setWidth(valueLine.width());
        valueLine.moveTopLeft({textLeft, room.top() + (room.height() - value.height() - caption.height()) / 2});
        textAlignment = Qt::AlignLeft;
    }
    captionLine.moveTopLeft(
        {valueLine.left(), valueLine.bottom() + 1 + (m_layout == test_card::FigureLayout::stacked ? kStackedGap : 0)});
    if (!figure.icon.isNull())
        painter.drawPixmap(icon, figure.icon);
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(valueLine, int(textAlignment | Qt::AlignVCenter), figure.value);
    painter.setFont(m_captionFont);
    painter.setPen(kCaptionColor);
    painter.drawText(captionLine, int(textAlignment | Qt::AlignVCenter), figure.caption);
}
