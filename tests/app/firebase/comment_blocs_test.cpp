/*
 * Drives the comment and reply blocs with events and checks both the states they show and the
 * nodes they leave in the database. What a bloc sends is written to the database and comes back to
 * it as a longer loaded list, which is why tests poll the bloc's state or the stored value rather
 * than look once. Tests that expect no state, or an exact run of states, use ts::statesAfter. The
 * event helpers share one folder-course thread, so their writes land under kThread.
 */
#include "app/blocs/comment_replies/comment_replies_bloc.h"
#include "app/blocs/common_comments/common_comments_bloc.h"
#include "tests/app/blocs/states_after.h"
#include "tests/app/firebase/signed_in_database_fixture.h"

#include <optional>
#include <string>
#include <vector>

namespace {

namespace cc = common_comments;
namespace cr = comment_replies;

// The id "6101" gets "_f" here because the events set isFolderCourse; the thread of the same id
// without the suffix is a separate node.
const QString kThread = QStringLiteral("recordedComments/6101_f");

class CommentBlocsTest : public SignedInDatabaseTest {
protected:
    // The comment list the bloc shows once `expected` comments are there.
    static QList<CommonCommentData> commentsOnceThere(CommonCommentsBloc& bloc, qsizetype expected)
    {
        // Filled on each poll that finds the bloc loaded, so a wait that runs out still returns
        // the last list and the caller's size check shows what was there. A bloc never seen loaded
        // gives an empty list.
        QList<CommonCommentData> shown;
        (void)ts::waitFor([&] {
            const auto* loaded = std::get_if<cc::CommonCommentsLoaded>(&bloc.state());
            if (loaded)
                shown = loaded->comments;
            return loaded && loaded->comments.size() == expected;
        });
        return shown;
    }

    static QList<CommonCommentReply> repliesOnceThere(CommentRepliesBloc& bloc, qsizetype expected)
    {
        QList<CommonCommentReply> shown;
        (void)ts::waitFor([&] {
            const auto* loaded = std::get_if<cr::CommentRepliesLoaded>(&bloc.state());
            if (loaded)
                shown = loaded->replies;
            // The loaded state is needed too, so waiting for 0 replies does not end while the bloc
            // is still loading.
            return loaded && loaded->replies.size() == expected;
        });
        return shown;
    }

    static cc::LoadComments loadVideo(bool all = false)
    {
        return {.threadId = QStringLiteral("6101"), .isFolderCourse = true, .allComments = all};
    }

    static cc::AddComment commentOn(const char* text)
    {
        return {.text = QString::fromUtf8(text), .threadId = QStringLiteral("6101"), .isFolderCourse = true};
    }

    static cr::AddReply replyTo(const QString& commentKey, const char* text, const char* index)
    {
        return {.text = QString::fromUtf8(text),
                .threadId = QStringLiteral("6101"),
                .isFolderCourse = true,
                .commentKey = commentKey,
                .replyIndex = QString::fromLatin1(index)};
    }
};

tk::Json storedComment(const char* text, qint64 postedAt)
{
    return {{"postedAt", postedAt}, {"userComment", text}, {"userId", "52"}, {"userName", "ravi kumar"}};
}

QStringList textsOf(const QList<CommonCommentData>& comments)
{
    QStringList texts;
    for (const CommonCommentData& comment : comments)
        texts.push_back(comment.userComment.value_or(QStringLiteral("<none>")));
    return texts;
}

TEST_F(CommentBlocsTest, AThreadWithoutANodeIsEmptyAndTheFirstCommentMakesIt)
{
    CommonCommentsBloc bloc;
    // A missing node counts as loaded with an empty list: the second state is a default
    // CommonCommentsLoaded, not an error.
    EXPECT_EQ(ts::statesAfter(bloc, {loadVideo()}, 2),
              (std::vector<cc::State>{cc::CommonCommentsLoading{}, cc::CommonCommentsLoaded{}}));

    bloc.add(commentOn("  Why is b squared minus 4ac the test?  "));
    const QList<CommonCommentData> shown = commentsOnceThere(bloc, 1);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown.front().userComment, QStringLiteral("  Why is b squared minus 4ac the test?  ")) << "as typed";
    EXPECT_EQ(shown.front().userId, QStringLiteral("41"));
    EXPECT_EQ(shown.front().postedAt, kNowMs);
    EXPECT_EQ(valueAt(QStringLiteral("recordedComments/6101")), tk::Json()) << "a folder course's thread is its own";
}

