#include "tests/app/api/endpoints/commerce/commerce_fixture.h"
#include "tests/app/api/endpoints/commerce/commerce_samples.h"

#include "app/api/custom_response_model.h"
#include "app/models/community/add_doubt_comment_data.h"
#include "app/models/community/answer_video_details.h"
#include "app/models/community/counselling_response_model.h"
#include "app/models/community/doubt_data.h"
#include "app/models/community/doubt_exam_data.h"
#include "app/models/community/doubt_teacher_data.h"
#include "app/models/community/doubtnut_question_data.h"
#include "app/models/community/telegram_data.h"
#include "app/models/community/user_walk_data.h"
#include "config/build_settings.h"

#include <array>

namespace {

using samples::json;
using ts::FakeReply;

const tk::Json kAccepted = json(R"({"status":200,"message":"Success"})");

QString questionOf(const DoubtnutQuestionData& question)
{
    return question.questionId + u' ' + question.ocrText + u' ' + QString::number(question.matchedQuestions.size());
}

const auto kRows = std::to_array<EndpointRow>({
    {.method = "getdoubt",
     .verb = "GET",
     .path = "doubt/get_doubt_list",
     .carrier = Carrier::query,
     .params = json(R"({"course_id":"-1","start":"-1","user_id":"-1"})"),
     .reply =
         [] {
             tk::Json reply = samples::statusMsgList(tk::Json::array({samples::doubtJson()}));
             reply.erase("msg");
             return reply;
         }(),
     .call = [](tk::Json params) -> QCoro::Task<QString> {
         const QList<DoubtData> doubts = co_await kApi.getdoubt(std::move(params));
         co_return firstOf(doubts,
                           [](const DoubtData& doubt) -> QString { return doubt.doubt + u' ' + doubt.userName; });
     },
     .expected = "1 Why? Asha"},
    {.method = "getDoubtExam",
     .verb = "GET",
     .path = "doubt/get_doubt_exams",
     .carrier = Carrier::query,
     .params = json(R"({"start":"-1"})"),
     .reply = samples::statusMsgList(tk::Json::array({samples::doubtExamJson()})),
     .call = [](tk::Json params) -> QCoro::Task<QString> {
         const QList<DoubtExamData> exams = co_await kApi.getDoubtExam(std::move(params));
         co_return firstOf(exams, [](const DoubtExamData& exam) -> QString { return exam.examName; });
     },
     .expected = "1 SSC"},
    {.method = "getDoubtTecher",
     .verb = "GET",
     .path = "get/getteacherbycourse",
     .carrier = Carrier::query,
     .params = json(R"({"courseid":"12"})"),
     .reply = samples::statusMessage(json(R"([{"id":"7","name":"R. Iyer"}])")),
     .call = [](tk::Json params) -> QCoro::Task<QString> {
         const QList<DoubtTeacherData> teachers = co_await kApi.getDoubtTecher(std::move(params));
         co_return firstOf(teachers, [](const DoubtTeacherData& teacher) -> QString { return teacher.name; });
     },
     .expected = "1 R. Iyer"},
    {.method = "addDoubt",
     .verb = "POST",
     .path = "doubt/add_doubt",
     .carrier = Carrier::form,
     .params = json(R"({"doubt":"Why?","exam_id":"-1","user_id":"41","user_name":"","course_id":"12","teacher_id":"7",)"
                    R"("image_url":"https://img.example.com/d.png","teacher_name":"R. Iyer"})"),
     .reply = kAccepted,
     .call = [](tk::Json params) -> QCoro::Task<QString> {
         co_return tk::dartText(co_await kApi.addDoubt(std::move(params)));
     },
     .expected = "true"},
    {.method = "deleteDoubt",
     .verb = "POST",
     .path = "doubt/remove_doubt",
     .carrier = Carrier::form,
     .params = json(R"({"doubt_id":"4"})"),
     .reply = kAccepted,
     .call = [](tk::Json params) -> QCoro::Task<QString> {
         co_return tk::dartText(co_await kApi.deleteDoubt(std::move(params)));
     },
     .expected = "true",
     .afterCreated = "false"},
    {.method = "deleteDoubtComment",
     .verb = "POST",
     .path = "doubt/remove_doubt_comment",
     .carrier = Carrier::form,
     .params = json(R"({"comment_id":"9"})"),
     .reply = kAccepted,
     .call = [](tk::Json params) -> QCoro::Task<QString> {
         co_return tk::dartText(co_await kApi.deleteDoubtComment(std::move(params)));
     },
     .expected = "true",
     .afterCreated = "false"},
    {.method = "getDoubtComment",
     .verb = "GET",
     .path = "doubt/get_doubt_comments",
     .carrier = Carrier::query,
     .params = json(R"({"doubt_id":"4","start":"-1"})"),
     .reply = samples::statusMsgList(tk::Json::array({samples::commentJson()})),
     .call = [](tk::Json params) -> QCoro::Task<QString> {
         const QList<AddDoubtCommentData> comments = co_await kApi.getDoubtComment(std::move(params));
         co_return firstOf(comments, [](const AddDoubtCommentData& comment) -> QString { return comment.comment; });
     },
     .expected = "1 Nice"},
    {.method = "addcomment",
     .verb = "POST",
     .path = "doubt/add_doubt_comment",
     .carrier = Carrier::form,
     .params = json(R"({"doubt_id":"4","comment":"Nice","user_id":"41","user_name":"Asha","image_url":""})"),
     .reply = kAccepted,
     .call = [](tk::Json params) -> QCoro::Task<QString> {
         co_return tk::dartText(co_await kApi.addcomment(std::move(params)));
     },
     .expected = "true"},
    {.method = "postDoubt",
     .verb = "POST",
     .path = "post/doubtnut_ask",
     .carrier = Carrier::form,
     .params = json(R"({"image_url":"https://img.example.com/q1.png"})"),
     .reply = samples::statusMessage(samples::doubtnutQuestionJson()),
     .call = [](tk::Json params) -> QCoro::Task<QString> {
         co_return questionOf(co_await kApi.postDoubt(std::move(params)));
     },
     .expected = "q1 2+2 1",
     // With the service out of reach: the placeholder without matches.
     .afterDrop = "questionId ocrText 0"},
    {.method = "postViewAnswer",
     .verb = "POST",
     .path = "post/doubtnut_view_answer",
     .carrier = Carrier::form,
     .params = json(R"({"parent_id":"q1","question_id":"m1"})"),
     .reply = samples::statusMessage(samples::answerVideoJson()),
     .call = [](tk::Json params) -> QCoro::Task<QString> {
         const AnswerVideoDetails answer = co_await kApi.postViewAnswer(std::move(params));
         co_return answer.viewId + u' ' + answer.videoUrlPrefix + answer.answerVideo + u' ' + answer.className;
     },
     .expected = "v1 https://cdn.example.com/a.mp4 6"},
    {.method = "postUpdateView",
     .verb = "POST",
     .path = "post/doubtnut_update_views",
     .carrier = Carrier::form,
     .params = json(R"({"view_id":"v1","engage_time":"5000","video_time":"3"})"),
     .reply = tk::Json::object(),
     .call = [](tk::Json params) -> QCoro::Task<QString> {
         co_await kApi.postUpdateView(std::move(params));
         co_return QStringLiteral("sent");
     },
     .expected = "sent",
     .afterCreated = "sent"},
    {.method = "postHelp",
     .verb = "POST",
     .path = "post/help",
     .carrier = Carrier::form,
     .params = json(R"({"email":"a@example.com","issue":"Login","reason":"Cannot sign in","phone":"9876543210",)"
                    R"("username":"Asha","photo":""})"),
     .reply = json(R"({"status":200,"msg":"Thanks"})"),
     .call = [](tk::Json params) -> QCoro::Task<QString> {
         co_return (co_await kApi.postHelp(std::move(params))).message;
     },
     .expected = "Thanks"},
    {.method = "addTestimonials",
     .verb = "POST",
     .path = "post/insert_testimonial",
     .carrier = Carrier::form,
     .params = json(R"({"user_id":"41","rating":4.0,"testimonial":"Great"})"),
     .reply = kAccepted,
     .call = [](tk::Json params) -> QCoro::Task<QString> {
         co_await kApi.addTestimonials(std::move(params));
         co_return QStringLiteral("stored");
     },
     .expected = "stored",
     .sent = json(R"({"user_id":"41","rating":"4.0","testimonial":"Great"})"),
     .afterCreated = wholeBody(kAccepted)},
    {.method = "getCounsellingList",
     .verb = "GET",
     .path = "get/counsellinglist",
     .carrier = Carrier::query,
     .params = json(R"({"start":"0"})"),
     .reply = samples::statusMsgList(json(R"([{"c_id":"1","c_title":"Career talk","c_price":"499","c_link":""}])")),
     .call = [](tk::Json params) -> QCoro::Task<QString> {
         const CounsellingResponseModel reply = co_await kApi.getCounsellingList(std::move(params));
         co_return firstOf(reply.data, [](const CounsellingDataModel& offer) -> QString {
             return offer.cTitle + u' ' + offer.cPrice;
         });
     },
     .expected = "1 Career talk 499"},
    {.method = "getTelegram",
     .verb = "GET",
     .path = "get/telegram",
     .carrier = Carrier::query,
     .params = json(R"({"course_id":"12","item_type":"10"})"),
     .reply = samples::statusMessage(tk::Json::array({samples::telegramJson()})),
     .call = [](tk::Json params) -> QCoro::Task<QString> {
         const QList<TelegramData> groups = co_await kApi.getTelegram(std::move(params));
         co_return firstOf(groups,
                           [](const TelegramData& group) -> QString { return group.groupName + u' ' + group.link; });
     },
     .expected = "1 SSC group https://t.me/ssc"},
    {.method = "postWalkingData",
     .verb = "POST",
     .path = "post/postwalkingtracker",
     .carrier = Carrier::json,
     .params = json(R"({"no_of_steps":"1200","walking_time":"125"})"),
     .reply = kAccepted,
     .call = [](tk::Json params) -> QCoro::Task<QString> {
         co_return QString::number((co_await kApi.postWalkingData(std::move(params))).status);
     },
     .expected = "200"},
    {.method = "getWalkingRecord",
     .verb = "GET",
     .path = "get/userwalkingtracker",
     .carrier = Carrier::query,
     .params = tk::Json::object(),
     .reply = samples::statusMsgList(tk::Json::array({samples::walkJson()})),
     .call = [](tk::Json) -> QCoro::Task<QString> {
         const QList<UserWalkData> walks = co_await kApi.getWalkingRecord();
         co_return firstOf(
             walks, [](const UserWalkData& walk) -> QString { return walk.noOfSteps + u' ' + walk.walkingTime; });
     },
     .expected = "1 1200 125"},
});

} // namespace

TEST_F(CommerceTest, CommunityEndpointsSendTheirRowsAndReadTheirReplies)
{
    expectRows(server, kRows);
}

TEST_F(CommerceTest, DoubtsOfNoNamedUserAreTheSignedInUsers)
{
    signIn(QStringLiteral("t"), QStringLiteral("41"));
    server.on("GET", "/api/doubt/get_doubt_list", FakeReply::json(samples::statusMsgList(tk::Json::array())));

    for (const char* params :
         {R"({"course_id":"12","start":"-1","user_id":"  "})", R"({"course_id":"12","start":"-1","user_id":null})",
          R"({"course_id":"12","start":"-1"})"}) {
        server.clearRequests();
        EXPECT_TRUE(ts::runTask(kApi.getdoubt(json(params))).isEmpty());
        ASSERT_EQ(server.requestCount(), 1);
        EXPECT_EQ(server.requests().front().query,
                  ts::QueryItems({{"course_id", "12"}, {"start", "-1"}, {"user_id", "41"}}))
            << params;
    }
}

TEST_F(CommerceTest, TheDoubtServiceGetsItsOwnTwoHeadersOnly)
{
    signIn(QStringLiteral("token-1"), QStringLiteral("41"));
    server.on("POST", "/api/post/doubtnut_update_views", FakeReply::json(tk::Json::object()));

    ts::runTask(kApi.postUpdateView(json(R"({"view_id":"v1"})")));

    const ts::RecordedRequest request = server.requests().front();
    EXPECT_EQ(request.header("x-auth-token"), QByteArray(settings::kDoubtServiceToken));
    EXPECT_EQ(request.header("package_name"), QByteArray(settings::kDoubtServicePackageName));
    for (const char* header : {"Authorization", "User-ID", "Auth-Key", "Client-Service", "ios_token",
                               "x-tenant-app-version", "Device-Type"}) {
        EXPECT_TRUE(request.header(header).isNull()) << header;
    }
}

TEST_F(CommerceTest, TheDoubtServiceKeepsTheRootOfItsFirstUse)
{
    server.on("POST", "/api/post/doubtnut_update_views", FakeReply::json(tk::Json::object()));
    ts::runTask(kApi.postUpdateView(tk::Json::object()));
    FlavorConfig::instance().baseUrl = server.url(QStringLiteral("tenant/")).toString();

    ts::runTask(kApi.postUpdateView(tk::Json::object()));

    ASSERT_EQ(server.requestCount(), 2);
    EXPECT_EQ(server.requests()[1].path, QStringLiteral("/api/post/doubtnut_update_views"));
}

TEST_F(CommerceTest, TheDoubtServicesRefusalDoesNotEndTheSession)
{
    server.on("POST", "/api/post/doubtnut_view_answer", FakeReply::json(json(R"({"message":"Bad token"})"), 401));

    try {
        (void)ts::runTask(kApi.postViewAnswer(tk::Json::object()));
        FAIL() << "no exception";
    } catch (const FetchDataException& error) {
        EXPECT_EQ(error.toString(), QStringLiteral("Bad token"));
    }
    EXPECT_EQ(sessionExpiredCalls, 0);
}
