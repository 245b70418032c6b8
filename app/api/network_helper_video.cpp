#include "app/api/network_helper.h"

#include "app/api/challenge_token_source.h"
#include "app/api/custom_network_exception.h"
#include "app/api/custom_response_model.h"
#include "app/api/endpoint.h"
#include "app/api/general_exception.h"
#include "app/api/main_network_client.h"
#include "app/api/transport_error.h"
#include "app/helpers/logging_helper.h"
#include "app/helpers/security.h"
#include "app/helpers/ui_helper_noe.h"
#include "app/models/courses/all_course_data.h"
#include "app/models/courses/all_course_response.h"
#include "app/models/courses/course_record_data.h"
#include "app/models/courses/course_record_response.h"
#include "app/models/video/bonus_episodes.h"
#include "app/models/video/recorded_video_quality_model.h"
#include "app/models/video/video_restriction_response_model.h"
#include "app/models/video/video_shorts_response.h"
#include "app/models/video/video_timestamp_model.h"
#include "app/storage/utility.h"
#include "toolkit/async/uncaught_error.h"
#include "toolkit/json/format_error.h"
#include "toolkit/json/strict_reader.h"
#include "toolkit/text/dart_text.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

namespace {

const Endpoint kGetVideoDetailsById{.label = QStringLiteral("getVideoDetailsApi"),
                                    .path = QStringLiteral("get/fetchVideoDetailsById")};
const Endpoint kUpdateVideoWatchAttempts{.label = QStringLiteral("updateVideoWatchAttempts"),
                                         .kind = RequestType::POST,
                                         .path = QStringLiteral("post/watch_videov2"),
                                         .errorText = Endpoint::ErrorText::WholeBody};
const QString kMediaQualityLinksPath = QStringLiteral("get/getHlsQualtiesFromMediaId");
const Endpoint kGetMpdLinks{.label = QStringLiteral("getMpdLinks"), .path = QStringLiteral("get/get_mpd_drm_links")};
const Endpoint kCheckVideoRestriction{.label = QStringLiteral("checkVideoRestriction"),
                                      .path = QStringLiteral("get/canviewvideo")};
const Endpoint kUpdateVideoWatchTime{.label = QStringLiteral("updateVideoWatchTime"),
                                     .kind = RequestType::POST,
                                     .path = QStringLiteral("post/update_video_views_watch_time")};
const Endpoint kGetVideoTimestamp{.label = QStringLiteral("getVideoTimestamp"),
                                  .path = QStringLiteral("get/get_video_timestamps"),
                                  .errorText = Endpoint::ErrorText::WholeBody};
const Endpoint kMarkVideoAsComplete{.label = QStringLiteral("markVideoAsComplete"),
                                    .kind = RequestType::POST_RAW,
                                    .path = QStringLiteral("post/toggleMarkAsComplete")};
const Endpoint kGetPlayedVideos{.label = QStringLiteral("getPlayedVideos"),
                                .path = QStringLiteral("get/getVideoCompletion")};
const Endpoint kGetVideoShorts{.label = QStringLiteral("getVideoShorts"), .path = QStringLiteral("get/shorts")};
const Endpoint kGetFolderCourseById{.label = QStringLiteral("getFolderCourseById"),
                                    .path = QStringLiteral("get/coursenew_by_idv2")};
const Endpoint kGetOneTimeYtConnectionToken{.label = QStringLiteral("getOneTimeYTConnectionToken"),
                                            .kind = RequestType::POST,
                                            .path = QStringLiteral("auth/getOneTimeToken")};
const Endpoint kGetYtConnectionStatus{.label = QStringLiteral("getYtconnectionStatus"),
                                      .path = QStringLiteral("ytsubscription/get-yt-membership-details")};
const Endpoint kDisconnectYtMembership{.label = QStringLiteral("disconnectYtMembership"),
                                       .kind = RequestType::POST,
                                       .path = QStringLiteral("ytsubscription/disconnectYT")};
const Endpoint kBonusCourses{.label = QStringLiteral("getBonusEpisodes"),
                             .path = QStringLiteral("get/courselistnewv2")};
const Endpoint kBonusContents{.label = QStringLiteral("getBonusEpisodes"),
                              .path = QStringLiteral("get/folder_contentsv3")};

// A master playlist lists its variants from the highest quality down, so
// after reversing, the list position is the quality.
const std::array<QString, 6> kQualityLabels{QStringLiteral("Audio"), QStringLiteral("144p"), QStringLiteral("240p"),
                                            QStringLiteral("360p"),  QStringLiteral("480p"), QStringLiteral("720p")};

const tk::Json kVideoShortsQueries = {{"start", "-1"}};
const tk::Json kBonusCoursesQueries = {{"start", "-1"}, {"exam_id", ""}};
const tk::Json kBonusContentsQueries = {{"parent_id", "2"}, {"course_id", "2"}, {"start", "-1"}};

// The URL that starts at the first "http" of a playlist piece: up to its
// line end, trimmed. The last line of a playlist may lack the line break and
// a line may end in "\r\n", so the URL is cut at the break, not one
// character short of the piece's end.
QString variantLinkOf(const QString& piece, qsizetype start)
{
    qsizetype end = start;
    while (end < piece.size() && piece[end] != u'\n' && piece[end] != u'\r')
        ++end;
    return piece.mid(start, end - start).trimmed();
}

// The variant links of an HLS master playlist, lowest quality first. Each
// variant's URL line follows a tag that ends in "NONE".
QList<RecordedVideoQualityModel> qualitiesOf(const QString& playlist)
{
    QStringList links;
    for (const QString& segment : playlist.split(QStringLiteral("NONE"))) {
        for (const QString& part : segment.split(u'#')) {
            const qsizetype start = part.indexOf(u"http");
            if (start < 0)
                continue;
            links.push_back(variantLinkOf(part, start));
        }
    }
    std::reverse(links.begin(), links.end());

    QList<RecordedVideoQualityModel> qualities;
    for (const QString& link : links) {
        // A link listed twice keeps the label of its first place.
        const auto position = std::size_t(links.indexOf(link));
        if (position >= kQualityLabels.size())
            throw std::out_of_range("no quality label for variant " + std::to_string(position + 1));
        qualities.push_back({.quality = kQualityLabels[position], .link = link});
    }
    return qualities;
}

// The stream links of a DRM item: body "data", a list of {path, quality}
// with each path enciphered.
QList<RecordedVideoQualityModel> streamLinksOf(const tk::Json& body)
{
    const tk::Json& list = endpoint_result::listAt(body, "data");
    QList<RecordedVideoQualityModel> links;
    for (std::size_t index = 0; index < list.size(); ++index) {
        try {
            const tk::StrictReader entry(list[index]);
            links.push_back({.quality = entry.text("quality"), .link = Security::decrypt(entry.text("path"))});
        } catch (const tk::FormatError& error) {
            throw error.within("data[" + std::to_string(index) + "]");
        }
    }
    return links;
}

// The names, in the object's order, of the members of body "data" that hold
// the integer 1; none when "data" is not an object.
QStringList completedVideoIds(const tk::Json& body)
{
    const tk::Json& completion = endpoint_result::data(body);
    QStringList ids;
    if (!completion.is_object())
        return ids;
    for (const auto& [id, mark] : completion.items()) {
        if (mark.is_number_integer() && mark.get<qint64>() == 1)
            ids.push_back(QString::fromStdString(id));
    }
    return ids;
}

// The challenge token, its failure turned into the text the video screens
// show.
QCoro::Task<std::optional<QString>> challengeTokenFrom(std::shared_ptr<ChallengeTokenSource> challenge)
{
    try {
        if (!challenge)
            throw std::invalid_argument("no challenge token source");
        co_return co_await challenge->getReCaptchaValue();
    } catch (...) {
        const QString text = QStringLiteral("Error retreiving reCaptcha value: ") +
                             QString::fromStdString(tk::describeError(std::current_exception()));
        throw CustomException(tk::Json(text));
    }
}

} // namespace

