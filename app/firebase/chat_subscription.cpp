/*
 * Keeps a live query running by pairing a listener with a retry timer. Starting opens the listener
 * and routes its values to the callback; a failure to open and a failure while running both end in
 * onFailure, which drops the listener and schedules another start. Stopping clears both members.
 */
#include "app/firebase/chat_subscription.h"

#include "platform/firebase/database/value_listener.h"
#include "toolkit/async/uncaught_error.h"
#include "toolkit/time/clock.h"

#include <QDebug>

#include <exception>

ChatSubscription::ChatSubscription(Open open, OnValue onValue, QObject* parent)
    : QObject(parent), m_open(std::move(open)), m_onValue(std::move(onValue))
{}

ChatSubscription::~ChatSubscription() = default;

void ChatSubscription::start()
{
    // Also cancels a pending retry, so a manual start cannot be followed by a second one from the
    // old timer.
    stop();
    try {
        m_listener = m_open();
    } catch (const std::exception& error) {
        onFailure(QString::fromUtf8(error.what()));
        return;
    }
    connect(m_listener.get(), &firebase::ValueListener::valueChanged, this,
            [this](const firebase::DataSnapshot& snapshot) { tk::guarded([&] { m_onValue(snapshot); }); });
    connect(m_listener.get(), &firebase::ValueListener::failed, this,
            [this](const firebase::DatabaseException& error) { onFailure(QString::fromUtf8(error.what())); });
}

void ChatSubscription::stop()
{
    m_retry.reset();
    m_listener.reset();
}

void ChatSubscription::onFailure(const QString& reason)
{
    qWarning().noquote() << QStringLiteral("The chat's live messages stopped, trying again: ") + reason;
    // The failed listener may be the one emitting: it goes on the next turn.
    if (m_listener)
        m_listener.release()->deleteLater();
    // Holding the timer keeps isStarted() true while no listener exists.
    m_retry = tk::singleShot(kRetryDelay, [this] { start(); });
}
