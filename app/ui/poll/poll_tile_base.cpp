#include "app/ui/poll/poll_tile_base.h"

#include "app/config/flavor_config.h"
#include "app/ui/material_icon_view.h"
#include "app/ui/poll/poll_share.h"
#include "toolkit/color/qcolor.h"
#include "toolkit/text/dart_text.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {

constexpr MaterialIcon kPollTileCheckIcon{0xE86C}; // check_circle
constexpr qreal kPollTileRadius = 8;
// Room above and below a squeezed tile's one line, inside its border.
constexpr int kPollTileLinePadding = 4;

} // namespace

namespace poll_colors {

QColor primary()
{
    return tk::toQColor(FlavorConfig::instance().primaryColor.value_or(tk::Color(0xFF2196F3)));
}

QColor primaryText()
{
    return tk::toQColor(FlavorConfig::instance().primaryTextColor.value_or(tk::Color(0xFF212121)));
}

} // namespace poll_colors

PollTileBase::PollTileBase(bool voted, bool selected, qint64 optionIndex, PollData poll, const QColor& textColor,
                           QWidget* parent)
    : QWidget(parent),
      m_voted(voted),
      m_selected(selected),
      m_optionIndex(optionIndex),
      m_poll(std::move(poll)),
      m_text(new QLabel(this)),
      m_check(new MaterialIconView(kPollTileCheckIcon, 18, textColor, this)),
      m_percent(new QLabel(this))
{
    setCursor(Qt::PointingHandCursor);
    const QString style = QStringLiteral("color: %1; font-weight: 600; font-size: 13px;").arg(textColor.name());
    // An option's text comes from the database: shown as written.
    m_text->setTextFormat(Qt::PlainText);
    m_text->setWordWrap(true);
    m_text->setStyleSheet(style);
    m_percent->setStyleSheet(style);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(10, 4, 10, 4);
    row->setSpacing(6);
    row->addWidget(m_text, 1);
    row->addWidget(m_check);
    row->addWidget(m_percent);
    showState();
}

QSize PollTileBase::minimumSizeHint() const
{
    const QMargins margins = layout()->contentsMargins();
    const int line = std::max(m_text->fontMetrics().lineSpacing(), m_check->sizeHint().height());
    return {QWidget::minimumSizeHint().width(), line + margins.top() + margins.bottom() + 2 * kPollTileLinePadding};
}

void PollTileBase::setState(bool voted, bool selected, PollData poll)
{
    m_voted = voted;
    m_selected = selected;
    m_poll = std::move(poll);
    showState();
}

void PollTileBase::showState()
{
    m_text->setText(optionText());
    m_check->setVisible(m_selected);
    const QString percent = percentText();
    m_percent->setText(percent);
    m_percent->setVisible(!percent.isEmpty());
    update();
}

double PollTileBase::barShare() const
{
    return m_voted ? pollShare(m_poll, m_optionIndex).value_or(0.0) : 0.0;
}

QString PollTileBase::optionText() const
{
    const tk::Json& options = m_poll.options;
    if (m_optionIndex < 0 || std::size_t(m_optionIndex) >= options.size())
        return {};
    const tk::Json& option = options[std::size_t(m_optionIndex)];
    return option.is_string() ? option.get<QString>() : tk::dartText(option);
}

QString PollTileBase::percentText() const
{
    return m_voted ? pollPercentText(m_poll, m_optionIndex).value_or(QString()) : QString();
}

void PollTileBase::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(1, 1, -1, -1);
    QPainterPath outline;
    outline.addRoundedRect(box, kPollTileRadius, kPollTileRadius);
    const Colors look = colors();
    painter.setClipPath(outline);
    const double share = barShare();
    if (share > 0 && look.bar.alpha() > 0) {
        QColor bar = look.bar;
        bar.setAlphaF(bar.alphaF() * 0.55);
        painter.fillRect(QRectF(box.left(), box.top(), box.width() * share, box.height()), bar);
    }
    painter.fillPath(outline, look.box);
    painter.setClipping(false);
    painter.setPen(QPen(look.border, 1.5));
    painter.drawPath(outline);
}

void PollTileBase::mousePressEvent(QMouseEvent* event)
{
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void PollTileBase::mouseReleaseEvent(QMouseEvent* event)
{
    const bool tap = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    if (tap)
        Q_EMIT tapped(m_optionIndex);
}
