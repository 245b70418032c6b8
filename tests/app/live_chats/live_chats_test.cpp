// The live chat panel on the in-memory database with the sample student
// "41" signed in: the chat and privacy switches, the queries of each view,
// the display filter, the pinned message, sending with the local copy, the
// on-player chat and disposal.

#include "app/screens/live_chats/comment_card.h"
#include "app/screens/live_chats/live_chat_list.h"
#include "app/screens/live_chats/live_chat_messages.h"
#include "app/screens/live_chats/live_chats.h"
#include "app/screens/live_chats/live_chats_widget.h"
#include "app/storage/local_repo.h"
#include "app/storage/local_repo_keys.h"
#include "app/ui/poll/poll.h"
#include "app/ui/poll_leaderboard/poll_leader_board.h"
#include "app/ui/read_more_text.h"
#include "tests/app/firebase/database_fixture.h"
#include "tests/app/live_chats/live_chat_samples.h"
#include "tests/support/wait.h"
#include "tests/support/widget_lookup.h"
#include "toolkit/navigation/navigator.h"
#include "toolkit/navigation/page_route.h"
#include "toolkit/overlay/messenger.h"
#include "toolkit/time/animation.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTest>
#include <QVBoxLayout>

#include <chrono>
#include <memory>

namespace {

using namespace std::chrono_literals;
using live_chat::ChatView;
using live_chat_samples::adminMessage;
using live_chat_samples::kChatKey;
using live_chat_samples::message;
using live_chat_samples::panelOf;

const QString kAdminNode = QStringLiteral("adminMessages/class_7731");
const QString kStudentNode = QStringLiteral("youtubedata/class_7731");
const QString kPrivacyNode = QStringLiteral("data/live_chat_switcher/class_7731");
const QString kSwitchNode = QStringLiteral("chat_switcher/class_7731");
const QString kOwnId = QStringLiteral("41");

QStringList commentsOf(const QList<LiveCommentModel>& messages)
{
    QStringList comments;
    for (const LiveCommentModel& message : messages)
        comments.append(message.userComment);
    return comments;
}

// The panel in a page of a shown window, with a navigator for its messages
// and its sheet; every combined list it emits is kept.
class LiveChatsTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        tk::setAnimationsEnabled(false);
        m_window = std::make_unique<QWidget>();
        m_window->resize(900, 700);
        navigator = new tk::Navigator;
        (new QVBoxLayout(m_window.get()))->addWidget(navigator);
        m_window->show();
    }

    void TearDown() override
    {
        m_window.reset();
        DatabaseTest::TearDown();
    }

    LiveChatsWidget* open(LiveChats::Properties properties)
    {
        auto* page = new QWidget;
        chats = new LiveChats(std::move(properties));
        (new QVBoxLayout(page))->addWidget(chats);
        QObject::connect(chats->panel(), &LiveChatsWidget::messagesEmitted, chats,
                         [this](const QList<LiveCommentModel>& messages) { emitted.append(messages); });
        (void)navigator->push(tk::pageRoute(page));
        return chats->panel();
    }

    // The side panel once both switches have been read (the privacy switch
    // as `privacy`, none when absent).
    LiveChatsWidget* openSide(const tk::Json& privacy = tk::Json())
    {
        put(kSwitchNode, true);
        if (!privacy.is_null())
            put(kPrivacyNode, privacy);
        LiveChatsWidget* panel = open(panelOf(false));
        const bool expectPrivate = privacy.is_number_integer() && privacy.get<qint64>() == 2;
        EXPECT_TRUE(ts::waitFor([&] { return !panel->isChatDisabled() && panel->isPrivateMode() == expectPrivate; }));
        return panel;
    }

    [[nodiscard]] LiveChatList* list() const { return chats->findChild<LiveChatList*>(); }
    [[nodiscard]] QStringList listed() const { return commentsOf(list()->messages()); }
    [[nodiscard]] bool lists(const QStringList& comments) const
    {
        return ts::waitFor([&] { return listed() == comments; });
    }
    [[nodiscard]] QStringList lastEmitted() const
    {
        return emitted.isEmpty() ? QStringList() : commentsOf(emitted.last());
    }

    void pushStudentMessage(const QString& userId, const QString& comment, qint64 postedAt)
    {
        ts::runTask(at(kStudentNode).push().set(message(userId, QStringLiteral("priya nair"), postedAt, comment)));
    }

    [[nodiscard]] QString snackBar() const
    {
        const std::optional<tk::SnackBar>& shown = tk::Messenger::of(navigator).currentSnackBar();
        return shown ? shown->text : QString();
    }

    tk::Navigator* navigator = nullptr;
    LiveChats* chats = nullptr;
    QList<QList<LiveCommentModel>> emitted;

