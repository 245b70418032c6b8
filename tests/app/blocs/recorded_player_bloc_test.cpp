/*
 * Tests the recorded player's bloc against a fake server, both the check whether a video may be
 * watched and the report of the time watched. Each event carries the id of its screen and each
 * state gives it back, so players that share a bloc can pick out their own answers. A failed check
 * ends in LimitExceeded, while a failed report adds no state at all.
 */
#include "app/blocs/recorded_player/recorded_player_bloc.h"

#include "tests/app/api/api_fixture.h"
#include "tests/app/blocs/states_after.h"
#include "tests/app/models/courses/course_samples.h"
#include "toolkit/json/json.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

namespace {

using ts::FakeReply;
using PlayerStates = std::vector<RecordedPlayerState>;
using RecordedPlayerBlocTest = ApiTest;

const QString kCheckPath = QStringLiteral("/api/get/canviewvideo");
const QString kReportPath = QStringLiteral("/api/post/update_video_views_watch_time");

// The folder flag is a boolean here and goes out as "1"; the report below takes it as text.
CheckVideoRestriction checkFrom(quint64 screenId)
{
    return {.screenId = screenId,
            .courseId = QStringLiteral("12"),
            .liveCourseId = QStringLiteral("901"),
            .ytFlag = QStringLiteral("0"),
            .folderWiseCourse = true};
}

// The video and course models travel with the event but not in the form, which holds only the user
// id and the six plain values.
UpdateVideoWatchTime reportFrom(quint64 screenId)
{
    return {.screenId = screenId,
            .courseId = QStringLiteral("12"),
            .videoId = QStringLiteral("901"),
            .ytFlag = QStringLiteral("0"),
            .watchTime = QStringLiteral("120"),
            .currentPosition = QStringLiteral("118.5"),
            .folderWiseCourse = QStringLiteral("1"),
            .videoData = CourseRecordData::fromJson(samples::contentItemJson()),
            .courseData = AllCourseData::fromJson(samples::courseJson())};
}

tk::Json limitReply(tk::Json data)
{
    return {{"status", 200}, {"message", "ok"}, {"data", std::move(data)}};
}

TEST_F(RecordedPlayerBlocTest, WithoutLimitsTheVideoMayBeWatchedAtOnce)
{
    RecordedPlayerBloc bloc{NetworkHelper()};
    // The permission comes without an Initial state before it and with empty data, since no server
    // was asked.
    EXPECT_EQ(ts::statesAfter(bloc, {ViewVideoWithoutRestriction{.screenId = 4}}, 1),
              (PlayerStates{CanViewVideo{.screenId = 4, .data = {}}}));
    EXPECT_EQ(server.requestCount(), 0);
}

TEST_F(RecordedPlayerBlocTest, TheCheckGivesWhatTheLimitLeavesAndAnyFailureClosesThePlayer)
{
    signIn(QStringLiteral("token"), QStringLiteral("41"));
    // The views left may be text or a number, and a word such as "three" counts as 0 yet still
    // lets the video be watched. The time left may be empty but must be there: without it the
    // reply is treated like a refusal or a lost connection.
    const struct {
        const char* name;
        FakeReply reply;
        RecordedPlayerState outcome;
    } cases[] = {
        {"views as text", FakeReply::json(limitReply({{"time_left", "10 min"}, {"video_views_left", "3"}})),
         CanViewVideo{.screenId = 7, .data = {.timeLeft = QStringLiteral("10 min"), .videoViewsLeft = 3}}},
        {"views as a number", FakeReply::json(limitReply({{"time_left", ""}, {"video_views_left", 3}})),
         CanViewVideo{.screenId = 7, .data = {.timeLeft = QString(), .videoViewsLeft = 3}}},
        {"views as a word", FakeReply::json(limitReply({{"time_left", "5 min"}, {"video_views_left", "three"}})),
         CanViewVideo{.screenId = 7, .data = {.timeLeft = QStringLiteral("5 min"), .videoViewsLeft = 0}}},
        {"no time left", FakeReply::json(limitReply({{"video_views_left", "3"}})), LimitExceeded{.screenId = 7}},
        {"refused", FakeReply::json({{"status", 403}, {"message", "No"}}, 403), LimitExceeded{.screenId = 7}},
        {"no connection", FakeReply::drop(), LimitExceeded{.screenId = 7}},
    };
    for (const auto& [name, reply, outcome] : cases) {
        SCOPED_TRACE(name);
        server.clearRequests();
        server.on("GET", kCheckPath, reply);
        RecordedPlayerBloc bloc{NetworkHelper()};
        // Initial carries the id too, so a screen can tell its own check from another's before the
        // answer comes.
        EXPECT_EQ(ts::statesAfter(bloc, {checkFrom(7)}, 2),
                  (PlayerStates{RecordedPlayerInitial{.screenId = 7}, outcome}));
        // A dropped connection is tried once more.
        ASSERT_GE(server.requestCount(), 1);
        EXPECT_EQ(server.requests().front().query, (ts::QueryItems{{"user_id", "41"},
                                                                   {"course_id", "12"},
                                                                   {"live_course_id", "901"},
                                                                   {"ytFlag", "0"},
                                                                   {"folder_wise_course", "1"}}));
    }
}

TEST_F(RecordedPlayerBlocTest, AReportIsSentAsAFormAndAFailedOneClosesNothing)
{
    signIn(QStringLiteral("token"), QStringLiteral("41"));
    server.on("POST", kReportPath, FakeReply::json({{"status", 200}, {"message", "Saved"}}));
    RecordedPlayerBloc bloc{NetworkHelper()};
    EXPECT_EQ(ts::statesAfter(bloc, {reportFrom(3)}, 2),
              (PlayerStates{RecordedPlayerInitial{.screenId = 3}, VideoWatchTimeUpdated{.screenId = 3}}));
    ASSERT_EQ(server.requestCount(), 1);
    QStringList fields;
    // Joined as name=value in the order sent, so the comparison covers the order of the form as
    // well.
    for (const ts::FormField& field : server.requests().front().formFields())
        fields.push_back(field.name + u'=' + field.text());
    EXPECT_EQ(fields, (QStringList{"user_id=41", "course_id=12", "video_id=901", "ytFlag=0", "watch_time=120",
                                   "current_position=118.5", "folder_wise_course=1"}));

    // After either failure Initial remains the only state, so a lost report does not stop a video.
    // This differs from the check, where the same failures close the player.
    for (const FakeReply& failure : {FakeReply::json({{"status", 500}, {"message", "Down"}}, 500), FakeReply::drop()}) {
        server.on("POST", kReportPath, failure);
        RecordedPlayerBloc fresh{NetworkHelper()};
        EXPECT_EQ(ts::statesAfter(fresh, {reportFrom(3)}, 1), (PlayerStates{RecordedPlayerInitial{.screenId = 3}}));
    }
}

TEST_F(RecordedPlayerBlocTest, ALateAnswerNamesTheScreenThatAskedNotTheOneOpenedSince)
{
    // The closing player's report is answered after the next player's check.
    server.on("POST", kReportPath,
              FakeReply::json({{"status", 200}, {"message", "Saved"}}).delayedBy(std::chrono::milliseconds(60)));
    server.on("GET", kCheckPath, FakeReply::json(limitReply({{"time_left", ""}, {"video_views_left", "2"}})));
    // Ids come from a static method and not from one bloc. They must differ, or the answers for
    // two screens could not be told apart.
    const quint64 closing = RecordedPlayerBloc::nextScreenId();
    const quint64 opening = RecordedPlayerBloc::nextScreenId();
    EXPECT_NE(closing, opening);
    RecordedPlayerBloc bloc{NetworkHelper()};
    // The report's answer is held back for 60 ms, so the check, sent second, is answered first.
    // The events are handled side by side: if the check waited for the report,
    // VideoWatchTimeUpdated would come before the second Initial.
    EXPECT_EQ(ts::statesAfter(bloc, {reportFrom(closing), checkFrom(opening)}, 4),
              (PlayerStates{RecordedPlayerInitial{.screenId = closing}, RecordedPlayerInitial{.screenId = opening},
                            CanViewVideo{.screenId = opening, .data = {.timeLeft = QString(), .videoViewsLeft = 2}},
                            VideoWatchTimeUpdated{.screenId = closing}}));

    // A check that fails late closes only its own player.
    server.on("GET", kCheckPath, FakeReply::drop().delayedBy(std::chrono::milliseconds(60)));
    const quint64 next = RecordedPlayerBloc::nextScreenId();
    // The dropped check ends after the next player already has its permission. LimitExceeded
    // carries the id of `closing`, so the player named by `next` has no reason to close.
    EXPECT_EQ(ts::statesAfter(bloc, {checkFrom(closing), ViewVideoWithoutRestriction{.screenId = next}}, 3),
              (PlayerStates{RecordedPlayerInitial{.screenId = closing}, CanViewVideo{.screenId = next, .data = {}},
                            LimitExceeded{.screenId = closing}}));
}

} // namespace
