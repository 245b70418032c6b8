/*
 * Checks which topic names are accepted, and how subscribing and unsubscribing change the list of
 * topics the messaging object reports. Each task runs to its end before the next one starts, so
 * the order of the calls decides what the list holds.
 */
#include "platform/firebase/common/firebase_exception.h"
#include "platform/firebase/messaging/firebase_messaging.h"

#include "tests/support/qt_printers.h"
#include "tests/support/run_task.h"

#include <gtest/gtest.h>

namespace firebase {
namespace {

TEST(FirebaseMessaging, ChecksTopicNamesAsTheServiceDoes)
{
    // The two long names pin the upper limit: 900 characters pass and 901 fail. The empty name
    // fails as well, so there is a lower limit too.
    const std::pair<QString, bool> cases[] = {{"invalid.lindmar.classes-all", true},
                                              {"P-np-maths_101~%7E", true},
                                              {QString(900, QLatin1Char('t')), true},
                                              {QString(901, QLatin1Char('t')), false},
                                              {"", false},
                                              {"doubt room", false},
                                              {"a/b", false},
                                              {"café", false},
                                              {"a#b", false}};
    for (const auto& [topic, valid] : cases)
        EXPECT_EQ(FirebaseMessaging::isValidTopicName(topic), valid) << topic.toStdString();
}

TEST(FirebaseMessaging, KeepsTheSubscribedTopicsAndRefusesBadNames)
{
    FirebaseMessaging messaging;
    ts::runTask(messaging.subscribeToTopic("p-all"));
    ts::runTask(messaging.subscribeToTopic("p-course"));
    // A second subscription to the same topic must not add a second entry.
    ts::runTask(messaging.subscribeToTopic("p-all"));
    ts::runTask(messaging.unsubscribeFromTopic("p-course"));
    EXPECT_EQ(messaging.subscribedTopics(), QStringList({"p-all"}));
    try {
        ts::runTask(messaging.subscribeToTopic("Doubt Room 1"));
        ADD_FAILURE() << "subscribed";
    } catch (const MessagingException& error) {
        EXPECT_EQ(error.code(), "invalid-argument");
    }
    EXPECT_THROW(ts::runTask(messaging.unsubscribeFromTopic("")), MessagingException);
    // The two refused calls must leave the list as it was.
    EXPECT_EQ(messaging.subscribedTopics(), QStringList({"p-all"}));
    EXPECT_FALSE(messaging.isDeliveryAvailable());
}

} // namespace
} // namespace firebase