private:
    std::unique_ptr<QWidget> m_window;
};

TEST_F(LiveChatsTest, TheChatIsOffUntilTheSwitchIsReadAndWhileItIsFalse)
{
    const struct {
        const char* name;
        tk::Json value;
        bool disabled;
    } cases[] = {
        {"no node", tk::Json(), false}, {"false", false, true},   {"true", true, false},
        {"the number 0", 0, false},     {"a text", "off", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.value.is_null())
            put(kSwitchNode, c.value);
        LiveChatsWidget* panel = open(panelOf(false));
        EXPECT_TRUE(panel->isChatDisabled()) << "before the first value";
        EXPECT_TRUE(ts::showsText(chats, QStringLiteral("Chat is disabled")));
        EXPECT_TRUE(ts::waitFor([&] {
            return panel->isChatDisabled() == c.disabled &&
                   bool(ts::showsText(chats, QStringLiteral("Chat is disabled"))) == c.disabled;
        }));
        EXPECT_EQ(bool(ts::showsText(chats, QStringLiteral("Type your doubts here"))), !c.disabled);
        navigator->pop();
        ts::runTask(at(kSwitchNode).remove());
    }
    // Switched off while open: the input goes, and with it the focus.
    put(kSwitchNode, true);
    LiveChatsWidget* panel = open(panelOf(false));
    ASSERT_TRUE(ts::waitFor([&] { return !panel->isChatDisabled(); }));
    auto* field = chats->findChild<QPlainTextEdit*>();
    field->setFocus();
    ASSERT_TRUE(ts::waitFor([&] { return field->hasFocus(); }));
    put(kSwitchNode, false);
    EXPECT_TRUE(ts::waitFor([&] { return panel->isChatDisabled() && !field->hasFocus(); }));
}

TEST_F(LiveChatsTest, ThePrivacySwitchSetsTheModeSelectorAndViewFromEitherView)
{
    const struct {
        const char* name;
        tk::Json value;
        bool privateMode;
        bool selector;
    } cases[] = {
        {"2", 2, true, false},
        {"1", 1, false, true},
        {"2 as text", "2", false, true},
        {"absent", tk::Json(), false, true},
    };
    for (const ChatView from : {ChatView::SelfChats, ChatView::AllChats}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(live_chat::viewTitle(from).toStdString() + ", " + c.name);
            emitted.clear();
            LiveChatsWidget* panel = openSide(1);
            panel->chooseView(from);
            clock.setNow(clock.now().addSecs(60));
            const qint64 switchedAt = clock.now().toMSecsSinceEpoch();
            if (c.value.is_null())
                ts::runTask(at(kPrivacyNode).remove());
            else
                put(kPrivacyNode, c.value);
            EXPECT_TRUE(ts::waitFor([&] { return panel->isPrivateMode() == c.privateMode; }));
            (void)ts::waitFor([] { return false; }, 30ms);
            EXPECT_EQ(panel->showsDropdown(), c.selector);
            EXPECT_EQ(chats->findChild<QComboBox*>()->isVisibleTo(chats), c.selector);
            // Private mode alone moves All Chats to Self Chats, from now on.
            const bool moved = c.privateMode && from == ChatView::AllChats;
            EXPECT_EQ(panel->currentView(), moved ? ChatView::SelfChats : from);
            if (moved) {
                EXPECT_EQ(panel->selfChatsInitializationTime(), switchedAt);
            }
            EXPECT_EQ(chats->findChild<QComboBox*>()->currentText(), live_chat::viewTitle(panel->currentView()));
            EXPECT_EQ(chats->findChild<QComboBox*>()->isEnabled(), !c.privateMode);
            navigator->pop();
        }
    }
}

TEST_F(LiveChatsTest, AChatStatusOfTwoHidesTheSelectorUntilThePrivacySwitchOpensIt)
{
    put(kSwitchNode, true);
    LiveChatsWidget* panel = open(panelOf(false, QStringLiteral("2")));
    ASSERT_TRUE(ts::waitFor([&] { return !panel->isPrivateMode(); }));
    EXPECT_FALSE(panel->showsDropdown());
    put(kPrivacyNode, 1);
    EXPECT_TRUE(ts::waitFor([&] { return panel->showsDropdown(); }));
}

