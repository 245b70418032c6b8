#include "tests/app/api/endpoints/endpoint_table.h"

#include "app/api/challenge_token_source.h"
#include "app/api/custom_response_model.h"
#include "app/api/general_exception.h"
#include "app/api/network_helper.h"
#include "app/api/transport_error.h"
#include "app/models/courses/all_course_data.h"
#include "app/models/courses/course_record_data.h"
#include "app/models/video/bonus_episodes.h"
#include "app/models/video/recorded_video_quality_model.h"
#include "app/models/video/video_restriction_response_model.h"
#include "app/models/video/video_short_data.h"
#include "app/models/video/video_timestamp_model.h"
#include "tests/app/models/courses/course_samples.h"
#include "toolkit/json/format_error.h"
#include "toolkit/text/dart_text.h"

#include <QStringList>

#include <array>
#include <memory>
#include <stdexcept>

namespace {

using ts::FakeReply;
using VideoEndpoints = ApiTest;

// Hands out a fixed token (or none), as a challenge page would.
class FixedChallenge final : public ChallengeTokenSource {
public:
    // Passing std::nullopt stands for a challenge that ended without a token, which is not the
    // same as one that failed.
    explicit FixedChallenge(std::optional<QString> token) : m_token(std::move(token)) {}

    // The member is copied into the result, so one source can be awaited more than once and gives
    // the same token each time.
    QCoro::Task<std::optional<QString>> getReCaptchaValue() override { co_return m_token; }

private:
    std::optional<QString> m_token;
};

// The failing counterpart of FixedChallenge: awaiting it raises an exception instead of giving a
// token or nothing.
class FailingChallenge final : public ChallengeTokenSource {
public:
    QCoro::Task<std::optional<QString>> getReCaptchaValue() override
    {
        // Thrown inside a coroutine body, the exception is kept in the task and raised again where
        // the task is awaited, not where the method is called.
        throw CustomException(tk::Json(QStringLiteral("no page")));
        // Never reached, but the co_return is what makes this function a coroutine. Without it the
        // exception would leave the call itself and no task would exist to await.
        co_return std::nullopt;
    }
};

// Wraps a payload in the reply envelope the endpoints use. The data key is present even for a null
// payload, as in the updateVideoWatchAttempts row.
tk::Json withData(tk::Json data)
{
    return {{"status", 200}, {"message", "ok"}, {"data", std::move(data)}};
}

// Shared by the getVideoDetailsById row and the videoDetails helper, so both send the same
// queries. The values are strings because they travel as query text.
const tk::Json kDetailsQueries = {
    {"course_id", "12"}, {"video_id", "901"}, {"ytflag", "0"}, {"folder_wise_course", "1"}};

// In rows whose call ignores its argument, params is not an input but purely the expectation: the
// method has to build those parameters itself. For example, getMpdLinks(true, "901") has to send
// videoid=901 and folder_wise_course=1.
const auto kVideoRows = std::to_array<EndpointRow>({
    {.method = "getVideoDetailsById",
     .verb = "GET",
     .path = "get/fetchVideoDetailsById",
     .carrier = Carrier::query,
     .params = kDetailsQueries,
     .reply = withData(samples::contentItemJson()),
     .call = [](tk::Json params) -> QCoro::Task<QString> {
         // The token is not listed among the row's params because it travels as a header; the
         // header test further down checks it.
         const CourseRecordData video = co_await NetworkHelper().getVideoDetailsById(
             std::move(params), std::make_shared<FixedChallenge>(QStringLiteral("tok")));
         co_return tk::dartText(video.title);
     },
     .expected = "Lecture 1"},
    {.method = "updateVideoWatchAttempts",
     .verb = "POST",
     .path = "post/watch_videov2",
     .carrier = Carrier::form,
     .params = {{"user_id", "41"},
                {"course_id", "12"},
                {"live_course_id", "901"},
                {"ytFlag", "0"},
                {"folder_wise_course", "1"}},
     .reply = withData(nullptr),
     .call = [](tk::Json params) -> QCoro::Task<QString> {
         // This call has no result to compare, so reaching kDone only shows that it finished
         // without throwing on a null payload.
         co_await NetworkHelper().updateVideoWatchAttempts(std::move(params));
         co_return kDone;
     },
     .expected = kDone,
     .afterCreated = wholeBody(kRefusal)},
    {.method = "getMpdLinks",
     .verb = "GET",
     .path = "get/get_mpd_drm_links",
     .carrier = Carrier::query,
     .params = {{"videoid", "901"}, {"folder_wise_course", "1"}},
     .reply = withData(tk::Json::array(
         {{{"path", samples::enciphered(QStringLiteral("https://cdn.example.com/d/901.mpd"))}, {"quality", "HD"}}})),
     .call = [](tk::Json) -> QCoro::Task<QString> {
         // The reply holds the path enciphered while the expected text has it in plain form, so
         // the row passes only if getMpdLinks deciphers it. The lambda gives "HD" and the link;
         // the leading 1 is added by firstOf.
         const QList<RecordedVideoQualityModel> links =
             co_await NetworkHelper().getMpdLinks(true, QStringLiteral("901"));
         co_return firstOf(
             links, [](const RecordedVideoQualityModel& link) -> QString { return link.quality + u' ' + link.link; });
     },
     .expected = "1 HD https://cdn.example.com/d/901.mpd"},
    {.method = "checkVideoRestriction",
     .verb = "GET",
     .path = "get/canviewvideo",
     .carrier = Carrier::query,
     .params = {{"user_id", "41"},
                {"course_id", "12"},
                {"live_course_id", "901"},
                {"ytFlag", "0"},
                {"folder_wise_course", "0"}},
     .reply = withData({{"time_left", "10 min"}, {"video_views_left", "3"}}),
     .call = [](tk::Json params) -> QCoro::Task<QString> {
         // The reply gives the views left as the string "3", and the model holds it as a number,
         // hence the conversion back to text for the comparison.
         const VideoRestrictionResponseModel limit = co_await NetworkHelper().checkVideoRestriction(std::move(params));
         co_return limit.data.timeLeft + u' ' + QString::number(limit.data.videoViewsLeft);
     },
     .expected = "10 min 3"},
    {.method = "updateVideoWatchTime",
     .verb = "POST",
     .path = "post/update_video_views_watch_time",
     .carrier = Carrier::form,
     .params = {{"user_id", "41"},
                {"course_id", "12"},
                {"video_id", "901"},
                {"ytFlag", "0"},
                {"watch_time", "120"},
                {"current_position", "118.5"},
                {"folder_wise_course", "0"}},
     .reply = {{"status", 200}, {"message", "Saved"}},
     .call = [](tk::Json params) -> QCoro::Task<QString> {
         // The text comes from the top level of the reply, which is why this row's reply has no
         // data key.
         co_return (co_await NetworkHelper().updateVideoWatchTime(std::move(params))).message;
     },
     .expected = "Saved"},
    {.method = "getVideoTimestamp",
     .verb = "GET",
     .path = "get/get_video_timestamps",
     .carrier = Carrier::query,
     .params = {{"item_id", "12"}, {"video_id", "901"}, {"item_type", "10"}},
     .reply = withData(tk::Json::array({{{"from_time", "0"}, {"to_time", "60"}, {"title", "Intro"}}})),
     .call = [](tk::Json params) -> QCoro::Task<QString> {
         // front() needs at least one chapter, so the reply must keep a non-empty list. The size
         // in the result also catches extra or lost entries.
         const QList<VideoTimestampModel> chapters = co_await NetworkHelper().getVideoTimestamp(std::move(params));
         co_return QString::number(chapters.size()) + u' ' + chapters.front().title;
     },
     .expected = "1 Intro",
     .afterCreated = wholeBody(kRefusal)},
    {.method = "markVideoAsComplete",
     .verb = "POST",
     .path = "post/toggleMarkAsComplete",
     .carrier = Carrier::json,
     .params = {{"item_id", "12"}, {"item_type", "10"}, {"video_id", "901"}},
     .reply = withData({{"11", 1}, {"12", 0}, {"13", "1"}}),
     .call = [](tk::Json params) -> QCoro::Task<QString> {
         // Only ids whose value is the number 1 count as complete: of 11 with 1, 12 with 0 and 13
         // with the string "1", just 11 is returned.
         co_return (co_await NetworkHelper().markVideoAsComplete(std::move(params))).join(u',');
     },
     .expected = "11"},
    {.method = "getPlayedVideos",
     .verb = "GET",
     .path = "get/getVideoCompletion",
     .carrier = Carrier::query,
     .params = {{"item_id", "12"}, {"item_type", "10"}},
     .reply = withData({{"22", 1}, {"21", 1}}),
     .call = [](tk::Json params) -> QCoro::Task<QString> {
         // The ids come back in the order of the reply, 22 before 21, and not sorted.
         co_return (co_await NetworkHelper().getPlayedVideos(std::move(params))).join(u',');
     },
     .expected = "22,21"},
    {.method = "getPlayedVideos of a list",
     .verb = "GET",
     .path = "get/getVideoCompletion",
     .carrier = Carrier::query,
     .params = {{"item_id", "12"}, {"item_type", "10"}},
     .reply = withData(tk::Json::array({"21"})),
     .call = [](tk::Json params) -> QCoro::Task<QString> {
         // A list in place of the id map is no error but yields no ids, even though it holds "21".
         // The row reports the size, since joining an empty list would give just an empty string.
         co_return QString::number((co_await NetworkHelper().getPlayedVideos(std::move(params))).size());
     },
     .expected = "0"},
    {.method = "getVideoShorts",
     .verb = "GET",
     .path = "get/shorts",
     .carrier = Carrier::query,
     .params = {{"start", "-1"}},
     .reply = withData(tk::Json::array({{{"id", "1"}, {"video_url", "https://cdn.example.com/s1.mp4"}}})),
     .call = [](tk::Json) -> QCoro::Task<QString> {
         // The method takes no arguments and sends start=-1 by itself. The optional and its first
         // element are read unchecked, so the reply has to contain a short.
         const std::optional<QList<VideoShortData>> shorts = co_await NetworkHelper().getVideoShorts();
         co_return QString::number(shorts->size()) + u' ' + shorts->front().videoUrl.value_or(QString());
     },
     .expected = "1 https://cdn.example.com/s1.mp4"},
    {.method = "getFolderCourseById",
     .verb = "GET",
     .path = "get/coursenew_by_idv2",
     .carrier = Carrier::query,
     .params = {{"id", "12"}},
     .reply = withData(tk::Json::array({samples::courseJson()})),
     .call = [](tk::Json params) -> QCoro::Task<QString> {
         // The endpoint answers with an array, but the method returns a single course taken out of
         // it.
         co_return tk::dartText((co_await NetworkHelper().getFolderCourseById(std::move(params))).courseName);
     },
     .expected = "SSC CGL"},
    {.method = "getOneTimeYTConnectionToken",
     .verb = "POST",
     .path = "auth/getOneTimeToken",
     .carrier = Carrier::form,
     .params = tk::Json::object(),
     .reply = withData("ott-1"),
     .call = [](tk::Json) -> QCoro::Task<QString> { co_return co_await NetworkHelper().getOneTimeYTConnectionToken(); },
     .expected = "ott-1"},
    {.method = "getYtconnectionStatus",
     .verb = "GET",
     .path = "ytsubscription/get-yt-membership-details",
     .carrier = Carrier::query,
     .params = tk::Json::object(),
     .reply = withData({{"connection_status", "connected"}}),
     .call = [](tk::Json) -> QCoro::Task<QString> {
         // The fallback turns a missing status into a plain mismatch, "none" against "connected",
         // instead of a read of an empty optional.
         co_return (co_await NetworkHelper().getYtconnectionStatus()).value_or(QStringLiteral("none"));
     },
     .expected = "connected"},
    {.method = "disconnectYtMembership",
     .verb = "POST",
     .path = "ytsubscription/disconnectYT",
     .carrier = Carrier::form,
     .params = tk::Json::object(),
     .reply = {{"status", 200}, {"message", "Disconnected"}},
     .call = [](tk::Json) -> QCoro::Task<QString> {
         // Here the whole reply body is the result, not its message or data, so the expected text
         // shows both keys in unquoted map form.
         co_return tk::dartText(co_await NetworkHelper().disconnectYtMembership());
     },
     .expected = "{status: 200, message: Disconnected}"},
});

// Takes its arguments by value so that the coroutine owns them until it finishes. A null challenge
// is allowed and is one of the failure cases below.
QCoro::Task<CourseRecordData> videoDetails(std::shared_ptr<ChallengeTokenSource> challenge,
                                           tk::Json extraHeaders = tk::Json::object())
{
    co_return co_await NetworkHelper().getVideoDetailsById(kDetailsQueries, std::move(challenge),
                                                           std::move(extraHeaders));
}

// A master playlist whose variants are `links`, each after a tag that ends
// in "NONE".
QString playlistOf(const QStringList& links)
{
    // Two links give five lines: the header, then a tag and a URL for each. Here the last URL also
    // ends in a line break; the playlists without one are written out by hand in the test.
    QString playlist = QStringLiteral("#EXTM3U\n");
    for (const QString& link : links)
        playlist += QStringLiteral("#EXT-X-STREAM-INF:BANDWIDTH=800000,CLOSED-CAPTIONS=NONE\n") + link + u'\n';
    return playlist;
}

// Numbers the files from 1, so a link's name tells its place in the playlist: variants(3) ends in
// 1.m3u8, 2.m3u8 and 3.m3u8. A count of 0 gives an empty list.
QStringList variants(int count)
{
    QStringList links;
    for (int index = 1; index <= count; ++index)
        links.push_back(QStringLiteral("https://cdn.example.com/v/%1.m3u8").arg(index));
    return links;
}

// The fixed id m-7 is what the test later looks for in the media_id query.
QCoro::Task<QList<RecordedVideoQualityModel>> qualityLinks()
{
    co_return co_await NetworkHelper().getMediaIDVideoQualityLinks(QStringLiteral("m-7"));
}

} // namespace

