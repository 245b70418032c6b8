// Chats: the help chat behind Home's Help tab, its live messages,
// attachments and broadcasts, and a course's group rooms.

#include "tests/e2e/e2e_fixture.h"

#include <QAbstractButton>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

namespace {

class E2eStartup : public E2eFixture {
protected:
    // From Home, the bottom bar's "Help" tab, once the help chat shows the
    // message `newest` at its bottom.
    [[nodiscard]] ::testing::AssertionResult
    openTheHelpChat(const QString& newest = QStringLiteral("Please update the app and try again."))
    {
        if (!ts::clickText(m_window.get(), QStringLiteral("Help")))
            return ::testing::AssertionFailure() << "Home has no Help tab";
        if (!waitForText(newest, ts::TextMatch::Contains))
            return ::testing::AssertionFailure() << "the help chat did not show " << newest.toStdString();
        return ::testing::AssertionSuccess();
    }

    // Scrolls the chat on screen up a page at a time until `text` shows.
    bool scrollChatUpUntilShown(const QString& text)
    {
        return ts::waitFor(
            [&] {
                if (ts::findWidget<QWidget>(m_window.get(), text, ts::TextMatch::Contains))
                    return true;
                if (QScrollBar* bar = shownChatListBar())
                    bar->setValue(bar->value() - bar->pageStep());
                return false;
            },
            kStartTimeout);
    }

    // The visible button named `name`, if any.
    [[nodiscard]] QAbstractButton* visibleButton(const QString& name) const
    {
        return qobject_cast<QAbstractButton*>(visibleNamed(name));
    }

    // The scroll bar of the chat's message list on screen.
    [[nodiscard]] QScrollBar* shownChatListBar() const
    {
        QWidget* view = visibleNamed(QStringLiteral("ChatMessageView"));
        auto* list = view ? view->findChild<QScrollArea*>() : nullptr;
        return list ? list->verticalScrollBar() : nullptr;
    }

    // Types `text` into the chat's field on screen and sends it.
    [[nodiscard]] ::testing::AssertionResult sendChatText(const QString& text)
    {
        QLineEdit* field = nullptr;
        for (QLineEdit* edit : m_window->findChildren<QLineEdit*>())
            if (edit->isVisible() && edit->placeholderText() == u"Type your message here ")
                field = edit;
        QAbstractButton* send = visibleButton(QStringLiteral("ChatSendButton"));
        if (!field || !send)
            return ::testing::AssertionFailure() << "no chat input on screen";
        QTest::keyClicks(field, text);
        send->click();
        return ::testing::AssertionSuccess();
    }

    // Whether the platform was asked to notify the institute's admins of the
    // chat text `text`, under `topic`: the last such request it kept, once
    // one has come.
    [[nodiscard]] ::testing::AssertionResult adminsNotifiedOf(const QString& text, const QString& topic)
    {
        QString notifiedTopic;
        const bool notified = ts::waitFor(
            [&] {
                const QJsonArray notifications =
                    QJsonDocument::fromJson(platformGet(QStringLiteral("/control/admin-notifications")))
                        .object()
                        .value(QStringLiteral("notifications"))
                        .toArray();
                for (const QJsonValue& notification : notifications)
                    if (notification[QStringLiteral("data")][QStringLiteral("body")].toString() == text)
                        notifiedTopic = notification[QStringLiteral("topic")].toString();
                return !notifiedTopic.isEmpty();
            },
            kStartTimeout);
        if (!notified)
            return ::testing::AssertionFailure() << "the admins were not notified of " << text.toStdString();
        if (notifiedTopic != topic)
            return ::testing::AssertionFailure() << "the admins were notified under " << notifiedTopic.toStdString();
        return ::testing::AssertionSuccess();
    }

