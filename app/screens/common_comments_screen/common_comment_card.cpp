/*
 * Draws one comment as a card that leads to its reply page. The constructor stores the comment
 * with the id and flags that page needs, lays out header and text, and adds the reply chip and
 * count only when replies are enabled. Taps on the card and on the chip both end in openReplies(),
 * which builds the page from the stored values.
 */
#include "app/screens/common_comments_screen/common_comment_card.h"

#include "app/helpers/asset_helper.h"
#include "app/helpers/page_route.h"
#include "app/screens/common_comments_screen/comment_header.h"
#include "app/screens/common_comments_screen/common_comment_reply_widget.h"
#include "app/screens/courses/course_widgets.h"
#include "app/ui/rounded_tap_box.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

// The callback given to the base class captures this before the members are set; it reads them
// only at a tap, when construction is over.
CommonCommentCard::CommonCommentCard(CommonCommentData comment, QString threadId, bool isFolderCourse, bool isFeedPost,
                                     bool replyEnabled, QWidget* parent)
    : TappableCard([this] { openReplies(); }, parent),
      m_comment(std::move(comment)),
      m_threadId(std::move(threadId)),
      m_isFolderCourse(isFolderCourse),
      m_isFeedPost(isFeedPost),
      m_replyEnabled(replyEnabled)
{
    setObjectName(QStringLiteral("CommonCommentCard"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 10, 12, 10);
    column->setSpacing(6);
    column->addWidget(comment_header::headerRow(m_comment.userName.value_or(QString()), m_comment.postedAt));
    column->addWidget(comment_header::commentText(m_comment.userComment));
    if (!m_replyEnabled)
        return;
    setCursor(Qt::PointingHandCursor);
    auto* actions = new QHBoxLayout;
    actions->setSpacing(12);
    auto* chip = new RoundedTapBox({.fill = QColor(0xF1, 0xF1, 0xF1), .border = Qt::transparent, .borderWidth = 0},
                                   [this] { openReplies(); });
    chip->setObjectName(QStringLiteral("commentReplyChip"));
    auto* chipRow = new QHBoxLayout(chip);
    chipRow->setContentsMargins(10, 5, 10, 5);
    chipRow->setSpacing(5);
    chipRow->addWidget(course_widgets::assetIcon(AssetHelper::chatReply().assetName, 14));
    chipRow->addWidget(course_widgets::label(QStringLiteral("Reply"),
                                             {.color = tk::Color(0xFF424242), .fontSize = 12, .fontWeight = 500}));
    actions->addWidget(chip);
    // A comment without a reply list counts as having zero replies, and zero shows the chip alone.
    const qsizetype replies = m_comment.replies ? m_comment.replies->size() : 0;
    if (replies > 0)
        actions->addWidget(course_widgets::label(QString::number(replies) + QStringLiteral(" replies"),
                                                 {.color = tk::Color(0xFF757575), .fontSize = 12}));
    actions->addStretch();
    column->addLayout(actions);
}

void CommonCommentCard::openReplies()
{
    // The base class takes taps whether or not replies are enabled, so the flag is checked here as
    // well as in the layout.
    if (!m_replyEnabled)
        return;
    moveTo(this, new CommonCommentReplyWidget(m_comment, m_threadId, m_isFolderCourse, m_isFeedPost));
}
