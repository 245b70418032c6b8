#include "app/screens/test_maker/test_maker_card.h"

#include "app/ui/card_box_paint.h"
#include "app/ui/material_icon_view.h"
#include "toolkit/async/uncaught_error.h"
#include "toolkit/media/theme.h"
#include "toolkit/widgets/cached_drawing.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QStyle>
#include <QStyleOptionButton>
#include <QToolButton>
#include <functional>

namespace {

constexpr int kCardImageSide = 44;
constexpr double kCardImageRadius = 6;
constexpr int kCardPadding = 10;
constexpr int kListSideMargin = 16;
constexpr int kCardGap = 12;
constexpr int kControlSide = 36;
constexpr double kCardRadius = 10;
constexpr double kCardTitleSize = 15;
constexpr MaterialIcon kRemoveCircleIcon{0xE15C};
const QColor kChosenBorder(0xFF1E88E5);
const QColor kCardBorder(0xFFE0E0E0);
const QColor kCardTitle(0xFF212121);
const QColor kRemoveColor(0xFFE53935);

// The parts every card of a list draws alike.
enum class CardPart { Box, ChosenBox, Ticked, Unticked };

// What `draw` paints into a transparent pixmap of `size`, drawn once per
// part: every card of a list has the same box and checkbox, and painting
// them per card and frame (stroking rounded edges, the style's checkbox) is
// what a long list would mostly spend its time on.
const QPixmap& cachedPicture(CardPart part, QSize size, qreal ratio, const std::function<void(QPainter&)>& draw)
{
    static tk::DrawnPictures<int> drawn;
    return drawn.picture({int(part)}, size, ratio, draw);
}

void drawCardBox(QPainter& painter, QSize size, bool highlighted)
{
    const double inset = highlighted ? 1 : 0.5;
    QPainterPath box;
    box.addRoundedRect(QRectF(QPointF(), QSizeF(size)).adjusted(inset, inset, -inset, -inset), kCardRadius,
                       kCardRadius);
    painter.fillPath(box, Qt::white);
    painter.setPen(QPen(highlighted ? kChosenBorder : kCardBorder, highlighted ? 2 : 1));
    painter.drawPath(box);
}

} // namespace

TestMakerCardView::TestMakerCardView(Properties properties, QWidget* parent)
    : QWidget(parent),
      m_title(std::move(properties.title)),
      m_inSheet(properties.inSheet),
      m_onSelected(std::move(properties.onSelected)),
      m_picture(this, properties.imageUrl)
{
    setObjectName(QStringLiteral("TestMakerCard"));
    setAccessibleName(m_title);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    tk::setThemeFont(this, kCardTitleSize, QFont::Medium);
    m_shownTitle.setTextFormat(Qt::PlainText);
    if (!m_inSheet)
        return;
    auto* remove = new QToolButton(this);
    remove->setObjectName(QStringLiteral("testMakerRemove"));
    remove->setAccessibleName(QStringLiteral("remove"));
    remove->setAutoRaise(true);
    remove->setFixedSize(kControlSide, kControlSide);
    auto* icon = new MaterialIconView(kRemoveCircleIcon, 26, kRemoveColor, remove);
    icon->move(5, 5);
    connect(remove, &QToolButton::clicked, this, [this] { tk::guarded(m_onSelected); });
    m_remove = remove;
}

QSize TestMakerCardView::sizeHint() const
{
    return {200, kCardImageSide + 2 * (kCardPadding + kOuterMargin)};
}

QRect TestMakerCardView::boxRect() const
{
    // The sheet's column keeps its own sides clear.
    const int side = m_inSheet ? 0 : kListSideMargin;
    return rect().adjusted(side, kOuterMargin, -side, -kOuterMargin);
}

// The control's square at the end of the box, the checkbox centred in it.
QRect TestMakerCardView::checkboxRect() const
{
    if (m_inSheet)
        return {};
    const QRect box = boxRect();
    return {box.right() - 8 - kControlSide, box.center().y() - kControlSide / 2, kControlSide, kControlSide};
}

QRect TestMakerCardView::imageRect() const
{
    const QRect box = boxRect();
    return {box.left() + kCardPadding, box.center().y() - kCardImageSide / 2, kCardImageSide, kCardImageSide};
}

QRect TestMakerCardView::titleRect() const
{
    const QRect box = boxRect();
    const int left = box.left() + kCardPadding + kCardImageSide + kCardGap;
    const int right = box.right() - 8 - kControlSide - kCardGap;
    return {left, box.top(), std::max(0, right - left), box.height()};
}

void TestMakerCardView::resizeEvent(QResizeEvent*)
{
    if (m_remove) {
        const QRect box = boxRect();
        m_remove->move(box.right() - 8 - kControlSide, box.center().y() - kControlSide / 2);
    }
}

void TestMakerCardView::mousePressEvent(QMouseEvent* event)
{
    m_checkPressed = event->button() == Qt::LeftButton && checkboxRect().contains(event->position().toPoint());
    event->accept();
}

void TestMakerCardView::mouseReleaseEvent(QMouseEvent* event)
{
    const bool tapped = m_checkPressed && checkboxRect().contains(event->position().toPoint());
    m_checkPressed = false;
    event->accept();
    if (tapped)
        tk::guarded(m_onSelected);
}

void TestMakerCardView::showSelected(bool selected)
{
    if (m_selected == selected)
        return;
    m_selected = selected;
    update();
}

void TestMakerCardView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const qreal ratio = devicePixelRatioF();
    const QRect box = boxRect();
    const bool highlighted = m_selected && !m_inSheet;
    drawCardPicture(painter, box.topLeft(),
                    cachedPicture(highlighted ? CardPart::ChosenBox : CardPart::Box, box.size(), ratio,
                                  [&](QPainter& on) { drawCardBox(on, box.size(), highlighted); }),
                    kCardRadius);
    m_picture.paint(painter, imageRect(), kCardImageRadius);
    const QRect title = titleRect();
    if (m_titleWidth != title.width()) {
        m_titleWidth = title.width();
        // Laid out whole first: a title that fits, as most do, is shaped
        // once rather than measured for the cut and shaped again.
        m_shownTitle.setText(m_title);
        m_shownTitle.prepare(QTransform(), font());
        if (m_shownTitle.size().width() > title.width()) {
            m_shownTitle.setText(fontMetrics().elidedText(m_title, Qt::ElideRight, title.width()));
            m_shownTitle.prepare(QTransform(), font());
        }
    }
    painter.setPen(kCardTitle);
    painter.setFont(font());
    const QSizeF size = m_shownTitle.size();
    painter.drawStaticText(QPointF(title.left(), title.top() + (title.height() - size.height()) / 2), m_shownTitle);
    if (m_inSheet)
        return;
    QStyleOptionButton check;
    check.initFrom(this);
    check.state |= m_selected ? QStyle::State_On : QStyle::State_Off;
    const QSize indicator(style()->pixelMetric(QStyle::PM_IndicatorWidth, &check, this),
                          style()->pixelMetric(QStyle::PM_IndicatorHeight, &check, this));
    check.rect = QRect(QPoint(), indicator);
    const QPoint at = checkboxRect().center() - QPoint(indicator.width() / 2, indicator.height() / 2);
    painter.drawPixmap(
        at, cachedPicture(m_selected ? CardPart::Ticked : CardPart::Unticked, indicator, ratio, [&](QPainter& on) {
            style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &check, &on, this);
        }));
}