QCoro::Task<CourseRecordData> NetworkHelper::getVideoDetailsById(tk::Json queries,
                                                                 std::shared_ptr<ChallengeTokenSource> challenge,
                                                                 tk::Json extraHeaders) const
{
    if (!extraHeaders.is_object())
        throw tk::FormatError("expected an object, got " + std::string(tk::describeKind(extraHeaders)), "extraHeaders");
    const std::optional<QString> token = co_await challengeTokenFrom(std::move(challenge));
    const bool isIpad = co_await Utility::isIpad();

    Endpoint endpoint = kGetVideoDetailsById;
    setHeader(endpoint.extraHeaders, QByteArrayLiteral("IS-IPAD"),
              isIpad ? QByteArrayLiteral("1") : QByteArrayLiteral("0"));
    setHeader(endpoint.extraHeaders, QByteArrayLiteral("IOS-VERSION"), QByteArrayLiteral("0.0"));
    if (token && !UIHelper::isStringNOE(*token))
        setHeader(endpoint.extraHeaders, QByteArrayLiteral("X-Recaptcha-Token"), headerText(*token));
    for (const auto& [name, value] : extraHeaders.items())
        setHeader(endpoint.extraHeaders, QByteArray::fromStdString(name), headerText(tk::dartText(value)));

    const tk::Json body = co_await callEndpoint(std::move(endpoint), std::move(queries));
    co_return endpoint_result::modelFromData<CourseRecordData>(body);
}

QCoro::Task<> NetworkHelper::updateVideoWatchAttempts(tk::Json body) const
{
    const tk::Json reply = co_await callEndpoint(kUpdateVideoWatchAttempts, std::move(body));
    dLog(QStringLiteral("updateVideoWatchAttempts: ") + tk::dartText(reply));
}

