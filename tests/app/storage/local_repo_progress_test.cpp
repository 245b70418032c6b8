#include "app/storage/local_repo.h"

#include "app/models/live/poll_data.h"
#include "app/models/quizzes/test_omr_model.h"
#include "app/models/quizzes/test_omr_solution_model.h"
#include "app/models/tests/pretest_data.h"
#include "app/models/tests/test_title_data.h"
#include "app/models/video/video_history_data.h"
#include "app/storage/local_repo_keys.h"
#include "tests/app/api/api_fixture.h"
#include "tests/app/models/courses/course_samples.h"
#include "tests/app/storage/local_repo_fixture.h"
#include "tests/support/qt_printers.h"
#include "tests/support/wait.h"
#include "toolkit/json/format_error.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <vector>

namespace {

namespace keys = local_repo_keys;

TestOmrModel omrAttempt(const char* id, const char* title)
{
    TestOmrModel model;
    model.id = QString::fromUtf8(id);
    model.title = QString::fromUtf8(title);
    model.questions = QStringLiteral("2");
    model.initialize();
    return model;
}

QStringList omrTitles(const QList<TestOmrModel>& models)
{
    QStringList titles;
    for (const TestOmrModel& model : models) {
        titles.append(model.id + u':' + model.title);
    }
    return titles;
}

TestTitleData attemptedTest(const char* id, const char* title)
{
    TestTitleData test;
    test.id = QString::fromUtf8(id);
    test.title = QString::fromUtf8(title);
    test.dateTime = QDateTime(QDate(2024, 5, 1), QTime(9, 0));
    test.enddatetime = QDateTime(QDate(2024, 5, 2), QTime(9, 0));
    return test;
}

TEST_F(LocalRepoTest, ProgressMarksOfAFreshInstallReadAsNothing)
{
    const LocalRepo repo;
    EXPECT_TRUE(repo.getVideoHistory().isEmpty());
    EXPECT_TRUE(repo.getLocalVideoHistory(QStringLiteral("12")).isEmpty());
    EXPECT_FALSE(repo.getVideoWatchHistoryById(QStringLiteral("12"), QStringLiteral("901")));
    EXPECT_EQ(repo.getVideoWatchTime(QStringLiteral("901")), std::nullopt);
    EXPECT_TRUE(repo.getTestOMRModelsList().isEmpty());
    EXPECT_EQ(repo.getTestOmrModelById(QStringLiteral("5")), std::nullopt);
    EXPECT_EQ(repo.getOmrTestSolution(QStringLiteral("5")), std::nullopt);
    EXPECT_TRUE(repo.getAttemptedSubjectiveTests(QStringLiteral("12")).isEmpty());
    EXPECT_TRUE(repo.getAttemptedTests().isEmpty());
    EXPECT_EQ(repo.getPretestData(QStringLiteral("3")), std::nullopt);
    EXPECT_EQ(repo.getPollVote(QStringLiteral("p1")), std::nullopt);
    EXPECT_FALSE(repo.getTelegramConnectStatusByCourseId(QStringLiteral("12")));
}

TEST_F(LocalRepoTest, ProgressRecordsReadBackUnderTheirKeys)
{
    const LocalRepo repo;
    EXPECT_TRUE(saved(repo.toggleVideoCompletion(QStringLiteral("12"), {QStringLiteral("901")})));
    EXPECT_TRUE(repo.getVideoWatchHistoryById(QStringLiteral("12"), QStringLiteral("901")));
    EXPECT_FALSE(repo.getVideoWatchHistoryById(QStringLiteral("13"), QStringLiteral("901")));

    EXPECT_TRUE(saved(repo.setVideoWatchTime(QStringLiteral("901"), 125)));
    EXPECT_EQ(LocalRepo::readOptInteger(QStringLiteral("901")), 125) << "under the video id itself";

    const TestOmrSolutionModel solution{.data =
                                            QList<TestOmrSolution>{{.questionNo = 1, .solution = QStringLiteral("B")}}};
    EXPECT_TRUE(saved(repo.setOmrTestSolution(solution, QStringLiteral("12"))));
    EXPECT_EQ(repo.getOmrTestSolution(QStringLiteral("12")), solution);
    EXPECT_TRUE(LocalRepo::hasKey(QStringLiteral("OMR_RESULT-12")));

    const PretestData answers{.district = QStringLiteral("Agra (आगरा)"),
                              .category = QStringLiteral("OBC"),
                              .gender = QStringLiteral("Female")};
    (void)repo.savePretestData(QStringLiteral("3"), answers);
    EXPECT_EQ(repo.getPretestData(QStringLiteral("3")), answers);

    EXPECT_TRUE(saved(repo.setTelegramConnectStatusByCourseId(QStringLiteral("12"))));
    EXPECT_TRUE(repo.getTelegramConnectStatusByCourseId(QStringLiteral("12")));
}

TEST_F(LocalRepoTest, AnIdCollidingWithAnotherKeyIsNeitherReadNorWritten)
{
    const LocalRepo repo;
    (void)LocalRepo::writeText(keys::kUserId, QStringLiteral("41"));
    EXPECT_FALSE(saved(repo.setVideoWatchTime(keys::kUserId, 30)));
    EXPECT_FALSE(saved(repo.setLiveClassHandRaiseKey(keys::kUserId, QStringLiteral("-Nx1"))));
    EXPECT_EQ(repo.getVideoWatchTime(keys::kUserId), std::nullopt);
    EXPECT_EQ(repo.getUserId(), QStringLiteral("41"));

    EXPECT_TRUE(saved(repo.setLiveClassHandRaiseKey(QStringLiteral("live-7"), QStringLiteral("-Nx1"))));
    EXPECT_EQ(LocalRepo::readText(QStringLiteral("live-7")), QStringLiteral("-Nx1"));
}

TEST_F(LocalRepoTest, VideoHistoryThatDoesNotReadIsEmpty)
{
    const tk::Json entry = {{"videoData", samples::contentItemJson()},
                            {"courseData", samples::courseJson()},
                            {"timestamp", "2024-05-01T10:30:00.000"}};
    (void)LocalRepo::writeJson(keys::kVideoHistory, tk::Json::array({entry}));
    ASSERT_EQ(LocalRepo().getVideoHistory().size(), 1);
    EXPECT_EQ(LocalRepo().getVideoHistory().constFirst().timestamp, QDateTime(QDate(2024, 5, 1), QTime(10, 30)));

    for (const char* unreadable : {"[", "{}", R"([{"videoData":{}}])", R"([1])"}) {
        (void)LocalRepo::writeText(keys::kVideoHistory, QString::fromUtf8(unreadable));
        EXPECT_TRUE(LocalRepo().getVideoHistory().isEmpty()) << unreadable;
    }
}

TEST_F(LocalRepoTest, AnOmrAttemptIsStoredOncePerTestAndLast)
{
    const LocalRepo repo;
    (void)repo.updateTestOmrModelById(omrAttempt("5", "first"));
    EXPECT_EQ(omrTitles(repo.getTestOMRModelsList()), QStringList{QStringLiteral("5:first")}) << "on an empty store";

    (void)repo.saveTestOMRModelsList({omrAttempt("5", "a"), omrAttempt("6", "b"), omrAttempt("5", "c")});
    EXPECT_EQ(repo.getTestOmrModelById(QStringLiteral("5"))->title, QStringLiteral("a")) << "the first match";

    (void)repo.updateTestOmrModelById(omrAttempt("5", "new"));
    EXPECT_EQ(omrTitles(repo.getTestOMRModelsList()), (QStringList{QStringLiteral("6:b"), QStringLiteral("5:new")}));
    EXPECT_EQ(repo.getTestOmrModelById(QStringLiteral("5")), omrAttempt("5", "new")) << "sheet included";
}

// A stored attempt that does not read (an old or damaged text) costs only
// itself: the others read, and it is written back as it was, while an
// update replaces a record of its id whether or not it reads.
TEST_F(LocalRepoTest, AStoredOmrAttemptThatDoesNotReadIsLeftOutAndKept)
{
    const LocalRepo repo;
    TestOmrModel unknownState = omrAttempt("8", "marked");
    const QString stored6 = omrAttempt("6", "b").toJson();
    QString unreadable8 = unknownState.toJson();
    unreadable8.replace(QStringLiteral(R"("state":"1")"), QStringLiteral(R"("state":"4")"));
    const QString notJson = QStringLiteral("{\"id\":\"9\",");
    ASSERT_TRUE(saved(
        LocalRepo::writeTextList(keys::kOmrTestData, {omrAttempt("5", "a").toJson(), unreadable8, notJson, stored6})));

    EXPECT_EQ(omrTitles(repo.getTestOMRModelsList()), (QStringList{QStringLiteral("5:a"), QStringLiteral("6:b")}));
    EXPECT_EQ(repo.getTestOmrModelById(QStringLiteral("8")), std::nullopt);

    (void)repo.updateTestOmrModelById(omrAttempt("5", "new"));
    (void)repo.updateTestOmrModelById(omrAttempt("8", "fresh"));
    EXPECT_EQ(LocalRepo::readOptTextList(keys::kOmrTestData),
              (QStringList{notJson, stored6, omrAttempt("5", "new").toJson(), omrAttempt("8", "fresh").toJson()}));
    EXPECT_EQ(repo.getTestOmrModelById(QStringLiteral("8"))->title, QStringLiteral("fresh"));

    // An id written after a long sheet is found all the same.
    tk::Json late = tk::Json::object();
    late["title"] = QString(300, u'x');
    late["id"] = QStringLiteral("6");
    ASSERT_TRUE(saved(LocalRepo::writeTextList(keys::kOmrTestData, {QString::fromUtf8(tk::dumpJson(late))})));
    (void)repo.updateTestOmrModelById(omrAttempt("6", "c"));
    EXPECT_EQ(LocalRepo::readOptTextList(keys::kOmrTestData), QStringList{omrAttempt("6", "c").toJson()});
}

TEST_F(LocalRepoTest, ASubjectiveTestIsMarkedAttemptedOnce)
{
    const LocalRepo repo;
    for (int time = 0; time < 2; ++time) {
        EXPECT_TRUE(saved(repo.markSubjectiveTestAttempted(QStringLiteral("12"), QStringLiteral("t1"))));
    }
    (void)repo.markSubjectiveTestAttempted(QStringLiteral("12"), QStringLiteral("t2"));
    EXPECT_EQ(repo.getAttemptedSubjectiveTests(QStringLiteral("12")),
              (QStringList{QStringLiteral("t1"), QStringLiteral("t2")}));
}

TEST_F(LocalRepoTest, AnAttemptedTestAddedAgainMovesToTheEndWithTheNewData)
{
    const LocalRepo repo;
    repo.addAttemptedTest(attemptedTest("1", "Mock 1"));
    repo.addAttemptedTest(attemptedTest("2", "Mock 2"));
    repo.addAttemptedTest(attemptedTest("1", "Mock 1 again"));
    ASSERT_TRUE(ts::waitFor([&repo] { return repo.getAttemptedTests().size() == 2; }));
    ASSERT_TRUE(ts::waitFor([&repo] { return repo.getAttemptedTests().constLast().title == "Mock 1 again"; }));
    EXPECT_EQ(repo.getAttemptedTests(),
              (QList<TestTitleData>{attemptedTest("2", "Mock 2"), attemptedTest("1", "Mock 1 again")}));
}

TEST_F(LocalRepoTest, APollVoteIsReadOnlyWhenStoredAndClearedOnlyWhenThere)
{
    const LocalRepo repo;
    EXPECT_TRUE(saved(repo.clearPollVote(QStringLiteral("p1")))) << "nothing to clear";

    const PollData poll = PollData::fromJson(QStringLiteral(R"({"totalOptions":2,"question":"Q?","options":["a","b"],)"
                                                            R"("votes":[3,4],"totalVotes":7,"answers":[1]})"));
    EXPECT_TRUE(saved(repo.recordPollVote(poll.copyWith(1), QStringLiteral("p1"))));
    EXPECT_EQ(repo.getPollVote(QStringLiteral("p1"))->selectedOptionIndex, 1);

    EXPECT_TRUE(saved(repo.clearPollVote(QStringLiteral("p1"))));
    EXPECT_FALSE(LocalRepo::hasKey(QStringLiteral("Poll_p1")));

    (void)LocalRepo::writeText(QStringLiteral("Poll_p1"), QStringLiteral(" "));
    EXPECT_THROW((void)repo.getPollVote(QStringLiteral("p1")), tk::FormatError) << "only a missing vote is none";
}

using ts::FakeReply;

const QString kPlayedVideos = QStringLiteral("/api/get/getVideoCompletion");

TEST_F(ApiTest, PlayedVideosFromTheServerReplaceTheLocalListUnlessTheRequestFails)
{
    const LocalRepo repo;
    (void)repo.toggleVideoCompletion(QStringLiteral("12"), {QStringLiteral("old")});
    struct Case {
        const char* name;
        FakeReply reply;
        QStringList result;
        QStringList stored;
    };
    const std::vector<Case> cases = {
        {"failed", FakeReply::json({{"status", 500}}, 500), {}, {QStringLiteral("old")}},
        {"completed videos",
         FakeReply::json({{"status", 200}, {"data", {{"901", 1}, {"902", 0}, {"903", 1}}}}),
         {QStringLiteral("901"), QStringLiteral("903")},
         {QStringLiteral("901"), QStringLiteral("903")}},
        {"none", FakeReply::json({{"status", 200}, {"data", tk::Json::object()}}), {}, {}},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        server.on("GET", kPlayedVideos, testCase.reply);
        EXPECT_EQ(ts::runTask(repo.getPlayedVideos(QStringLiteral("12"))), testCase.result);
        EXPECT_EQ(repo.getLocalVideoHistory(QStringLiteral("12")), testCase.stored);
    }
    const auto request = server.requests().constLast();
    EXPECT_EQ(request.queryValue(u"item_id"), QStringLiteral("12"));
    EXPECT_EQ(request.queryValue(u"item_type"), QStringLiteral("10"));
}

} // namespace