TEST_F(CommentBlocsTest, BlankTextIsNotSent)
{
    CommonCommentsBloc bloc;
    (void)ts::statesAfter(bloc, {loadVideo()}, 2);
    // Neither an empty text nor one of spaces and a tab gives any state, not even an error, and
    // the thread's node is not made.
    EXPECT_EQ(ts::statesAfter(bloc, {commentOn(""), commentOn(" \t ")}, 1), std::vector<cc::State>{});
    EXPECT_EQ(valueAt(kThread), tk::Json());
}

TEST_F(CommentBlocsTest, WithoutTheDatabaseSignInNothingIsWrittenAndTheErrorSaysSo)
{
    flavorFirebaseApp().auth().signOut();
    CommonCommentsBloc bloc;
    (void)ts::statesAfter(bloc, {loadVideo()}, 2);
    // The load's states were taken before this call, so the single state here is the answer to the
    // comment.
    const std::vector<cc::State> states = ts::statesAfter(bloc, {commentOn("Hello")}, 1);
    ASSERT_EQ(states.size(), 1U);
    EXPECT_TRUE(std::holds_alternative<cc::CommonCommentsError>(states.front()));
    EXPECT_EQ(valueAt(kThread), tk::Json());
}

TEST_F(CommentBlocsTest, TheEmbeddedListHoldsTheNewestFiftyAndViewAllHoldsEvery)
{
    tk::Json comments = tk::Json::object();
    // Keys run from "c101" to "c160" and times from 1001 to 1060, so key order and time order
    // agree.
    for (int i = 1; i <= 60; ++i)
        comments["c" + std::to_string(100 + i)] = storedComment(("comment " + std::to_string(i)).c_str(), 1000 + i);
    put(kThread, comments);

    CommonCommentsBloc newest;
    newest.add(loadVideo());
    const QList<CommonCommentData> fifty = commentsOnceThere(newest, 50);
    ASSERT_EQ(fifty.size(), 50);
    EXPECT_EQ(fifty.front().userComment, QStringLiteral("comment 60"));
    EXPECT_EQ(fifty.back().userComment, QStringLiteral("comment 11"));

    CommonCommentsBloc all;
    all.add(loadVideo(true));
    const QList<CommonCommentData> every = commentsOnceThere(all, 60);
    ASSERT_EQ(every.size(), 60);
    EXPECT_EQ(every.back().userComment, QStringLiteral("comment 1"));
}

TEST_F(CommentBlocsTest, UnreadableEntriesAreDroppedAndTheRestShowNewestFirst)
{
    // Three of the seven go: "b" is no map, "c" has a number as its text, and "d" has a text where
    // replies belong. The rest sort by time, 500, 200, 100, and "e", which has no time, comes
    // last.
    put(kThread,
        {{"a", storedComment("older", 100)},
         {"b", "just a text"},
         {"c", {{"postedAt", 300}, {"userComment", 12}}},
         {"d", {{"postedAt", 400}, {"userComment", "bad replies"}, {"replies", "none"}}},
         {"e", {{"userComment", "no time"}, {"userName", "x"}}},
         {"f", storedComment("newer", 200)},
         {"g", {{"postedAt", 500}, {"userComment", "with replies"}, {"replies", {{"0", storedComment("r", 1)}}}}}});
    CommonCommentsBloc bloc;
    bloc.add(loadVideo(true));
    const QList<CommonCommentData> shown = commentsOnceThere(bloc, 4);
    EXPECT_EQ(textsOf(shown), (QStringList{QStringLiteral("with replies"), QStringLiteral("newer"),
                                           QStringLiteral("older"), QStringLiteral("no time")}));
    ASSERT_EQ(shown.size(), 4);
    ASSERT_TRUE(shown.front().replies.has_value());
    EXPECT_EQ(shown.front().replies->size(), 1);
    // The entry "newer" was stored without replies, which reads as no value rather than as an
    // empty list.
    EXPECT_FALSE(shown[1].replies.has_value());
}

TEST_F(CommentBlocsTest, AQueryThatCannotBeOpenedIsAnError)
{
    CommonCommentsBloc bloc;
    // The slash would split the id into two path levels. The load still gives two states, and the
    // error is the last of them.
    const std::vector<cc::State> states =
        ts::statesAfter(bloc, {cc::LoadComments{.threadId = QStringLiteral("61/01")}}, 2);
    ASSERT_EQ(states.size(), 2U);
    EXPECT_TRUE(std::holds_alternative<cc::CommonCommentsError>(states.back()));
}

