/*
 * Checks to which side and into which bubble a chat message goes, and what the bubbles then show.
 * The first test feeds a table of messages to ChatBubbleSelector and finds the bubble it made by
 * object name; the others read labels and text from bubbles, or from the two text renderers
 * directly. Review mode is a switch in a config object that outlives a single test, so the fixture
 * clears it before and after each one.
 */
#include "app/ui/chat_bubbles/chat_bubble_selector.h"

#include "app/ui/chat_bubbles/admin_chat_bubble_selector.h"
#include "app/ui/chat_bubbles/chat_text_renderer.h"
#include "app/ui/chat_bubbles/user_chat_bubble_selector.h"
#include "app/ui/tiles/notification_text_view.h"
#include "tests/app/config/lindmar_config_fixture.h"
#include "tests/support/qt_printers.h"

#include <QLabel>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

using Side = ChatBubbleSelector::Side;
using AdminKind = AdminChatBubbleSelector::Kind;
using UserKind = UserChatBubbleSelector::Kind;

// The institute's text that stays visible in review mode, where the table expects "Offer" to be
// hidden.
const char* const kWelcome = "Write to us we will get back to you";

class ChatBubbles : public ::testing::Test {
protected:
    ChatBubbles() : m_config(fixture::lindmarConfig()) { m_config.testMode = false; }
    ~ChatBubbles() override { m_config.testMode = false; }

    // A reference, so what a test sets here changes the shared config and not a copy.
    FlavorConfig& m_config;
};

// Null becomes no value at all, while a blank string stays a value, so the table can tell a
// missing field from an empty one.
std::optional<QString> text(const char* value)
{
    return value ? std::optional<QString>(QString::fromUtf8(value)) : std::nullopt;
}

// Every rule of the sides and kinds, each row one message in one chat.
TEST_F(ChatBubbles, EachMessageGoesToItsSideAndKind)
{
    struct Case {
        const char* name;
        bool group;
        const char* currentUser;
        const char* userId;
        const char* type;
        const char* url;
        const char* image;
        const char* comment;
        bool review;
        Side side;
        // The bubble the selector shows, by its object name.
        const char* bubble;
    };
    // Outside a group, and in one without a current user, only the sender -1 is on the admin side;
    // in a group with one, everyone but that user is. Review mode hides the institute only outside
    // groups. A video or pdf type counts, in capitals too, only with an address that is not blank;
    // otherwise an image decides, and then plain text. So a video whose address is one space
    // becomes a text bubble, and a pdf with only an image becomes an image bubble.
    const Case cases[] = {
        {"institute text", false, nullptr, "-1", nullptr, nullptr, nullptr, "Hi", false, Side::admin,
         "AdminChatBubble"},
        {"student text", false, nullptr, "42", nullptr, nullptr, nullptr, "Hi", false, Side::user, "UserChatBubble"},
        {"copied broadcast of a student id", false, nullptr, "7", "video", "https://m/v.mp4", nullptr, nullptr, false,
         Side::user, "UserVideoChatBubble"},
        {"group without a current user is the help chat's rule", true, nullptr, "7", nullptr, nullptr, nullptr, "Hi",
         false, Side::user, "UserChatBubble"},
        {"another student in a group", true, "42", "7", nullptr, nullptr, nullptr, "Hi", false, Side::admin,
         "AdminChatBubble"},
        {"own message in a group", true, "42", "42", nullptr, nullptr, nullptr, "Hi", false, Side::user,
         "UserChatBubble"},
        {"institute in a group", true, "42", "-1", "pdf", "https://m/a.pdf", nullptr, "Notes", false, Side::admin,
         "AdminPdfChatBubble"},
        {"review mode hides the institute", false, nullptr, "-1", nullptr, nullptr, nullptr, "Offer", true,
         Side::hidden, nullptr},
        {"review mode keeps the welcome", false, nullptr, "-1", nullptr, nullptr, nullptr, kWelcome, true, Side::admin,
         "AdminChatBubble"},
        {"review mode keeps students", false, nullptr, "42", nullptr, nullptr, nullptr, "Hi", true, Side::user,
         "UserChatBubble"},
        {"review mode hides nothing in a group", true, "42", "-1", nullptr, nullptr, nullptr, "Offer", true,
         Side::admin, "AdminChatBubble"},
        {"live class", false, nullptr, "-1", "live_video", nullptr, nullptr, "Live", false, Side::admin,
         "AdminLiveClassChatBubble"},
        {"video in capitals", false, nullptr, "-1", "VIDEO", "https://m/v.mp4", nullptr, nullptr, false, Side::admin,
         "AdminVideoChatBubble"},
        {"video with a blank address is text", false, nullptr, "-1", "Video", " ", nullptr, "Caption", false,
         Side::admin, "AdminChatBubble"},
        {"pdf without an address but an image", false, nullptr, "-1", "pdf", nullptr, "https://m/i.png", nullptr, false,
         Side::admin, "AdminChatImageBubble"},
        {"image", false, nullptr, "-1", nullptr, nullptr, "https://m/i.png", nullptr, false, Side::admin,
         "AdminChatImageBubble"},
        {"blank image is text", false, nullptr, "-1", nullptr, nullptr, "  ", "Hi", false, Side::admin,
         "AdminChatBubble"},
        {"user poll is text", false, nullptr, "42", "poll", nullptr, nullptr, "Q", false, Side::user, "UserChatBubble"},
        {"user live class with an image", false, nullptr, "42", "live_video", nullptr, "https://m/i.png", nullptr,
         false, Side::user, "UserChatImageBubble"},
        {"user pdf", false, nullptr, "42", "PDF", "https://m/a.pdf", nullptr, nullptr, false, Side::user,
         "UserPdfChatBubble"},
        {"empty message", false, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, false, Side::user,
         "UserChatBubble"},
    };
    for (const Case& c : cases) {
        // Set before the selector is made, so that it sorts the message in the row's mode.
        m_config.testMode = c.review;
        ChatData chat;
        chat.userId = text(c.userId);
        chat.type = text(c.type);
        chat.url = text(c.url);
        chat.image = text(c.image);
        chat.userComment = text(c.comment);
        chat.postedAt = 1'700'000'000'000;
        ChatBubbleSelector selector({.chat = chat, .isGroupChat = c.group, .currentUserId = text(c.currentUser)});
        EXPECT_EQ(selector.side(), c.side) << c.name;
        // A hidden message must leave no child widget at all; a bubble made but not shown would
        // fail.
        if (c.bubble)
            EXPECT_TRUE(selector.findChild<QWidget*>(QString::fromUtf8(c.bubble))) << c.name;
        else
            EXPECT_TRUE(selector.findChildren<QWidget*>().isEmpty()) << c.name;
    }
}