QCoro::Task<QList<RecordedVideoQualityModel>> NetworkHelper::getMediaIDVideoQualityLinks(QString mediaId) const
{
    RequestOptions options;
    options.queries["media_id"] = mediaId;
    ApiResponse response;
    // Unlike the other endpoints, a transport error reaches the caller as it
    // is, not as FetchDataException.
    try {
        response =
            co_await MainNetworkClient::shared().request(RequestType::GET, kMediaQualityLinksPath, std::move(options));
    } catch (const TransportError& error) {
        dLog(QStringLiteral("Media Quality Links Error : ") + QString::fromStdString(error.what()));
        throw;
    }
    if (response.statusCode != 200)
        throw GeneralException(response.data.is_null() ? std::nullopt : std::optional(response.data));
    co_return qualitiesOf(tk::StrictReader(endpoint_result::objectBody(response.data)).text("data"));
}

QCoro::Task<QList<RecordedVideoQualityModel>> NetworkHelper::getMpdLinks(bool folderWise, QString itemId) const
{
    tk::Json queries = tk::Json::object();
    queries["videoid"] = itemId;
    queries["folder_wise_course"] = folderWise ? "1" : "0";
    const tk::Json body = co_await callEndpoint(kGetMpdLinks, std::move(queries));
    co_return streamLinksOf(body);
}

QCoro::Task<VideoRestrictionResponseModel> NetworkHelper::checkVideoRestriction(tk::Json queries) const
{
    const tk::Json body = co_await callEndpoint(kCheckVideoRestriction, std::move(queries));
    co_return endpoint_result::modelFromBody<VideoRestrictionResponseModel>(body);
}

QCoro::Task<CustomResponseModel> NetworkHelper::updateVideoWatchTime(tk::Json body) const
{
    const tk::Json reply = co_await callEndpoint(kUpdateVideoWatchTime, std::move(body));
    co_return endpoint_result::modelFromBody<CustomResponseModel>(reply);
}

QCoro::Task<QList<VideoTimestampModel>> NetworkHelper::getVideoTimestamp(tk::Json queries) const
{
    const tk::Json body = co_await callEndpoint(kGetVideoTimestamp, std::move(queries));
    co_return endpoint_result::listFromData<VideoTimestampModel>(body);
}

QCoro::Task<QStringList> NetworkHelper::markVideoAsComplete(tk::Json body) const
{
    const tk::Json reply = co_await callEndpoint(kMarkVideoAsComplete, std::move(body));
    // The answer replaces the stored list: one that lists nothing readable
    // is a failed toggle, not a course with no completed videos.
    const tk::Json& completion = endpoint_result::data(reply);
    if (!completion.is_object())
        throw tk::FormatError("expected an object, got " + std::string(tk::describeKind(completion)), "data");
    co_return completedVideoIds(reply);
}

QCoro::Task<QStringList> NetworkHelper::getPlayedVideos(tk::Json queries) const
{
    const tk::Json body = co_await callEndpoint(kGetPlayedVideos, std::move(queries));
    co_return completedVideoIds(body);
}

QCoro::Task<std::optional<QList<VideoShortData>>> NetworkHelper::getVideoShorts() const
{
    const tk::Json body = co_await callEndpoint(kGetVideoShorts, kVideoShortsQueries);
    co_return endpoint_result::modelFromBody<VideoShortsResponse>(body).data;
}

QCoro::Task<AllCourseData> NetworkHelper::getFolderCourseById(tk::Json queries) const
{
    const tk::Json body = co_await callEndpoint(kGetFolderCourseById, std::move(queries));
    const tk::Json& courses = endpoint_result::listAt(body, "data");
    if (courses.empty())
        throw tk::FormatError("expected a course, got an empty list", "data");
    try {
        co_return AllCourseData::fromJson(courses.front());
    } catch (const tk::FormatError& error) {
        throw error.within("data[0]");
    }
}

QCoro::Task<QString> NetworkHelper::getOneTimeYTConnectionToken() const
{
    const tk::Json body = co_await callEndpoint(kGetOneTimeYtConnectionToken);
    co_return tk::StrictReader(endpoint_result::objectBody(body)).text("data");
}

QCoro::Task<std::optional<QString>> NetworkHelper::getYtconnectionStatus() const
{
    const tk::Json body = co_await callEndpoint(kGetYtConnectionStatus);
    co_return tk::StrictReader(endpoint_result::objectBody(body)).object("data").optText("connection_status");
}

QCoro::Task<tk::Json> NetworkHelper::disconnectYtMembership() const
{
    co_return co_await callEndpoint(kDisconnectYtMembership);
}

QCoro::Task<BonusEpisodes> NetworkHelper::getBonusEpisodes() const
{
    const tk::Json courseBody = co_await callEndpoint(kBonusCourses, kBonusCoursesQueries);
    const AllCourseResponse courses = endpoint_result::modelFromBody<AllCourseResponse>(courseBody);
    const tk::Json contentBody = co_await callEndpoint(kBonusContents, kBonusContentsQueries);
    CourseRecordResponse contents = endpoint_result::modelFromBody<CourseRecordResponse>(contentBody);
    if (courses.data.isEmpty())
        throw tk::FormatError("expected a course, got an empty list", "data");
    BonusEpisodes episodes{.allCourses = courses.data.front(), .courseRecords = std::move(contents.data)};
    co_return episodes;
}