TEST_F(VideoEndpoints, EachSendsItsRowAndReadsItsReply)
{
    // The refusal passed here is the same body from which the two rows with an afterCreated entry
    // build their expectation.
    expectRows(server, kVideoRows, {.createdReply = kRefusal});
}

TEST_F(VideoEndpoints, TheVideoDetailsCarryTheFixedHeadersAndTheChallengeToken)
{
    server.on("GET", "/api/get/fetchVideoDetailsById", FakeReply::json(withData(samples::contentItemJson())));
    // A null sentToken means that no token header may be sent at all. That holds for a missing
    // token and for one of blanks only, while a caller's IOS-VERSION of 17.2 replaces the default
    // 0.0.
    const struct {
        std::optional<QString> token;
        tk::Json extraHeaders;
        QByteArray iosVersion;
        QByteArray sentToken;
    } cases[] = {
        {QStringLiteral("tok"), tk::Json::object(), "0.0", "tok"},
        {std::nullopt, tk::Json::object(), "0.0", {}},
        {QStringLiteral("  "), tk::Json::object(), "0.0", {}},
        {QStringLiteral("tok"), {{"IOS-VERSION", "17.2"}}, "17.2", "tok"},
    };
    for (const auto& check : cases) {
        // Each case has to start with an empty request log, since front() below would otherwise
        // return the first case's request every time.
        server.clearRequests();
        (void)ts::runTask(videoDetails(std::make_shared<FixedChallenge>(check.token), check.extraHeaders));
        const ts::RecordedRequest request = server.requests().front();
        SCOPED_TRACE(check.token.value_or(QStringLiteral("<none>")).toStdString());
        EXPECT_EQ(request.header("IS-IPAD"), "0");
        EXPECT_EQ(request.header("IOS-VERSION"), check.iosVersion);
        EXPECT_EQ(request.header("X-Recaptcha-Token"), check.sentToken);
        // A null QByteArray compares equal to an empty one, so the comparison above cannot tell an
        // empty header from an absent one. This line checks its presence separately.
        EXPECT_EQ(ts::hasHeader(request.headers, "X-Recaptcha-Token"), !check.sentToken.isNull());
    }
}