TEST_F(CommentBlocsTest, RepliesTakeTheNextIndexAndAreListedNewestFirst)
{
    put(kThread + QStringLiteral("/k1"), storedComment("question", 100));
    CommentRepliesBloc bloc;
    bloc.add(cr::LoadReplies{.threadId = QStringLiteral("6101"), .isFolderCourse = true, .commentKey = "k1"});
    (void)repliesOnceThere(bloc, 0);

    // The index sent is the number of replies shown so far, so each send waits for the list to
    // hold the one before.
    bloc.add(replyTo(QStringLiteral("k1"), "first", "0"));
    (void)repliesOnceThere(bloc, 1);
    // A minute later, so the second reply has a greater time and its place at the front does not
    // hang on a tie.
    clock.setNow(clock.now().addSecs(60));
    bloc.add(replyTo(QStringLiteral("k1"), "second", "1"));
    const QList<CommonCommentReply> shown = repliesOnceThere(bloc, 2);
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown.front().userComment, QStringLiteral("second"));
    EXPECT_EQ(valueAt(kThread + QStringLiteral("/k1/replies/0/userComment")), "first");
    EXPECT_EQ(valueAt(kThread + QStringLiteral("/k1/replies/1/userComment")), "second");
    EXPECT_TRUE(valueAt(kThread + QStringLiteral("/k1/replies")).is_array()) << "the database's list form";
}

// Both sent from the same loaded list (index "0"), and a reply to a comment
// with more replies than the newest 50 the page holds: none overwrites another.
TEST_F(CommentBlocsTest, NoReplyOverwritesAnother)
{
    put(kThread + QStringLiteral("/k1"), storedComment("question", 100));
    CommentRepliesBloc first;
    CommentRepliesBloc second;
    first.add(replyTo(QStringLiteral("k1"), "from one", "0"));
    second.add(replyTo(QStringLiteral("k1"), "from two", "0"));
    ASSERT_TRUE(ts::waitFor([&] { return valueAt(kThread + QStringLiteral("/k1/replies")).size() == 2; }));
    QStringList stored;
    for (const tk::Json& reply : valueAt(kThread + QStringLiteral("/k1/replies")))
        stored.push_back(reply["userComment"].get<QString>());
    // Which of the two gets index 0 is not fixed, so the texts are sorted before the comparison.
    stored.sort();
    EXPECT_EQ(stored, (QStringList{QStringLiteral("from one"), QStringLiteral("from two")}));

    tk::Json many = tk::Json::object();
    for (int i = 0; i < 60; ++i)
        many[std::to_string(i)] = storedComment("old", i);
    put(kThread + QStringLiteral("/k2/replies"), many);
    CommentRepliesBloc late;
    late.add(cr::LoadReplies{.threadId = QStringLiteral("6101"), .isFolderCourse = true, .commentKey = "k2"});
    EXPECT_EQ(repliesOnceThere(late, 50).size(), 50) << "the newest 50";
    // The page shows 50 of the 60 replies and so sends index 50, which is taken. The reply must go
    // to 60, the first free index, and entry 50 must keep its text.
    late.add(replyTo(QStringLiteral("k2"), "late", "50"));
    EXPECT_TRUE(eventually(kThread + QStringLiteral("/k2/replies/60/userComment"), "late"));
    EXPECT_EQ(valueAt(kThread + QStringLiteral("/k2/replies/50/userComment")), "old");
}

TEST_F(CommentBlocsTest, RepliesThatDoNotReadAreDroppedAndANonListIsEmpty)
{
    // The text and the entry with a number as its comment are dropped, which leaves two of four,
    // with times 5 and 9.
    put(kThread + QStringLiteral("/k1/replies"),
        tk::Json::array({storedComment("kept", 5), "text", {{"userComment", 7}}, storedComment("newest", 9)}));
    CommentRepliesBloc bloc;
    bloc.add(cr::LoadReplies{.threadId = QStringLiteral("6101"), .isFolderCourse = true, .commentKey = "k1"});
    const QList<CommonCommentReply> shown = repliesOnceThere(bloc, 2);
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown.front().userComment, QStringLiteral("newest"));

    // The bloc is still listening, so the change of the node reaches it and the two replies give
    // way to an empty list.
    put(kThread + QStringLiteral("/k1/replies"), "not a list");
    EXPECT_TRUE(repliesOnceThere(bloc, 0).isEmpty());
}

TEST_F(CommentBlocsTest, ABlankReplyOrCommentKeyIsNotSent)
{
    CommentRepliesBloc bloc;
    // One event has blank text with a good key, the other good text with a blank key; either alone
    // stops the write.
    EXPECT_EQ(
        ts::statesAfter(bloc, {replyTo(QStringLiteral("k1"), "  ", "0"), replyTo(QStringLiteral(" "), "hi", "0")}, 1),
        std::vector<cr::State>{});
    EXPECT_EQ(valueAt(kThread), tk::Json());
}

} // namespace
