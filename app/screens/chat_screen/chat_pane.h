#pragma once

#include "app/helpers/ui_helper_messages.h"
#include "app/screens/chat_screen/chat_message_view.h"
#include "toolkit/widgets/circular_progress_indicator.h"

#include <QHBoxLayout>

// Wires `messages` (HelpChatMessages or GroupChatMessages) to `view`: the
// first page or its failure, live messages, older pages, and an older page
// that cannot be read, told in a message. Answers the small progress
// indicator that shows while an older page loads, a new parentless widget.
template<typename Messages>
[[nodiscard]] QWidget* followChatMessages(Messages* messages, ChatMessageView* view)
{
    auto* loadingMore = new QWidget;
    auto* row = new QHBoxLayout(loadingMore);
    row->setContentsMargins(0, 6, 0, 6);
    auto* spinner = new tk::CircularProgressIndicator;
    spinner->setFixedSize(20, 20);
    row->addWidget(spinner, 0, Qt::AlignCenter);
    loadingMore->setVisible(messages->isLoadingMore());
    const auto showFailure = [messages, view] {
        view->showLoadFailed(messages->loadError().value_or(QString()), [messages] { messages->retry(); });
    };
    if (messages->initialLoadDone())
        view->showMessages();
    else if (messages->loadError())
        showFailure();
    QObject::connect(messages, &Messages::messagesReset, view, &ChatMessageView::showMessages);
    QObject::connect(messages, &Messages::loadFailed, view, showFailure);
    QObject::connect(messages, &Messages::messagesAdded, view, &ChatMessageView::showNewMessages);
    QObject::connect(messages, &Messages::olderMessagesLoaded, view, &ChatMessageView::showOlderMessages);
    QObject::connect(messages, &Messages::loadingMoreChanged, loadingMore, &QWidget::setVisible);
    QObject::connect(messages, &Messages::olderPageFailed, view,
                     [view](const QString& text) { UIHelper::showMessage(view, text); });
    return loadingMore;
}