TEST_F(VideoEndpoints, AChallengeThatFailsStopsTheVideoDetailsBeforeAnyRequest)
{
    // Both a source that throws and a missing source must surface as a CustomException with the
    // same prefix, followed by the particular reason.
    const struct {
        std::shared_ptr<ChallengeTokenSource> challenge;
        QString text;
    } cases[] = {
        {std::make_shared<FailingChallenge>(), QStringLiteral("Error retreiving reCaptcha value: no page")},
        {nullptr, QStringLiteral("Error retreiving reCaptcha value: no challenge token source")},
    };
    for (const auto& check : cases) {
        // The error's text matters as well as its type, so it is caught by hand; without
        // ADD_FAILURE a call that did not throw would pass unnoticed.
        try {
            (void)ts::runTask(videoDetails(check.challenge));
            ADD_FAILURE() << "no error";
        } catch (const CustomException& error) {
            EXPECT_EQ(error.toString(), check.text);
        }
    }
    // The log is not cleared between the cases, so this zero covers both of them.
    EXPECT_EQ(server.requestCount(), 0);
}

TEST_F(VideoEndpoints, TheQualityListLabelsAPlaylistFromItsLastVariantUp)
{
    const QString route = QStringLiteral("/api/get/getHlsQualtiesFromMediaId");
    // The links are now 1, 2, 3, 1. Read from the end, the first label goes to link 1, and its
    // second appearance is labelled Audio again instead of getting the 360p its place would give.
    QStringList repeated = variants(3);
    repeated.push_back(repeated.front());
    // Labels are handed out from the end of the playlist: with five variants, link 5 is Audio, 4
    // is 144p, 3 is 240p, 2 is 360p and 1 is 480p. The second case keeps only links 4 to 6, which
    // shows that the label follows the place and not the file name.
    const struct {
        QStringList links;
        QString labelled;
    } cases[] = {
        {variants(5), QStringLiteral("Audio 5,144p 4,240p 3,360p 2,480p 1")},
        {variants(6).mid(3), QStringLiteral("Audio 6,144p 5,240p 4")},
        {repeated, QStringLiteral("Audio 1,144p 3,240p 2,Audio 1")},
    };
    for (const auto& check : cases) {
        server.on("GET", route, FakeReply::json(withData(playlistOf(check.links))));
        QStringList labelled;
        for (const RecordedVideoQualityModel& quality : ts::runTask(qualityLinks()))
            labelled.push_back(quality.quality + u' ' + quality.link.section(u'/', -1).section(u'.', 0, 0));
        EXPECT_EQ(labelled.join(u','), check.labelled);
    }
    EXPECT_EQ(server.requests().front().query, ts::QueryItems({{QStringLiteral("media_id"), QStringLiteral("m-7")}}));

    // The URL line ends at its line break whatever the break is, and the
    // last line may have none.
    for (const QString& playlist :
         {QStringLiteral("#EXTM3U\r\n#EXT-X-STREAM-INF:CLOSED-CAPTIONS=NONE\r\nhttps://cdn.example.com/v/2.m3u8\r\n"
                         "#EXT-X-STREAM-INF:CLOSED-CAPTIONS=NONE\r\nhttps://cdn.example.com/v/1.m3u8"),
          QStringLiteral("#EXTM3U\n#EXT-X-STREAM-INF:CLOSED-CAPTIONS=NONE\nhttps://cdn.example.com/v/2.m3u8  \n"
                         "#EXT-X-STREAM-INF:CLOSED-CAPTIONS=NONE\nhttps://cdn.example.com/v/1.m3u8")}) {
        server.on("GET", route, FakeReply::json(withData(playlist)));
        QStringList links;
        for (const RecordedVideoQualityModel& quality : ts::runTask(qualityLinks()))
            links.push_back(quality.quality + u' ' + quality.link);
        // Whole links are compared here because a carriage return or blanks left at the end would
        // go unseen in the shortened form above, which cuts everything after the dot.
        EXPECT_EQ(links, (QStringList{QStringLiteral("Audio https://cdn.example.com/v/1.m3u8"),
                                      QStringLiteral("144p https://cdn.example.com/v/2.m3u8")}));
    }

    // Five variants still get their labels above, but seven are more than there are labels for,
    // and the call throws instead of returning a partial list.
    server.on("GET", route, FakeReply::json(withData(playlistOf(variants(7)))));
    EXPECT_THROW((void)ts::runTask(qualityLinks()), std::out_of_range);
    // A 201 reply counts as a failure even though it is a 2xx status, and the exception's text
    // carries the whole body.
    server.on("GET", route, FakeReply::json(kRefusal, 201));
    try {
        (void)ts::runTask(qualityLinks());
        ADD_FAILURE() << "no error";
    } catch (const GeneralException& error) {
        EXPECT_EQ(error.toString(), QStringLiteral("Exception: {status: 201, message: Nope}"));
    }
    // A connection dropped without a reply must stay distinguishable from a refusal, so it has its
    // own exception type.
    server.on("GET", route, FakeReply::drop());
    EXPECT_THROW((void)ts::runTask(qualityLinks()), TransportError);
}