TEST_F(LiveChatsTest, SelfChatsReadsTheInstituteFromItsStartAndAllChatsReadsEveryone)
{
    const qint64 start = kNowMs;
    put(kAdminNode, {{"-a1", adminMessage(start - 60'000, "Before the start")},
                     {"-a2", adminMessage(start + 1'000, "After the start")}});
    pushStudentMessage(kOwnId, "Own, in the database", start - 30'000);
    pushStudentMessage(QStringLiteral("58"), "Another student's", start + 2'000);
    pushStudentMessage(QStringLiteral("-1"), "Claims to be the institute", start + 3'000);

    LiveChatsWidget* panel = openSide(1);
    EXPECT_EQ(panel->currentView(), ChatView::SelfChats);
    EXPECT_TRUE(panel->isListening());
    EXPECT_TRUE(lists({"After the start"}));
    EXPECT_TRUE(ts::showsText(chats, QStringLiteral("  Admin's and self chats are visble")));

    panel->chooseView(ChatView::AllChats);
    EXPECT_TRUE(lists({"Before the start", "Own, in the database", "After the start", "Another student's"}));
    EXPECT_FALSE(ts::showsText(chats, QStringLiteral("  Admin's and self chats are visble")));

    // Back to Self Chats, which starts again from now.
    clock.setNow(clock.now().addSecs(10));
    panel->chooseView(ChatView::SelfChats);
    EXPECT_EQ(panel->selfChatsInitializationTime(), clock.now().toMSecsSinceEpoch());
    EXPECT_TRUE(lists({}));
    put(kAdminNode + QStringLiteral("/-a3"), adminMessage(clock.now().toMSecsSinceEpoch(), "Now"));
    EXPECT_TRUE(lists({"Now"}));
}

TEST_F(LiveChatsTest, AChatIdKeysTheChatItsPollAndLeaderboardInsteadOfTheLiveId)
{
    const QString youTubeId = QStringLiteral("yt-9TtQxLw");
    put(QStringLiteral("adminMessages/") + youTubeId, {{"-a1", adminMessage(kNowMs + 1'000, "On YouTube")}});
    put(kAdminNode, {{"-a1", adminMessage(kNowMs + 1'000, "Under the live id")}});
    put(QStringLiteral("data/live_chat_switcher/") + youTubeId, 1);
    LiveChats::Properties properties = panelOf(false);
    properties.chatId = youTubeId;
    open(properties);
    EXPECT_EQ(chats->chatKey(), youTubeId);
    EXPECT_EQ(chats->findChild<Poll*>()->liveId(), youTubeId);
    EXPECT_EQ(chats->findChild<PollLeaderBoard*>()->chatKey(), youTubeId);
    EXPECT_TRUE(lists({"On YouTube"}));
}

TEST_F(LiveChatsTest, PrivateModeShowsOnlyOwnAndInstituteMessagesInAllChatsToo)
{
    const QList<LiveCommentModel> emittedList = {
        LiveCommentModel::fromJson(message(kOwnId, "Asha", 1, "own")),
        LiveCommentModel::fromJson(message("58", "Priya", 2, "other")),
        LiveCommentModel::fromJson(adminMessage(3, "admin")),
    };
    EXPECT_EQ(commentsOf(live_chat::shownMessages(emittedList, true, kOwnId)), (QStringList{"own", "admin"}));
    EXPECT_EQ(commentsOf(live_chat::shownMessages(emittedList, false, kOwnId)), (QStringList{"own", "other", "admin"}));

    // A message whose time is no integer sorts first and shows no time.
    const QList<LiveCommentModel> combined = live_chat::combinedMessages(
        {LiveCommentModel::fromJson(message("58", "Priya", 20, "later")),
         LiveCommentModel::fromJson(
             tk::Json{{"postedAt", "soon"}, {"userComment", "untimed"}, {"userId", "58"}, {"userName", "Priya"}})},
        {LiveCommentModel::fromJson(message("-1", "Admin", 10, "admin"))});
    EXPECT_EQ(commentsOf(combined), (QStringList{"untimed", "admin", "later"}));
    EXPECT_EQ(CommentCard(combined.first(), false, false).timeText(), QString());
}

TEST_F(LiveChatsTest, TheNewestPinnedMessageShowsWhateverItsAgeAndUnreadableChildrenAreSkipped)
{
    put(kAdminNode, {{"-p1", adminMessage(kNowMs - 3'600'000, "Older pin", "1")},
                     {"-p2", adminMessage(kNowMs - 600'000, "Newest pin", "1")},
                     {"-p3", adminMessage(kNowMs + 1'000, "Not pinned")},
                     {"-bad", {{"pinstatus", "1"}, {"postedAt", kNowMs}, {"userComment", 7}}}});
    openSide(1);
    const auto pinnedCard = [this]() -> CommentCard* {
        for (auto* card : chats->findChildren<CommentCard*>()) {
            if (!list()->isAncestorOf(card))
                return card;
        }
        return nullptr;
    };
    ASSERT_TRUE(ts::waitFor([&] { return pinnedCard() != nullptr; }));
    EXPECT_EQ(pinnedCard()->message().userComment, QStringLiteral("Newest pin"));
    // The Self Chats view lists only what came after its start.
    EXPECT_TRUE(lists({"Not pinned"}));

    ts::runTask(at(kAdminNode + QStringLiteral("/-p2/pinstatus")).set("0"));
    EXPECT_TRUE(ts::waitFor([&] { return pinnedCard() && pinnedCard()->message().userComment == "Older pin"; }));
    ts::runTask(at(kAdminNode + QStringLiteral("/-p1")).remove());
    EXPECT_TRUE(ts::waitFor([&] { return pinnedCard() == nullptr; }));
}

TEST_F(LiveChatsTest, ASelfChatsSendIsListedAtOnceAndKeptAndAnAllChatsSendWhenEchoed)
{
    LiveChatsWidget* panel = openSide(1);
    ASSERT_TRUE(ts::waitFor([&] { return !emitted.isEmpty(); }));
    panel->send(QStringLiteral("  What is a discriminant?  "));
    EXPECT_EQ(lastEmitted(), QStringList{"What is a discriminant?"}) << "listed before any echo";
    const QList<LiveCommentModel> kept = LocalRepo().getLocalChatMessages(kChatKey);
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(kept.first().postedAt, tk::Json(kNowMs)) << "the device's time";
    EXPECT_EQ(kept.first().userId, kOwnId);
    EXPECT_EQ(kept.first().userName, QStringLiteral("Asha"));
    // The database's copy carries the database's time.
    ASSERT_TRUE(ts::waitFor([&] { return valueAt(kStudentNode).is_object(); }));
    const tk::Json pushed = valueAt(kStudentNode).begin().value();
    EXPECT_EQ(pushed["userComment"], "What is a discriminant?");
    EXPECT_EQ(pushed["pinstatus"], "0");
    EXPECT_EQ(pushed["userFlag"], "0");
    EXPECT_TRUE(pushed["postedAt"].is_number_integer());

    panel->chooseView(ChatView::AllChats);
    panel->send(QStringLiteral("Seen by all?"));
    EXPECT_EQ(LocalRepo().getLocalChatMessages(kChatKey).size(), 1) << "no local copy in All Chats";
    EXPECT_TRUE(lists({"What is a discriminant?", "Seen by all?"})) << "the echo lists it";

    // Reopened, the panel lists the kept copy before anything arrives.
    navigator->pop();
    open(panelOf(false));
    EXPECT_EQ(listed(), QStringList{"What is a discriminant?"});
}

TEST_F(LiveChatsTest, BlankMessagesAndSignedOutStudentsSendNothing)
{
    LiveChatsWidget* panel = openSide(1);
    panel->send(QStringLiteral("   "));
    EXPECT_EQ(snackBar(), QStringLiteral("Message cannot be empty"));
    (void)LocalRepo::removeKey(local_repo_keys::kUserData);
    navigator->pop();
    panel = open(panelOf(false));
    panel->send(QStringLiteral("Anyone there?"));
    (void)ts::waitFor([] { return false; }, 50ms);
    EXPECT_TRUE(valueAt(kStudentNode).is_null());
    EXPECT_TRUE(LocalRepo().getLocalChatMessages(kChatKey).isEmpty());
}

TEST_F(LiveChatsTest, TheStoredCopyKeepsTheLastHundredWhileTheListKeepsAll)
{
    QList<LiveCommentModel> hundred;
    for (int i = 0; i < int(LocalRepo::kLocalChatLimit); ++i)
        hundred.append(LiveCommentModel::fromJson(message(kOwnId, "Asha", kNowMs - 1000 + i, QString::number(i))));
    (void)LocalRepo().saveLocalChatMessages(kChatKey, hundred);
    LiveChatsWidget* panel = openSide(1);
    panel->send(QStringLiteral("The 101st"));
    const QList<LiveCommentModel> kept = LocalRepo().getLocalChatMessages(kChatKey);
    ASSERT_EQ(kept.size(), LocalRepo::kLocalChatLimit);
    EXPECT_EQ(kept.first().userComment, QStringLiteral("1"));
    EXPECT_EQ(kept.last().userComment, QStringLiteral("The 101st"));
    EXPECT_EQ(emitted.last().size(), LocalRepo::kLocalChatLimit + 1);
}

TEST_F(LiveChatsTest, TheOnPlayerChatReadsMessagesOnlyWhileOpen)
{
    put(kSwitchNode, true);
    put(kPrivacyNode, 1);
    LiveChatsWidget* panel = open(panelOf(true));
    ASSERT_TRUE(ts::waitFor([&] { return !panel->isPrivateMode() && !panel->isChatDisabled(); }));
    EXPECT_FALSE(panel->isListening());
    // The privacy switch moving the view opens nothing on a closed chat.
    put(kPrivacyNode, 2);
    ASSERT_TRUE(ts::waitFor([&] { return panel->isPrivateMode(); }));
    EXPECT_FALSE(panel->isListening());

    put(kAdminNode + QStringLiteral("/-a1"), adminMessage(kNowMs + 1'000, "While closed"));
    (void)ts::waitFor([] { return false; }, 50ms);
    EXPECT_TRUE(emitted.isEmpty());
    QTest::mouseClick(chats->findChild<QWidget*>(QStringLiteral("liveChatOpen")), Qt::LeftButton);
    EXPECT_TRUE(panel->isOpen());
    EXPECT_TRUE(panel->isListening());
    EXPECT_TRUE(lists({"While closed"}));

    panel->setOpen(false);
    EXPECT_FALSE(panel->isListening());
    const qsizetype before = emitted.size();
    put(kAdminNode + QStringLiteral("/-a2"), adminMessage(kNowMs + 2'000, "Closed again"));
    (void)ts::waitFor([] { return false; }, 50ms);
    EXPECT_EQ(emitted.size(), before);
    panel->setOpen(true);
    EXPECT_TRUE(lists({"While closed", "Closed again"}));
}

TEST_F(LiveChatsTest, TheInputSheetTakesTheFocusAfterATenthOfASecondAndClosesOnSend)
{
    put(kSwitchNode, true);
    put(kPrivacyNode, 1);
    LiveChatsWidget* panel = open(panelOf(true));
    ASSERT_TRUE(ts::waitFor([&] { return !panel->isChatDisabled(); }));
    panel->setOpen(true);
    panel->showInputField();
    auto* sheet = navigator->findChild<QWidget*>(QStringLiteral("liveChatSheetInput"));
    ASSERT_TRUE(sheet);
    auto* field = sheet->findChild<QPlainTextEdit*>();
    (void)ts::waitFor([] { return false; }, 20ms);
    EXPECT_FALSE(field->hasFocus());
    clock.advance(100ms);
    EXPECT_TRUE(ts::waitFor([&] { return field->hasFocus(); }));
    EXPECT_TRUE(ts::typeInto(sheet, QStringLiteral("Type your doubts here"), QStringLiteral("From the sheet")));
    EXPECT_EQ(chats->findChild<QLineEdit*>()->text(), QStringLiteral("From the sheet"));
    EXPECT_TRUE(ts::clickText(sheet, QStringLiteral("Send")));
    EXPECT_TRUE(ts::waitFor([&] { return navigator->routes().size() == 1; })) << "the sheet closed";
    EXPECT_EQ(lastEmitted(), QStringList{"From the sheet"});
    EXPECT_EQ(chats->findChild<QLineEdit*>()->text(), QString());
}

TEST_F(LiveChatsTest, NothingIsEmittedOnceThePanelIsGone)
{
    LiveChatsWidget* panel = openSide(1);
    panel->chooseView(ChatView::AllChats);
    qsizetype count = 0;
    QObject receiver;
    QObject::connect(panel, &LiveChatsWidget::messagesEmitted, &receiver, [&count] { ++count; });
    put(kAdminNode + QStringLiteral("/-a1"), adminMessage(kNowMs + 1'000, "Arrives"));
    ASSERT_TRUE(ts::waitFor([&] { return count > 0; }));
    delete chats;
    chats = nullptr;
    count = 0;
    put(kAdminNode + QStringLiteral("/-a2"), adminMessage(kNowMs + 2'000, "After the panel"));
    pushStudentMessage(QStringLiteral("58"), "Also after", kNowMs + 3'000);
    put(kPrivacyNode, 2);
    put(kSwitchNode, false);
    (void)ts::waitFor([] { return false; }, 50ms);
    EXPECT_EQ(count, 0);
}

// The institute's side writes times as whole numbers, texts and decimals:
// each is its instant, so the newest pinned message and the order hold
// across the forms.
TEST(LiveChatTimes, EveryFormOfATimeSortsByItsInstant)
{
    const auto at = [](tk::Json postedAt, const char* comment) {
        return LiveCommentModel{.pinstatus = QStringLiteral("1"),
                                .postedAt = std::move(postedAt),
                                .userComment = QString::fromLatin1(comment),
                                .userId = QStringLiteral("-1"),
                                .userName = QStringLiteral("Admin")};
    };
    const QList<LiveCommentModel> pinned = {at(1'700'000'000'000, "whole"), at("1700000000500", "text"),
                                            at(1.7000000009e12, "decimal"), at("1700000000700.0", "decimal text"),
                                            at("soon", "word")};
    EXPECT_EQ(live_chat::postedAtMs(pinned[2]), 1'700'000'000'900);
    EXPECT_EQ(live_chat::postedAtMs(pinned[3]), 1'700'000'000'700);
    EXPECT_FALSE(live_chat::postedAtMs(pinned[4]));
    EXPECT_EQ(live_chat::newestPinned(pinned)->userComment, QStringLiteral("decimal"));
    EXPECT_EQ(commentsOf(live_chat::combinedMessages(pinned, {})),
              (QStringList{"word", "whole", "text", "decimal text", "decimal"}));
}

TEST(CommentCard, ShowsTheSenderAndTimeAndCutsStudentTextsToFiveLines)
{
    const qint64 at = QDateTime(QDate(2026, 12, 17), QTime(17, 7)).toMSecsSinceEpoch();
    CommentCard admin(LiveCommentModel::fromJson(adminMessage(at, "See www.lindmar.example")), false, false);
    EXPECT_EQ(admin.senderName(), QStringLiteral("Admin"));
    EXPECT_EQ(admin.timeText(), QStringLiteral("05:07 PM"));

    const QString longText = QStringLiteral("A question that goes on. ").repeated(40);
    CommentCard student(LiveCommentModel::fromJson(message("58", "priya nair", at, longText)), false, false);
    EXPECT_EQ(student.senderName(), QStringLiteral("Priya Nair"));
    student.resize(360, student.heightForWidth(360));
    student.show();
    auto* text = qobject_cast<ReadMoreText*>(student.textView());
    ASSERT_TRUE(text);
    ASSERT_TRUE(ts::waitFor([&] { return text->width() > 0; }));
    EXPECT_EQ(text->shownLines().size(), 5);
    EXPECT_TRUE(text->shownLines().last().endsWith(QStringLiteral("… read more")));
    const int collapsed = student.heightForWidth(360);
    QTest::mouseClick(text, Qt::LeftButton, {}, text->toggleArea().center());
    EXPECT_TRUE(text->isExpanded());
    EXPECT_GT(student.heightForWidth(360), collapsed);
    EXPECT_TRUE(text->shownLines().last().endsWith(QStringLiteral("show less")));
    QTest::mouseClick(text, Qt::LeftButton, {}, text->toggleArea().center());
    EXPECT_FALSE(text->isExpanded());

    CommentCard shortOne(LiveCommentModel::fromJson(message("58", "priya", at, "Short")), false, false);
    shortOne.resize(360, 80);
    EXPECT_EQ(qobject_cast<ReadMoreText*>(shortOne.textView())->shownLines(), QStringList{"Short"});
}

} // namespace
