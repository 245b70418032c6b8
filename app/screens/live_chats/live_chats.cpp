#include "app/screens/live_chats/live_chats.h"

#include "app/firebase/firebase_helper.h"
#include "app/screens/live_chats/live_chats_widget.h"
#include "platform/firebase/database/value_listener.h"
#include "toolkit/async/uncaught_error.h"
#include "toolkit/json/json.h"

#include <QDebug>
#include <QVBoxLayout>

#include <exception>

namespace {

QString chatKeyOf(const LiveChats::Properties& properties)
{
    return properties.chatId ? *properties.chatId : properties.live.recordingSchedule.value_or(QString());
}

} // namespace

LiveChats::LiveChats(Properties properties, QWidget* parent)
    : QWidget(parent),
      m_chatKey(chatKeyOf(properties)),
      m_panel(new LiveChatsWidget({.chatKey = m_chatKey,
                                   .chatStatus = properties.live.chatStatus,
                                   .onPlayer = properties.onPlayer,
                                   .toggleAlignment = properties.toggleAlignment.value_or(Qt::AlignTop | Qt::AlignLeft),
                                   .sheetInput = properties.sheetInput}))
{
    setObjectName(QStringLiteral("LiveChats"));
    if (properties.onPlayer) {
        setAttribute(Qt::WA_TranslucentBackground);
        connect(m_panel, &LiveChatsWidget::pressableAreaChanged, this,
                [this](const QRegion& area) { setMask(area.translated(m_panel->pos())); });
    }
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_panel);
    try {
        m_chatSwitch = FirebaseHelper().getLiveChatStatus(m_chatKey);
        connect(m_chatSwitch.get(), &firebase::ValueListener::valueChanged, this,
                [this](const firebase::DataSnapshot& snapshot) { tk::guarded([&] { onChatSwitch(snapshot); }); });
        connect(m_chatSwitch.get(), &firebase::ValueListener::failed, this,
                [](const firebase::DatabaseException& error) {
                    qWarning() << "The live chat's switch stopped:" << error.code() << error.message();
                });
    } catch (...) {
        // The chat stays off.
        qWarning() << "The live chat's switch is not read:"
                   << QString::fromStdString(tk::describeError(std::current_exception()));
    }
}

LiveChats::~LiveChats() = default;

void LiveChats::onChatSwitch(const firebase::DataSnapshot& snapshot)
{
    const tk::Json value = snapshot.value();
    m_panel->setChatDisabled(value.is_boolean() && !value.get<bool>());
}
