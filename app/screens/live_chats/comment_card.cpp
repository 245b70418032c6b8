#include "app/screens/live_chats/comment_card.h"

#include "app/config/style/material_icon.h"
#include "app/helpers/text_linkifier.h"
#include "app/helpers/ui_helper_text.h"
#include "app/screens/live_chats/live_chat_messages.h"
#include "app/ui/linked_text.h"
#include "app/ui/material_icon_font.h"
#include "app/ui/prepared_line.h"
#include "app/ui/read_more_text.h"
#include "toolkit/date/date_format.h"
#include "toolkit/media/theme.h"

#include <QDateTime>
#include <QEvent>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace {

constexpr int kSideMargin = 15;
constexpr int kPinnedSideMargin = 8;
constexpr int kVerticalMargin = 4;
constexpr int kPadding = 10;
constexpr int kRadius = 8;
constexpr int kAvatar = 24;
constexpr int kPin = 16;
constexpr int kGap = 8;
constexpr int kLineGap = 6;
constexpr int kTextLines = 5;
constexpr double kNameSize = 13;
constexpr double kTextSize = 13;
constexpr double kTimeSize = 10;
constexpr MaterialIcon kPushPin{0xF10D};

const QColor kAdminBackground(0xE8, 0xF5, 0xE9);
const QColor kPlayerBackground(0x42, 0x42, 0x42);
const QColor kLinkColour(0x21, 0x96, 0xF3);
const QColor kTimeColour(0x75, 0x75, 0x75);
const QColor kPlayerTimeColour(0xE0, 0xE0, 0xE0);

QString postedTime(const LiveCommentModel& message)
{
    const std::optional<qint64> ms = live_chat::postedAtMs(message);
    if (!ms)
        return {};
    static const tk::DateFormat format(QStringLiteral("hh:mm a"));
    return format.format(QDateTime::fromMSecsSinceEpoch(*ms));
}

} // namespace

CommentCard::CommentCard(LiveCommentModel message, bool pinned, bool onPlayer, QWidget* parent)
    : QWidget(parent),
      m_message(std::move(message)),
      m_pinned(pinned),
      m_onPlayer(onPlayer),
      m_name(UIHelper::capitalizeEachWord(isAdmin() ? QStringLiteral("Admin") : m_message.userName)),
      m_initial(UIHelper::getNameFirsrLater(m_name)),
      m_time(postedTime(m_message))
{
    setObjectName(QStringLiteral("CommentCard"));
    const TextStyle textStyle{.color = m_onPlayer ? tk::Color(0xFFFFFFFF) : tk::Color(0xFF212121),
                              .fontSize = kTextSize};
    if (isAdmin())
        m_text = linkedText(TextLinkifier::linkified(m_message.userComment), textStyle, true);
    else
        m_text = new ReadMoreText(m_message.userComment, textStyle, kTextLines, kLinkColour);
    m_text->setParent(this);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    updateFonts();
}

bool CommentCard::isAdmin() const
{
    return m_message.userId == live_chat::kAdminUserId;
}

int CommentCard::sideMargin() const
{
    return m_pinned ? kPinnedSideMargin : kSideMargin;
}

void CommentCard::updateFonts()
{
    m_nameFont = tk::themeFont(this, kNameSize, QFont::Bold);
    m_initialFont = tk::themeFont(this, kNameSize, QFont::Bold);
    m_timeFont = tk::themeFont(this, kTimeSize);
    m_shownInitial = preparedLine(m_initial, m_initialFont);
    m_shownTime = preparedLine(m_time, m_timeFont);
    m_shownNameWidth = -1;
    m_painted.forget();
}

int CommentCard::headerHeight() const
{
    return std::max(kAvatar, QFontMetrics(m_nameFont).lineSpacing());
}

int CommentCard::textWidthAt(int width) const
{
    const int timeWidth = m_time.isEmpty() ? 0 : QFontMetrics(m_timeFont).horizontalAdvance(m_time) + kGap;
    return std::max(1, width - 2 * (sideMargin() + kPadding) - timeWidth);
}