    // How many messages of the demo student's help chat have `key` (with the
    // text `value` when given) in the platform's database.
    int helpChatMessagesWith(const char* key, const char* value = nullptr)
    {
        const QJsonObject chats =
            QJsonDocument::fromJson(platformGet(QStringLiteral("/db/helpChats/58213/chats.json"))).object();
        int count = 0;
        for (const QJsonValue& message : chats) {
            const QJsonValue field = message.toObject().value(QLatin1String(key));
            if (!field.isUndefined() && !field.isNull() && (!value || field.toString() == QString::fromUtf8(value)))
                ++count;
        }
        return count;
    }
};

// A message the institute writes into the student's help chat reaches the
// help chat behind Home's "Help" tab through the database's event stream.
TEST_F(E2eStartup, AHelpChatMessageWrittenToTheDatabaseArrivesThroughTheEventStream)
{
    startApp();
    signInToHome();
    ASSERT_TRUE(openTheHelpChat());
    screenshot(QStringLiteral("27-help-chat"));
    ASSERT_TRUE(putInDatabase(QStringLiteral("helpChats/58213/chats/-Nq2help0099"),
                              R"({"userComment":"Your notes are fixed now.","postedAt":1781600000000,)"
                              R"("userFlag":"1","userId":"-1","userName":"Admin","readStatus":"0"})"));
    const bool arrived = waitForText(QStringLiteral("Your notes are fixed now."), ts::TextMatch::Contains);
    screenshot(QStringLiteral("27-help-chat-live-message"));
    EXPECT_TRUE(arrived) << "the new message did not arrive through the event stream";
}

// The help chat pages back to its first message, sends a text, which asks
// the platform to notify the admins under the help chat's topic, a picture
// (the gallery's dialog stood in for) and a voice note (the microphone
// stood in for), and copies a new broadcast into the chat once.
TEST_F(E2eStartup, TheHelpChatPagesBackAndSendsATextAPictureAndAVoiceNote)
{
    startApp();
    signInToHome();
    ASSERT_TRUE(openTheHelpChat());
    const bool paged = scrollChatUpUntilShown(QStringLiteral("Hello! I joined the maths course today."));
    settle();
    screenshot(QStringLiteral("27-help-chat-older-messages"));
    ASSERT_TRUE(paged) << "scrolling to the top did not bring the first messages";

    ASSERT_TRUE(sendChatText(QStringLiteral("When is the next mock test?")));
    EXPECT_TRUE(waitForText(QStringLiteral("When is the next mock test?"), ts::TextMatch::Contains));
    EXPECT_TRUE(adminsNotifiedOf(QStringLiteral("When is the next mock test?"),
                                 QStringLiteral("com.quorvel.admin-lindmar-chat-notification")));
    screenshot(QStringLiteral("27-help-chat-text-sent"));

    const QTemporaryDir files;
    ASSERT_TRUE(files.isValid());
    QImage picture(320, 200, QImage::Format_RGB32);
    picture.fill(QColor(0x3F, 0x51, 0xB5));
    const QString picturePath = files.filePath(QStringLiteral("notes.png"));
    ASSERT_TRUE(picture.save(picturePath));
    ASSERT_TRUE(drive(QByteArray("pick-image:" + picturePath.toUtf8()).constData()));
    QAbstractButton* attach = visibleButton(QStringLiteral("ChatAttachmentButton"));
    ASSERT_TRUE(attach);
    // The demo conversation holds messages of every kind already.
    const int pictures = helpChatMessagesWith("image");
    attach->click();
    EXPECT_TRUE(ts::waitFor([&] { return helpChatMessagesWith("image") == pictures + 1; }, kStartTimeout))
        << "no picture message was written";

    const QString voicePath = files.filePath(QStringLiteral("voice.m4a"));
    QFile voice(voicePath);
    ASSERT_TRUE(voice.open(QIODevice::WriteOnly) && voice.write(QByteArray(2048, '\x11')) == 2048);
    voice.close();
    ASSERT_TRUE(drive(QByteArray("record-voice:" + voicePath.toUtf8()).constData()));
    QWidget* microphone = visibleNamed(QStringLiteral("VoiceNoteMicrophone"));
    ASSERT_TRUE(microphone);
    const int attachments = helpChatMessagesWith("url");
    QTest::mousePress(microphone, Qt::LeftButton, {}, microphone->rect().center());
    QTest::mouseRelease(microphone, Qt::LeftButton, {}, microphone->rect().center());
    EXPECT_TRUE(ts::waitFor([&] { return helpChatMessagesWith("url") == attachments + 1; }, kStartTimeout))
        << "no voice note was written";
    settle();
    screenshot(QStringLiteral("27-help-chat-picture-and-voice-note"));

    // A broadcast the institute sends for everyone is copied in when the
    // chat is opened next, once, however often it is opened; it is dated
    // before the messages just sent, so it shows above them.
    ASSERT_TRUE(putInDatabase(QStringLiteral("data/broadcast/-Nq2cast0099"),
                              R"({"userComment":"Mock test 3 opens on Sunday at 10 am.","postedAt":1781800000000,)"
                              R"("userId":"-1","userName":"Admin"})"));
    for (int visit = 0; visit < 2; ++visit) {
        pressBack();
        ASSERT_TRUE(waitForText(QStringLiteral("Hello, Aarav Sharma"), ts::TextMatch::Contains));
        ASSERT_TRUE(openTheHelpChat(QStringLiteral("When is the next mock test?")));
        ASSERT_TRUE(ts::waitFor(
            [&] { return helpChatMessagesWith("userComment", "Mock test 3 opens on Sunday at 10 am.") == 1; },
            kStartTimeout));
        ASSERT_TRUE(scrollChatUpUntilShown(QStringLiteral("Mock test 3 opens on Sunday at 10 am.")));
    }
    screenshot(QStringLiteral("27-help-chat-broadcast"));
    EXPECT_EQ(helpChatMessagesWith("userComment", "Mock test 3 opens on Sunday at 10 am."), 1);
}

// My Courses, the bought maths course, its "Groups" tab and its General
// room, with the room's pinned message; a text sent there shows in it and
// asks the platform to notify the admins under the room's topic.
TEST_F(E2eStartup, ACourseRoomOpensFromTheGroupsTabAndTakesAMessage)
{
    startApp();
    signInToHome();
    const QString course = QStringLiteral("JEE Main 2027 — Complete Mathematics");
    ASSERT_TRUE(openTheMyCoursesTab(course));
    ASSERT_TRUE(viewMyCourse(course));
    ASSERT_TRUE(waitForText(QStringLiteral("Groups")));
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Groups")));
    const bool listed = waitForText(QStringLiteral("Announcements"));
    screenshot(QStringLiteral("95-course-rooms"));
    ASSERT_TRUE(listed) << "the groups tab did not list the course's rooms";
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("General")));
    const bool opened =
        waitForText(QStringLiteral("Welcome to the maths group! Ask your doubts here."), ts::TextMatch::Contains);
    EXPECT_TRUE(ts::showsText(m_window.get(), QStringLiteral("Weekly doubt session: Fridays at 6 pm.")));
    screenshot(QStringLiteral("95-course-room"));
    ASSERT_TRUE(opened) << "the room did not show its messages";

    ASSERT_TRUE(sendChatText(QStringLiteral("Can we get extra sums on limits?")));
    const bool sent = waitForText(QStringLiteral("Can we get extra sums on limits?"), ts::TextMatch::Contains);
    screenshot(QStringLiteral("95-course-room-message-sent"));
    EXPECT_TRUE(sent) << "the sent message did not show in the room";
    EXPECT_TRUE(adminsNotifiedOf(QStringLiteral("Can we get extra sums on limits?"),
                                 QStringLiteral("com.quorvel.admin-lindmar-jee-main-2027-mathematics-room_101")));
}

