/*
 * Lays out a pinned message from top to bottom as sender, text and time, beside a pin icon.
 * Everything is read from the comment in the constructor and nothing is kept, so a changed pin
 * needs a new card.
 */
#include "app/screens/group_chat/pinned_comment_card.h"

#include "app/ui/material_icon_view.h"
#include "app/ui/text_style_apply.h"
#include "toolkit/date/date_format.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr MaterialIcon kPinIcon{0xF10D};
constexpr MaterialIcon kCheckCircleIcon{0xE86C};
constexpr MaterialIcon kDotIcon{0xE061};

// Plain text shows any markup in a message or name as it was typed. `name` becomes the object
// name, by which the label can be found.
QLabel* pinnedLabel(const QString& text, const TextStyle& style, const QString& name)
{
    auto* label = new QLabel(text);
    label->setObjectName(name);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    applyTextStyle(label, style);
    return label;
}

} // namespace

PinnedCommentCard::PinnedCommentCard(const PinnedComment& comment, QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("PinnedCommentCard"));
    // Limited to this object name, because the labels inside are frames too and would otherwise
    // draw the bottom line as well.
    setStyleSheet(QStringLiteral("#PinnedCommentCard { background: white; border-bottom: 1px solid #E0E0E0; }"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 8, 12, 8);
    row->setSpacing(10);
    row->addWidget(new MaterialIconView(kPinIcon, 20, QColor(0x61, 0x61, 0x61)), 0, Qt::AlignTop);

    auto* column = new QVBoxLayout;
    column->setSpacing(2);
    auto* sender = new QHBoxLayout;
    sender->setSpacing(4);
    // An admin's own name is not shown, just the fixed word and a blue check. Other senders get
    // their name in red and a grey dot; a missing name leaves an empty label before the dot.
    if (comment.isFromAdmin()) {
        sender->addWidget(
            pinnedLabel(QStringLiteral("Admin "), {.fontSize = 13, .fontWeight = 600}, QStringLiteral("pinnedSender")));
        sender->addWidget(new MaterialIconView(kCheckCircleIcon, 14, QColor(0x21, 0x96, 0xF3)));
    } else {
        sender->addWidget(pinnedLabel(comment.userName.value_or(QString()),
                                      {.color = tk::Color(0xFFF44336), .fontSize = 13, .fontWeight = 600},
                                      QStringLiteral("pinnedSender")));
        sender->addWidget(new MaterialIconView(kDotIcon, 8, QColor(0x9E, 0x9E, 0x9E)));
    }
    // Keeps the name and its icon together at the left.
    sender->addStretch();
    column->addLayout(sender);
    column->addWidget(
        pinnedLabel(comment.userComment.value_or(QString()), {.fontSize = 14}, QStringLiteral("pinnedText")));
    column->addWidget(
        pinnedLabel(timeText(comment), {.color = tk::Color(0xFF757575), .fontSize = 11}, QStringLiteral("pinnedTime")));
    row->addLayout(column, 1);
}

// The local time of day on a 12-hour clock, so 13:05 gives "01:05 PM". There is no date in it:
// pins from different days can read the same.
QString PinnedCommentCard::timeText(const PinnedComment& comment)
{
    static const tk::DateFormat format(QStringLiteral("hh:mm a"));
    return format.format(QDateTime::fromMSecsSinceEpoch(comment.postedAtMs()).toLocalTime());
}