TEST_F(ChatBubbles, CardsShowTheTwentyFourHourTimeAndWhoWrote)
{
    ChatData chat;
    chat.userId = QStringLiteral("7");
    chat.userName = QStringLiteral("Asha");
    chat.userComment = QStringLiteral("Hi");
    // Built from local time, so 14:05 is expected in whatever zone the test runs; an hour past
    // noon tells it from a twelve-hour clock.
    chat.postedAt = QDateTime(QDate(2024, 3, 5), QTime(14, 5)).toMSecsSinceEpoch();
    ChatBubbleSelector other({.chat = chat, .isGroupChat = true, .currentUserId = QStringLiteral("42")});
    EXPECT_EQ(other.findChild<QLabel*>(QStringLiteral("timeLabel"))->text(), QStringLiteral("14:05"));
    EXPECT_EQ(other.findChild<QLabel*>(QStringLiteral("senderName"))->text(), QStringLiteral("Asha"));

    // The chat still has the name Asha, so the header text comes from the id -1 and not from
    // userName.
    chat.userId = QStringLiteral("-1");
    ChatBubbleSelector institute({.chat = chat});
    EXPECT_EQ(institute.findChild<QLabel*>(QStringLiteral("senderName"))->text(), QStringLiteral("Admin "));

    // The user's own bubble has no header; its time ends its text.
    chat.userId = QStringLiteral("42");
    ChatBubbleSelector own({.chat = chat, .isGroupChat = true, .currentUserId = QStringLiteral("42")});
    EXPECT_FALSE(own.findChild<QWidget*>(QStringLiteral("adminChatHeader")));
    EXPECT_TRUE(own.findChild<NotificationTextView*>()->toPlainText().endsWith(QStringLiteral("14:05")));
}

// Also checks that typed markup is escaped while a mail address inside it becomes a link. The
// link's own tag must come out unescaped, so escaping can't be done to the finished text.
TEST_F(ChatBubbles, LineBreaksShowOnBothSidesAndTheAdminTextEndsWithOneMore)
{
    const QString twoBreaks = QStringLiteral("one<br><br>two");
    // Built without a parent, so the test owns the widgets.
    const std::unique_ptr<QWidget> admin(ChatTextRenderer::build(twoBreaks));
    const std::unique_ptr<QWidget> user(UserChatTextRenderer::build(twoBreaks));
    // Each break gives one newline, so two in a row leave an empty line between the words.
    EXPECT_EQ(static_cast<NotificationTextView*>(admin.get())->toPlainText(), QStringLiteral("one\n\ntwo\n"));
    EXPECT_EQ(static_cast<NotificationTextView*>(user.get())->toPlainText(), QStringLiteral("one\n\ntwo"));
    // Text stays text and addresses become links.
    EXPECT_TRUE(
        ChatTextRenderer::html(QStringLiteral("<b>mail a@b.in</b>")).startsWith(QStringLiteral("&lt;b&gt;mail <a ")));
}

} // namespace