// A group-chat notification, stored as a push message would store it,
// opens its room from the bell's history: the institute's notices, where
// students only read.
TEST_F(E2eStartup, AGroupChatNotificationOpensItsRoomFromTheBellsHistory)
{
    startApp();
    signInToHome();
    ASSERT_TRUE(drive(R"(store-notifications:[{"notification_title":"New notice in Notices",)"
                      R"("body":"The mock test on limits opens on Saturday.","itemtype":"16",)"
                      R"("roomId":"room_101_notices","courseId":"101","is_folder_wise":"0",)"
                      R"("notificationId":"n-2001"}])"));
    QWidget* bar = m_window->findChild<QWidget*>(QStringLiteral("homeAppBar"));
    ASSERT_TRUE(bar);
    auto* bell = bar->findChild<QWidget*>(QStringLiteral("NotificationButton"))->findChild<QToolButton*>();
    ASSERT_TRUE(bell);
    bell->click();
    ASSERT_TRUE(waitForText(QStringLiteral("New notice in Notices")));
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("New notice in Notices")));
    const bool opened =
        waitForText(QStringLiteral("Solutions to last week's sheet are in the Content tab."), ts::TextMatch::Contains);
    screenshot(QStringLiteral("96-group-chat-notification-room"));
    ASSERT_TRUE(opened) << "the notification did not open its room";
    EXPECT_FALSE(visibleButton(QStringLiteral("ChatSendButton"))) << "students only read here";
}

} // namespace
