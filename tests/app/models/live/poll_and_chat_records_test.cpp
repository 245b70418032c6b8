#include "app/models/live/live_comment_model.h"
#include "app/models/live/poll_data.h"

#include "tests/app/models/format_error_path.h"
#include "tests/support/qt_printers.h"
#include "toolkit/json/json.h"

#include <gtest/gtest.h>

namespace {

TEST(PollData, TheDatabaseFormCountsBothOptionKeysUpToTheOptionCount)
{
    const PollData poll = PollData::fromFirebaseData({{"totalOptions", 3},
                                                      {"question", "Q?"},
                                                      {"options", {"a", "b", "c"}},
                                                      {"answer", {2}},
                                                      {"option_0", 4},
                                                      {"option0", 1},
                                                      {"option_2", 5},
                                                      {"option_3", 9},
                                                      {"pollId", "p1"}});
    EXPECT_EQ(poll.votes, (QList<qint64>{4, 1, 5}));
    EXPECT_EQ(poll.totalVotes, 10);
    EXPECT_EQ(poll.answers, QList<qint64>{2});
    EXPECT_EQ(poll.pollId, QStringLiteral("p1"));

    const PollData vote = PollData::fromJson(poll.copyWith(1).toJson());
    EXPECT_EQ(vote.selectedOptionIndex, 1);
    EXPECT_EQ(vote.votes, poll.votes);
    EXPECT_EQ(vote.pollId, std::nullopt) << "not written";
    EXPECT_EQ(vote, poll) << "the same poll, whatever the counts and choice";
    PollData other = poll;
    other.question = QStringLiteral("Another?");
    EXPECT_NE(other, poll);

    EXPECT_EQ(ts::formatErrorPath([] { return PollData::fromJson(QStringLiteral(R"({"totalOptions":1})")); }),
              "answers");
}

TEST(LiveCommentModel, TheRequiredKeysMustBeThere)
{
    const tk::Json message = {
        {"pinstatus", "0"}, {"postedAt", 1700000000000}, {"userComment", "Hi"},  {"userFlag", "0"},
        {"userId", "41"},   {"userName", "Asha"},        {"userTime", "5:07 PM"}};
    EXPECT_EQ(LiveCommentModel::fromJson(message).toJson(), message);
    for (const char* key : {"postedAt", "userComment", "userId", "userName"}) {
        tk::Json incomplete = message;
        incomplete.erase(key);
        EXPECT_EQ(ts::formatErrorPath([&incomplete] { return LiveCommentModel::fromJson(incomplete); }), key);
    }
}

} // namespace