TEST_F(VideoEndpoints, TheBonusEpisodesAreTheFirstBonusCourseAndItsContents)
{
    server.on("GET", "/api/get/courselistnewv2",
              FakeReply::json({{"message", ""}, {"status", 200}, {"data", tk::Json::array({samples::courseJson()})}}));
    server.on("GET", "/api/get/folder_contentsv3",
              FakeReply::json({{"status", 200},
                               {"msg", nullptr},
                               {"data", tk::Json::array({samples::contentItemJson()})},
                               {"message", ""},
                               {"total", 1}}));

    const BonusEpisodes episodes = ts::runTask(NetworkHelper().getBonusEpisodes());
    EXPECT_EQ(episodes.allCourses.courseName, "SSC CGL");
    // Stops the test here if the list is empty, because front() is read next; the request count
    // below guards the indexing in the same way.
    ASSERT_EQ(episodes.courseRecords.size(), 1);
    EXPECT_EQ(episodes.courseRecords.front().title, "Lecture 1");
    const QList<ts::RecordedRequest> requests = server.requests();
    ASSERT_EQ(requests.size(), 2);
    // The exam_id parameter is sent with an empty value rather than left out.
    EXPECT_EQ(requests[0].query, ts::QueryItems({{QStringLiteral("start"), QStringLiteral("-1")},
                                                 {QStringLiteral("exam_id"), QString()}}));
    EXPECT_EQ(requests[1].path, QStringLiteral("/api/get/folder_contentsv3"));
    // The same value, 2, goes out as both parent_id and course_id, though the call itself takes no
    // arguments.
    EXPECT_EQ(requests[1].query, ts::QueryItems({{QStringLiteral("parent_id"), QStringLiteral("2")},
                                                 {QStringLiteral("course_id"), QStringLiteral("2")},
                                                 {QStringLiteral("start"), QStringLiteral("-1")}}));

    // Clears only the recorded requests. The folder contents route keeps its reply from above, so
    // just the course list changes for the second call.
    server.clearRequests();
    server.on("GET", "/api/get/courselistnewv2",
              FakeReply::json({{"message", ""}, {"status", 200}, {"data", tk::Json::array()}}));
    EXPECT_THROW((void)ts::runTask(NetworkHelper().getBonusEpisodes()), tk::FormatError);
    // With no bonus course the call ends in a FormatError, yet the contents request is still sent,
    // so the count is 2 and not 1.
    EXPECT_EQ(server.requestCount(), 2);
}
