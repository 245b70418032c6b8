// The developer topic page of debug builds, painted on a real display; the
// pictures go to LINDMAR_SCREENSHOT_DIR when it is set.

#include "app/helpers/notification_helper.h"
#include "app/screens/notifications/notification_testing_screen.h"
#include "app/ui/input_field.h"
#include "platform/firebase/app/firebase_app.h"
#include "platform/firebase/messaging/firebase_messaging.h"
#include "tests/app/screens/app_root_fixture.h"
#include "tests/support/widget_lookup.h"
#include "toolkit/navigation/page_route.h"

#include <QDir>
#include <QLineEdit>
#include <QPixmap>

namespace {

// Runs the page against the default Firebase app, which is shared by the whole process and so has
// to be removed after each test.
class NotificationTestingScreenTest : public fixture::AppRootTest {
protected:
    void TearDown() override
    {
        // Goes before the base teardown, so the next test starts without the app or its
        // subscriptions.
        firebase::FirebaseApp::deleteApp(QStringLiteral("[DEFAULT]"));
        fixture::AppRootTest::TearDown();
    }

    void capturePage(const QString& name) { captureWindow(name); }

    // A failed assertion in here ends this helper and not the calling test, which then continues
    // with the topic not typed.
    void typeTopic(const QString& topic)
    {
        auto* field = window()->findChild<NotificationTestingScreen*>()->findChild<InputField*>();
        ASSERT_NE(field, nullptr);
        field->lineEdit()->setText(topic);
    }
};

TEST_F(NotificationTestingScreenTest, SubscribesTheTypedTopicAndSaysHowItWent)
{
    start();
    // The start screen must be up before the page is pushed on top of it.
    ASSERT_TRUE(ts::waitFor([&] { return window()->findChild<Splash*>() && window()->isVisible(); }));
    (void)m_navigator->push(tk::pageRoute(new NotificationTestingScreen));
    ASSERT_TRUE(shows(QStringLiteral("Custom Subscription topic")));
    typeTopic(QStringLiteral("com.example.app-custom"));
    capturePage(QStringLiteral("notification_testing"));

    ASSERT_TRUE(ts::clickText(window(), QStringLiteral("Subscribe")));
    ASSERT_TRUE(shows(QStringLiteral("Successfully subscribed to com.example.app-custom")));
    capturePage(QStringLiteral("notification_testing_subscribed"));
    EXPECT_EQ(NotificationHelper::messaging().subscribedTopics(),
              QStringList{QStringLiteral("com.example.app-custom")});
    // Takes away one route. The testing page has to remain, because the next lines type into it
    // again.
    m_navigator->pop();

    // Spaces are not allowed in a Firebase topic name, so this one must end in exactly one error
    // text.
    typeTopic(QStringLiteral("not a topic"));
    ASSERT_TRUE(ts::clickText(window(), QStringLiteral("Subscribe")));
    ASSERT_TRUE(ts::waitFor([&] { return ts::shownTexts(window()).filter(QStringLiteral("Error => ")).size() == 1; }));
}

} // namespace
