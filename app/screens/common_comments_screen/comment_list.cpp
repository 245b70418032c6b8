/*
 * Stacks cards in a column and glides a scroll area back to its top.
 */
#include "app/screens/common_comments_screen/comment_list.h"

#include "app/helpers/scroll_animation.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace comment_list {

QWidget* cardColumn(const QList<QWidget*>& cards)
{
    auto* column = new QWidget;
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (QWidget* card : cards)
        layout->addWidget(card);
    // Takes the spare height, so a few cards keep to the top instead of spreading out.
    layout->addStretch();
    return column;
}

void scrollToNewest(QScrollArea* list)
{
    if (list)
        UIHelper::animateScroll(list->verticalScrollBar(), 0, kScrollToNewest);
}

} // namespace comment_list
