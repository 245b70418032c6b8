/*
 * Keeps the subscribed topics in a set in memory; each change checks the name first and finishes
 * without waiting for anything.
 */
#include "platform/firebase/messaging/firebase_messaging.h"

#include "platform/firebase/common/firebase_exception.h"

#include <algorithm>

namespace firebase {
namespace {

constexpr qsizetype kMaxTopicLength = 900;

bool isTopicCharacter(QChar c)
{
    static constexpr QStringView kSigns = u"-_.~%";
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || kSigns.contains(c);
}

void requireValidTopic(const QString& topic)
{
    if (!FirebaseMessaging::isValidTopicName(topic))
        throw MessagingException(QStringLiteral("invalid-argument"),
                                 QStringLiteral("a topic name is 1 to 900 characters of [a-zA-Z0-9-_.~%]"));
}

} // namespace

FirebaseMessaging::FirebaseMessaging(QObject* parent) : QObject(parent)
{}

FirebaseMessaging::~FirebaseMessaging() = default;

bool FirebaseMessaging::isValidTopicName(QStringView topic)
{
    // The empty test is needed because all_of is true for an empty range.
    return !topic.isEmpty() && topic.size() <= kMaxTopicLength &&
           std::all_of(topic.begin(), topic.end(), isTopicCharacter);
}

QCoro::Task<> FirebaseMessaging::subscribeToTopic(QString topic)
{
    // This runs inside a coroutine, so a refused name throws when the returned task is awaited,
    // not from the call itself, and the set stays as it was.
    requireValidTopic(topic);
    m_topics.insert(topic);
    co_return;
}

QCoro::Task<> FirebaseMessaging::unsubscribeFromTopic(QString topic)
{
    requireValidTopic(topic);
    // Removing a topic that was not subscribed changes nothing and is no error.
    m_topics.remove(topic);
    co_return;
}

QStringList FirebaseMessaging::subscribedTopics() const
{
    QStringList topics(m_topics.begin(), m_topics.end());
    // QSet has no stable order, so the copy is sorted.
    topics.sort();
    return topics;
}

} // namespace firebase
