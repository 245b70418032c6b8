#include "app/screens/chat_screen/chat_message_view.h"

#include "app/helpers/chat_times.h"
#include "app/helpers/scroll_animation.h"
#include "app/ui/chat_bubbles/chat_bubble_selector.h"
#include "app/ui/chat_date_separator.h"
#include "app/ui/grouped_list.h"
#include "app/ui/load_failed_view.h"
#include "app/ui/loading.h"
#include "toolkit/async/uncaught_error.h"
#include "toolkit/time/clock.h"
#include "toolkit/widgets/child_slot.h"
#include "toolkit/widgets/post_frame_callback.h"

#include <QScrollBar>
#include <QVBoxLayout>

#include <chrono>

namespace {

using namespace std::chrono_literals;

constexpr auto kFollowDuration = 300ms;
constexpr auto kScrollToNewestDuration = 500ms;
constexpr auto kSettleDelay = 100ms;

} // namespace

ChatMessageView::ChatMessageView(Properties properties, QWidget* parent)
    : QWidget(parent), m_properties(std::move(properties))
{
    setObjectName(QStringLiteral("ChatMessageView"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    m_slot = new tk::ChildSlot;
    column->addWidget(m_slot);
    showLoading();
}

ChatMessageView::~ChatMessageView() = default;

void ChatMessageView::showLoading()
{
    m_slot->setChild(new Loading);
}

void ChatMessageView::showLoadFailed(const QString& reason, std::function<void()> retry)
{
    m_slot->setChild(new LoadFailedView(reason, [this, retry = std::move(retry)] {
        showLoading();
        retry();
    }));
}

QStringList ChatMessageView::dayKeys(qsizetype from, qsizetype to) const
{
    const QList<ChatData>& messages = m_properties.messages();
    QStringList keys;
    for (qsizetype i = from; i < to; ++i)
        keys.append(ChatTimes::dayKey(messages.at(i).postedAt));
    return keys;
}

void ChatMessageView::showMessages()
{
    const QList<ChatData>& messages = m_properties.messages();
    m_shown = messages.size();
    m_newestShown = messages.isEmpty() ? std::nullopt : std::optional(messages.constLast());
    auto* list = new GroupedList(
        dayKeys(0, m_shown), ChatTimes::dayOrder,
        [this](qsizetype item) -> QWidget* {
            return new ChatBubbleSelector({.chat = m_properties.messages().at(item),
                                           .isGroupChat = m_properties.isGroupChat,
                                           .currentUserId = m_properties.currentUserId});
        },
        [](const QString& key) { return chatDateSeparator(key); });
    list->setBackground(Qt::transparent);
    list->alignRowsToEnd();
    m_list = list;
    m_slot->setChild(list);
    connect(list->verticalScrollBar(), &QScrollBar::valueChanged, this,
            [this](int value) { tk::guarded([&] { onScrolled(value); }); });
    list->scrollToEnd();
    m_lastScrollValue = list->verticalScrollBar()->value();
}

void ChatMessageView::showOlderMessages(qsizetype count)
{
    if (!m_list)
        return;
    m_list->prependItems(dayKeys(0, count));
    m_shown += count;
}

void ChatMessageView::showNewMessages(qsizetype count)
{
    const QList<ChatData>& messages = m_properties.messages();
    const int fromNewest = distanceFromNewest();
    // A live message dated before the newest one shown (a copied broadcast)
    // lands among them: the list is made anew around the place it shows.
    const bool atTheEnd =
        m_list && m_shown + count == messages.size() && (!m_newestShown || messages.at(m_shown - 1) == *m_newestShown);
    if (!atTheEnd) {
        showMessages();
        if (QScrollBar* bar = scrollBar())
            bar->setValue(bar->maximum() - fromNewest);
    } else {
        m_list->appendItems(dayKeys(m_shown, messages.size()));
        m_shown = messages.size();
        m_newestShown = messages.constLast();
    }
    followNewest(fromNewest);
}

void ChatMessageView::scrollToNewest()
{
    glideToNewest(kScrollToNewestDuration, UIHelper::ScrollCurve::easeInOut);
}

void ChatMessageView::glideToNewest(std::chrono::milliseconds duration, UIHelper::ScrollCurve curve)
{
    QScrollBar* bar = scrollBar();
    if (!bar)
        return;
    const int target = bar->maximum();
    UIHelper::animateScroll(bar, target, duration, curve);
    // Rows made on the way (a picture, a voice note) lengthen the list after
    // the glide set out; a list left where the glide put it goes on to the
    // new end.
    m_settle = tk::singleShot(duration + kSettleDelay, [this, target] {
        if (QScrollBar* shown = scrollBar(); shown && shown->value() == target && target < shown->maximum())
            shown->setValue(shown->maximum());
    });
}

QScrollBar* ChatMessageView::scrollBar() const
{
    return m_list ? m_list->verticalScrollBar() : nullptr;
}

int ChatMessageView::distanceFromNewest() const
{
    const QScrollBar* bar = scrollBar();
    return bar ? bar->maximum() - bar->value() : 0;
}

void ChatMessageView::followNewest(int fromNewest)
{
    if (fromNewest > kFollowDistance)
        return;
    // After the next frame, when the new rows are laid out.
    tk::addPostFrameCallback(this, [self = QPointer(this)] {
        if (self)
            self->glideToNewest(kFollowDuration, UIHelper::ScrollCurve::easeOut);
    });
}

void ChatMessageView::onScrolled(int value)
{
    // Only a move back in time asks: a glide to the newest end, which a
    // short room makes entirely near its oldest end, would otherwise ask for
    // the empty older page on every frame.
    const bool towardsOldest = value < m_lastScrollValue;
    m_lastScrollValue = value;
    if (m_properties.loadMore && towardsOldest && value - scrollBar()->minimum() <= m_properties.loadMoreDistance)
        m_properties.loadMore();
}
