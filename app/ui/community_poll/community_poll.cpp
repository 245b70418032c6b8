#include "app/ui/community_poll/community_poll.h"

#include "app/ui/community_poll/active_community_poll.h"
#include "app/ui/course_html_text.h"
#include "app/ui/material_icon_view.h"
#include "app/ui/tappable_card.h"
#include "app/ui/text_style_apply.h"
#include "platform/firebase/database/database_path.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

constexpr MaterialIcon kPollExpandIcon{0xE313};   // keyboard_arrow_down
constexpr MaterialIcon kPollCollapseIcon{0xE316}; // keyboard_arrow_up
constexpr int kPollToggleSide = 30;

// Whether the message names a poll the database can hold: a poll copied
// from a broadcast carries no id, and an id that is not a key names no node.
// (The database helper would refuse it with "invalid-path".)
bool namesAPoll(const ChatData& chat)
{
    return chat.pollId && firebase::DatabasePath::keyProblem(*chat.pollId).isEmpty();
}

} // namespace

CommunityPoll::CommunityPoll(ChatData chat, QWidget* parent)
    : QWidget(parent), m_chat(std::move(chat)), m_isExpanded(m_chat.pollStatus == u"0")
{
    setObjectName(QStringLiteral("CommunityPoll"));
    m_column = new QVBoxLayout(this);
    m_column->setContentsMargins(0, 0, 0, 0);
    auto* row = new QHBoxLayout;
    m_column->addLayout(row);
    auto* question = new CourseHtmlText(m_chat.question.value_or(QString()));
    question->setObjectName(QStringLiteral("pollQuestion"));
    applyTextStyle(question, {.fontSize = 17, .fontWeight = 500});
    row->addWidget(question, 1);
    m_toggle = new TappableCard([this] { toggle(); });
    m_toggle->setObjectName(QStringLiteral("pollToggle"));
    m_toggle->setCursor(Qt::PointingHandCursor);
    auto* toggleLayout = new QVBoxLayout(m_toggle);
    toggleLayout->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_toggle, 0, Qt::AlignTop);
    showOptions();
}

ActiveCommunityPoll* CommunityPoll::options() const
{
    return m_options;
}

void CommunityPoll::toggle()
{
    m_isExpanded = !m_isExpanded;
    showOptions();
}

void CommunityPoll::showOptions()
{
    QLayout* toggleLayout = m_toggle->layout();
    while (QLayoutItem* item = toggleLayout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    toggleLayout->addWidget(
        new MaterialIconView(m_isExpanded ? kPollCollapseIcon : kPollExpandIcon, kPollToggleSide, Qt::black));
    // Collapsing drops the options; expanding makes new ones, which read the
    // poll again.
    // (The toggle, not the options, handles the tap that asked for this.)
    delete m_options;
    if (m_isExpanded && namesAPoll(m_chat)) {
        m_options = new ActiveCommunityPoll(*m_chat.pollId, m_chat.pollStatus == u"1");
        m_column->addWidget(m_options);
    }
}