QRect CommentCard::boxAt(int width, int height) const
{
    return {sideMargin(), kVerticalMargin, std::max(0, width - 2 * sideMargin()), height - 2 * kVerticalMargin};
}

int CommentCard::heightForWidth(int width) const
{
    const int text = std::max(m_text->heightForWidth(textWidthAt(width)), QFontMetrics(m_timeFont).lineSpacing());
    return 2 * (kVerticalMargin + kPadding) + headerHeight() + kLineGap + text;
}

QSize CommentCard::sizeHint() const
{
    const int width = this->width() > 0 ? this->width() : 360;
    return {width, heightForWidth(width)};
}

bool CommentCard::event(QEvent* event)
{
    // The text asks for another height (opened or closed "read more").
    if (event->type() == QEvent::LayoutRequest) {
        updateGeometry();
        placeText();
    }
    return QWidget::event(event);
}

void CommentCard::resizeEvent(QResizeEvent*)
{
    placeText();
}

void CommentCard::placeText()
{
    const QRect box = boxAt(width(), height());
    const int textWidth = textWidthAt(width());
    m_text->setGeometry(box.left() + kPadding, box.top() + kPadding + headerHeight() + kLineGap, textWidth,
                        m_text->heightForWidth(textWidth));
}

void CommentCard::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::ParentChange) {
        updateFonts();
        updateGeometry();
    }
    if (event->type() == QEvent::PaletteChange)
        m_painted.forget();
    QWidget::changeEvent(event);
}

void CommentCard::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    m_painted.paint(painter, *this, [this](QPainter& onPicture) { paintCard(onPicture); });
}

void CommentCard::paintCard(QPainter& painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect box = boxAt(width(), height());
    QColor background = isAdmin() ? kAdminBackground : (m_onPlayer ? kPlayerBackground : QColor(Qt::white));
    if (m_onPlayer)
        background.setAlphaF(0.5);
    painter.setPen(Qt::NoPen);
    painter.setBrush(background);
    painter.drawRoundedRect(box, kRadius, kRadius);

    int left = box.left() + kPadding;
    const int top = box.top() + kPadding;
    const QColor ink = m_onPlayer ? QColor(Qt::white) : QColor(Qt::black);
    if (m_pinned) {
        drawMaterialIcon(painter, QRectF(left, top + (headerHeight() - kPin) / 2.0, kPin, kPin), kPushPin, ink);
        left += kPin + kGap / 2;
    }
    const QRect avatar(left, top + (headerHeight() - kAvatar) / 2, kAvatar, kAvatar);
    painter.setBrush(Qt::black);
    painter.drawEllipse(avatar);
    painter.setPen(Qt::white);
    painter.setFont(m_initialFont);
    drawPreparedLine(painter, avatar, Qt::AlignCenter, m_shownInitial);

    const QRect name(avatar.right() + 1 + kGap, top, std::max(0, box.right() - kPadding - avatar.right() - kGap),
                     headerHeight());
    if (name.width() != m_shownNameWidth) {
        m_shownName =
            preparedLine(QFontMetrics(m_nameFont).elidedText(m_name, Qt::ElideRight, name.width()), m_nameFont);
        m_shownNameWidth = name.width();
    }
    painter.setPen(ink);
    painter.setFont(m_nameFont);
    drawPreparedLine(painter, name, Qt::AlignLeft | Qt::AlignVCenter, m_shownName);

    if (m_time.isEmpty())
        return;
    painter.setPen(m_onPlayer ? kPlayerTimeColour : kTimeColour);
    painter.setFont(m_timeFont);
    const int timeHeight = QFontMetrics(m_timeFont).lineSpacing();
    drawPreparedLine(painter,
                     QRect(box.left(), box.bottom() + 1 - kPadding - timeHeight, box.width() - kPadding, timeHeight),
                     Qt::AlignRight | Qt::AlignVCenter, m_shownTime);
}
