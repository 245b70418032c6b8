#include "app/ui/class_cards/live_upcoming_card.h"

#include "app/models/courses/course_text.h"
#include "app/ui/card_box_paint.h"
#include "app/ui/class_cards/class_card_parts.h"
#include "app/ui/material_icon_view.h"
#include "toolkit/media/theme.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>

#include <algorithm>

namespace parts = class_card_parts;

namespace {

constexpr MaterialIcon kLockIcon{0xE897};
constexpr quint32 kLockGrey = 0xFF9E9E9E;
constexpr quint32 kWhenRed = 0xFFF44336;
constexpr quint32 kBoxEdge = 0xFFE0E0E0;
constexpr double kBoxRadius = 8;
constexpr double kPictureRadius = 6;
constexpr int kPadding = 8;
constexpr int kPictureWidth = 120;
constexpr int kPictureHeight = 68;
constexpr int kPictureGap = 10;
constexpr int kLineGap = 6;
constexpr int kLockSize = 24;
constexpr double kTitleSize = 15;
constexpr auto kTitleWeight = QFont::Bold;

} // namespace

LiveUpcomingCard::LiveUpcomingCard(const CourseLiveData& liveClass, bool isLive, QWidget* parent)
    : LiveClassCard(liveClass, isLive, parent),
      m_title(courseText(liveClass.title), 2, tk::themeFont(this, kTitleSize, kTitleWeight)),
      m_when(isLive ? QString() : QStringLiteral("Live at ") + courseText(liveClass.dateAndTime)),
      m_picture(this, parts::liveCardPicture(liveClass))
{
    setObjectName(QStringLiteral("LiveUpcomingCard"));
    // The card's own font is the when-line's, so a change of text scale
    // comes to the card as a font change. Its buttons take their fonts from
    // it where theirs leave something open, as they did from a card of the
    // app's font: the when-line's font has the same weight.
    tk::setThemeFont(this, parts::kClassTextSize);
    // Taller than its parts where a column has room to spare, as a card
    // whose text column ends in a stretch is.
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    if (isLive) {
        m_actions = new QWidget(this);
        auto* row = new QHBoxLayout(m_actions);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(kLineGap);
        row->addWidget(parts::watchButton(QStringLiteral("Watch "), [this] { watch(); }));
        if (m_pdfs.any())
            row->addWidget(parts::viewPdfIcon([this] { viewPdf(); }));
        row->addStretch();
    }
    if (m_locked) {
        m_lock = new MaterialIconView(kLockIcon, kLockSize, QColor::fromRgba(kLockGrey), this);
        m_lock->setObjectName(QStringLiteral("classLock"));
    }
}

QStringList LiveUpcomingCard::texts() const
{
    QStringList shown{m_title.text()};
    if (!m_when.isEmpty())
        shown.append(m_when);
    return shown;
}

int LiveUpcomingCard::secondHeight() const
{
    if (m_actions)
        return m_actions->sizeHint().height();
    // Measuring the line shapes its text, and a list asks for the card's
    // height many times.
    if (m_whenHeight < 0)
        m_whenHeight = parts::clockLineHeight(font(), m_when);
    return m_whenHeight;
}

LiveUpcomingCard::Parts LiveUpcomingCard::partsAt(int width) const
{
    const QMargins margins = contentsMargins();
    const int left = margins.left() + kPadding;
    const int top = margins.top() + kPadding;
    const int textLeft = left + kPictureWidth + kPictureGap;
    const int textWidth = std::max(0, width - margins.right() - kPadding - textLeft);
    Parts parts;
    parts.picture = QRect(left, top, kPictureWidth, kPictureHeight);
    parts.title = QRect(textLeft, top, textWidth, m_title.heightAt(textWidth));
    parts.second = QRect(textLeft, parts.title.bottom() + 1 + kLineGap, textWidth, secondHeight());
    const int column = parts.second.bottom() + 1 - top;
    parts.height = top + std::max(kPictureHeight, column) + kPadding + margins.bottom();
    return parts;
}

int LiveUpcomingCard::heightForWidth(int width) const
{
    return partsAt(width).height;
}

QSize LiveUpcomingCard::sizeHint() const
{
    const QMargins margins = contentsMargins();
    const int second = m_actions ? m_actions->sizeHint().width() : 0;
    const int width = margins.left() + margins.right() + 2 * kPadding + kPictureWidth + kPictureGap +
                      std::max(m_title.naturalWidth(), second);
    return {width, heightForWidth(width)};
}

QSize LiveUpcomingCard::minimumSizeHint() const
{
    const QMargins margins = contentsMargins();
    const int width = margins.left() + margins.right() + 2 * kPadding + kPictureWidth + kPictureGap;
    return {width, heightForWidth(width)};
}

void LiveUpcomingCard::placeChildren()
{
    const Parts parts = partsAt(width());
    if (m_actions)
        m_actions->setGeometry(parts.second);
    if (m_lock) {
        const QSize size = m_lock->sizeHint();
        const QPoint inset((kPictureWidth - size.width()) / 2, (kPictureHeight - size.height()) / 2);
        m_lock->setGeometry(QRect(parts.picture.topLeft() + inset, size));
    }
}

void LiveUpcomingCard::resizeEvent(QResizeEvent* event)
{
    LiveClassCard::resizeEvent(event);
    placeChildren();
}

void LiveUpcomingCard::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange) {
        m_title.setFont(tk::themeFont(this, kTitleSize, kTitleWeight));
        m_whenHeight = -1;
        updateGeometry();
        placeChildren();
    }
    LiveClassCard::changeEvent(event);
}

void LiveUpcomingCard::paintEvent(QPaintEvent*)
{
    paintCardBox(this, kBoxRadius, QColor::fromRgba(kBoxEdge));
    const Parts parts = partsAt(width());
    QPainter painter(this);
    m_picture.paint(painter, parts.picture, kPictureRadius);
    painter.setPen(palette().color(QPalette::WindowText));
    m_title.draw(painter, parts.title);
    if (!m_when.isEmpty())
        parts::paintClockLine(painter, parts.second, m_when, font(), kWhenRed);
}
