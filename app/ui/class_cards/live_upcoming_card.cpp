#include "app/ui/class_cards/live_upcoming_card.h"

#include "app/models/courses/course_text.h"
#include "app/ui/card_box_paint.h"
#include "app/ui/class_cards/class_card_parts.h"
#include "toolkit/media/theme.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>

#include <algorithm>

namespace parts = class_card_parts;

namespace {

constexpr quint32 kWhenRed = 0xFFF44336;
constexpr auto kTitleWeight = QFont::Bold;

} // namespace

LiveUpcomingCard::LiveUpcomingCard(const CourseLiveData& liveClass, bool isLive, QWidget* parent)
    : LiveClassCard(liveClass, isLive, parent),
      m_title(courseText(liveClass.title), 2, tk::themeFont(this, parts::kTitleSize, kTitleWeight)),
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
        row->setSpacing(parts::kLineGap);
        row->addWidget(parts::watchButton(QStringLiteral("Watch "), [this] { watch(); }));
        if (m_pdfs.any())
            row->addWidget(parts::viewPdfIcon([this] { viewPdf(); }));
        row->addStretch();
    }
    if (m_locked)
        m_lock = parts::lockIcon(parts::kLockSize, this);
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
    const int left = margins.left() + parts::kCardPadding;
    const int top = margins.top() + parts::kCardPadding;
    const int textLeft = left + parts::kPictureWidth + parts::kPictureGap;
    const int textWidth = std::max(0, width - margins.right() - parts::kCardPadding - textLeft);
    Parts laid;
    laid.picture = QRect(left, top, parts::kPictureWidth, parts::kPictureHeight);
    laid.title = QRect(textLeft, top, textWidth, m_title.heightAt(textWidth));
    laid.second = QRect(textLeft, laid.title.bottom() + 1 + parts::kLineGap, textWidth, secondHeight());
    const int column = laid.second.bottom() + 1 - top;
    laid.height = top + std::max(parts::kPictureHeight, column) + parts::kCardPadding + margins.bottom();
    return laid;
}

int LiveUpcomingCard::heightForWidth(int width) const
{
    return partsAt(width).height;
}

int LiveUpcomingCard::widthBesideText() const
{
    const QMargins margins = contentsMargins();
    return margins.left() + margins.right() + 2 * parts::kCardPadding + parts::kPictureWidth + parts::kPictureGap;
}

QSize LiveUpcomingCard::sizeHint() const
{
    const int second = m_actions ? m_actions->sizeHint().width() : 0;
    const int width = widthBesideText() + std::max(m_title.naturalWidth(), second);
    return {width, heightForWidth(width)};
}

QSize LiveUpcomingCard::minimumSizeHint() const
{
    return {widthBesideText(), heightForWidth(widthBesideText())};
}

void LiveUpcomingCard::placeChildren()
{
    const Parts laid = partsAt(width());
    if (m_actions)
        m_actions->setGeometry(laid.second);
    if (m_lock) {
        const QSize size = m_lock->sizeHint();
        const QPoint inset((parts::kPictureWidth - size.width()) / 2, (parts::kPictureHeight - size.height()) / 2);
        m_lock->setGeometry(QRect(laid.picture.topLeft() + inset, size));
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
        m_title.setFont(tk::themeFont(this, parts::kTitleSize, kTitleWeight));
        m_whenHeight = -1;
        updateGeometry();
        // The font set as the card is made comes before any size: the first
        // resize places the children then.
        if (testAttribute(Qt::WA_Resized))
            placeChildren();
    }
    LiveClassCard::changeEvent(event);
}

void LiveUpcomingCard::paintEvent(QPaintEvent*)
{
    paintCardBox(this, parts::kCardRadius, QColor::fromRgba(parts::kCardEdge));
    const Parts laid = partsAt(width());
    QPainter painter(this);
    m_picture.paint(painter, laid.picture, parts::kPictureRadius);
    painter.setPen(palette().color(QPalette::WindowText));
    m_title.draw(painter, laid.title);
    if (!m_when.isEmpty())
        parts::paintClockLine(painter, laid.second, m_when, font(), kWhenRed);
}
