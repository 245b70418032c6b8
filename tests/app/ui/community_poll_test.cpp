#include "app/ui/community_poll/community_poll.h"

#include "app/ui/community_poll/active_community_poll.h"
#include "app/ui/poll/community_poll_options_tile.h"
#include "tests/app/firebase/database_fixture.h"

#include <QTest>

namespace {

using Showing = ActiveCommunityPoll::Showing;
const QString kPoll = QStringLiteral("data/polls_course_room/p1/poll");

class CommunityPollTest : public DatabaseTest {
protected:
    // The poll p1 with two options and, unless null, these counts.
    static void putPoll(const tk::Json& counts = {{"option0", 3}, {"option1", 1}})
    {
        put(kPoll + QStringLiteral("/activePoll/activePollData"),
            {{"question", "Which is a prime?"}, {"options", {"4", "7"}}, {"totalOptions", 2}});
        if (!counts.is_null())
            put(kPoll + QStringLiteral("/activePollAnswer"), counts);
    }
};

ChatData pollMessage(const char* status, std::optional<QString> pollId = QStringLiteral("p1"))
{
    ChatData chat;
    chat.userId = QStringLiteral("-1");
    chat.type = QStringLiteral("poll");
    chat.pollId = std::move(pollId);
    chat.pollStatus = QString::fromUtf8(status);
    chat.question = QStringLiteral("<p>Which is a <b>prime</b>?</p>");
    chat.postedAt = 1;
    return chat;
}

bool showsOptions(const CommunityPoll& poll)
{
    return ts::waitFor([&] { return poll.options() && poll.options()->showing() == Showing::options; });
}

QStringList percents(const ActiveCommunityPoll& options)
{
    QStringList texts;
    for (const CommunityPollOptionsTile* tile : options.tiles())
        texts.append(tile->percentText());
    return texts;
}

// Status "0" opens with the counts read once; "1" opens collapsed and, once
// expanded, follows the counts live; collapsing drops the options.
TEST_F(CommunityPollTest, APollOpensByItsStatusAndReadsItsCountsLiveOrOnce)
{
    putPoll();
    put(kPoll + QStringLiteral("/userAnswers/user_41/selectedOptionAnswers"), tk::Json::array({0}));

    CommunityPoll once(pollMessage("0"));
    EXPECT_TRUE(once.isExpanded());
    ASSERT_TRUE(showsOptions(once));
    EXPECT_EQ(percents(*once.options()), (QStringList{QStringLiteral("75 %"), QStringLiteral("25 %")}));

    CommunityPoll live(pollMessage("1"));
    EXPECT_FALSE(live.isExpanded());
    EXPECT_FALSE(live.options());
    live.toggle();
    ASSERT_TRUE(showsOptions(live));

    put(kPoll + QStringLiteral("/activePollAnswer/option1"), 3);
    EXPECT_TRUE(ts::waitFor([&] { return percents(*live.options()).first() == QStringLiteral("50 %"); }));
    EXPECT_EQ(percents(*once.options()).first(), QStringLiteral("75 %"));

    live.toggle();
    QCoreApplication::processEvents();
    EXPECT_FALSE(live.options());
}

// An earlier vote shows as the choice, and taps change nothing; on a fresh
// poll two quick taps count one vote, which is kept once counted.
TEST_F(CommunityPollTest, AStudentVotesOnceHoweverFastTheTaps)
{
    putPoll({{"option0", 0}, {"option1", 0}});
    put(kPoll + QStringLiteral("/userAnswers/user_41/selectedOptionAnswers"), tk::Json::array({1}));
    CommunityPoll earlier(pollMessage("0"));
    ASSERT_TRUE(showsOptions(earlier));
    EXPECT_EQ(earlier.options()->chosenIndex(), 1);
    EXPECT_TRUE(earlier.options()->tiles().at(1)->isSelected());
    QTest::mouseClick(earlier.options()->tiles().at(0), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(valueAt(kPoll + QStringLiteral("/activePollAnswer/option0")), 0);

    put(kPoll + QStringLiteral("/userAnswers"), tk::Json());
    CommunityPoll fresh(pollMessage("1"));
    fresh.toggle();
    ASSERT_TRUE(showsOptions(fresh));
    ActiveCommunityPoll& options = *fresh.options();
    options.vote(1);
    options.vote(0);
    EXPECT_FALSE(options.chosenIndex());
    ASSERT_TRUE(ts::waitFor([&] { return options.chosenIndex() == 1; }));
    EXPECT_TRUE(eventually(kPoll + QStringLiteral("/activePollAnswer"), {{"option0", 0}, {"option1", 1}}));
    EXPECT_EQ(valueAt(kPoll + QStringLiteral("/userAnswers/user_41")),
              (tk::Json{{"is_correct", false}, {"name", "Asha"}, {"selectedOptionAnswers", {1}}, {"source", "iOS"}}));
    options.vote(0);
    QCoreApplication::processEvents();
    EXPECT_EQ(valueAt(kPoll + QStringLiteral("/activePollAnswer/option0")), 0);
}

// What stays where the options would be: the spinner while the counts are
// absent, nothing for a poll id that names no node, and an empty list for a
// poll without options.
TEST_F(CommunityPollTest, AbsentCountsOrAnIdThatIsNoKeyShowNoOptions)
{
    putPoll(tk::Json());
    CommunityPoll uncounted(pollMessage("0"));
    EXPECT_TRUE(ts::waitFor([&] { return uncounted.options()->showing() == Showing::loading; }));
    EXPECT_FALSE(ts::waitFor([&] { return uncounted.options()->showing() == Showing::options; },
                             std::chrono::milliseconds(200)));

    for (const std::optional<QString>& id : {std::optional<QString>(), std::optional<QString>(QStringLiteral("a/b")),
                                             std::optional<QString>(QStringLiteral("p.1"))}) {
        CommunityPoll invalid(pollMessage("0", id));
        EXPECT_TRUE(invalid.isExpanded());
        EXPECT_FALSE(invalid.options());
    }

    put(kPoll + QStringLiteral("/activePoll/activePollData/totalOptions"), 0);
    put(kPoll + QStringLiteral("/activePollAnswer"), {{"option0", 0}});
    CommunityPoll empty(pollMessage("0"));
    ASSERT_TRUE(showsOptions(empty));
    EXPECT_TRUE(empty.options()->tiles().isEmpty());
}

} // namespace
