/*
 * Builds the help chat page and registers it with the screen factories. The constructor creates
 * the message history and starts it at once, so build() may find the first page loaded, failed or
 * still awaited. build() stacks the loading indicator, the message list and the input inside a
 * scope that provides the broadcast bloc.
 */
#include "app/screens/chat_screen/chat_screen.h"

#include "app/blocs/broadcast/broadcast_bloc.h"
#include "app/config/screen_factories.h"
#include "app/screens/chat_screen/chat_message_view.h"
#include "app/screens/chat_screen/chat_pane.h"
#include "app/screens/chat_screen/help_chat_messages.h"
#include "app/screens/custom_scaffold.h"
#include "app/ui/chat_input/chat_input_field.h"
#include "toolkit/provider/provider_scope.h"

#include <QPointer>
#include <QVBoxLayout>

ChatScreen::ChatScreen(QWidget* parent) : tk::Screen(parent), m_messages(new HelpChatMessages(this))
{
    setObjectName(QStringLiteral("ChatScreen"));
    m_messages->start();
}

ChatScreen::~ChatScreen() = default;

QWidget* ChatScreen::build()
{
    auto* scope = new tk::ProviderScope;
    scope->provide<BroadcastBloc>([] { return std::make_unique<BroadcastBloc>(); });
    scope->find<BroadcastBloc>()->add(SyncBroadcastMessages{});

    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // The written-out return type keeps this a reference to the history's own list; a deduced one
    // would return a copy, and the reference given to the view would dangle.
    m_view = new ChatMessageView({.messages = [this]() -> const QList<ChatData>& { return m_messages->messages(); },
                                  .loadMore = [this] { m_messages->loadMoreMessages(); }});
    column->addWidget(followChatMessages(m_messages, m_view));
    column->addWidget(m_view, 1);
    // The QPointer turns null once the view is destroyed, so a late call does nothing.
    column->addWidget(new ChatInputField({.scrollToNewest = [view = QPointer(m_view)] {
        if (view)
            view->scrollToNewest();
    }}));
    scope->setChild(body);
    return new CustomScaffold({.body = scope, .backgroundColor = tk::Color(0xFFF5F5F5), .title = QString()});
}

void addChatScreen(ScreenFactories& factories)
{
    factories.add(ScreenId::ChatScreen, [](const ScreenRequest&) { return new ChatScreen; });
}
