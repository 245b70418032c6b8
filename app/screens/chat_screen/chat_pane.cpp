/*
 * Connects a message history to the widget that draws it, so that neither has to know the other.
 * The state the history already holds is drawn first, then its signals drive the view. The
 * indicator returned follows the history's loading flag and has to be placed in a layout by the
 * caller.
 */
#include "app/screens/chat_screen/chat_pane.h"

#include "app/helpers/ui_helper_messages.h"
#include "app/screens/chat_screen/chat_history.h"
#include "app/screens/chat_screen/chat_message_view.h"
#include "toolkit/widgets/circular_progress_indicator.h"

#include <QHBoxLayout>

QWidget* followChatMessages(ChatHistory* messages, ChatMessageView* view)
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
    // The first page may have come in or failed before this call, and Qt does not repeat a signal
    // for a later connection, so the present state is drawn here. With neither, the view is left
    // as it is.
    if (messages->initialLoadDone())
        view->showMessages();
    else if (messages->loadError())
        showFailure();
    QObject::connect(messages, &ChatHistory::messagesReset, view, &ChatMessageView::showMessages);
    QObject::connect(messages, &ChatHistory::loadFailed, view, showFailure);
    QObject::connect(messages, &ChatHistory::messagesAdded, view, &ChatMessageView::showNewMessages);
    QObject::connect(messages, &ChatHistory::olderMessagesLoaded, view, &ChatMessageView::showOlderMessages);
    QObject::connect(messages, &ChatHistory::loadingMoreChanged, loadingMore, &QWidget::setVisible);
    QObject::connect(messages, &ChatHistory::olderPageFailed, view,
                     [view](const QString& text) { UIHelper::showMessage(view, text); });
    return loadingMore;
}
