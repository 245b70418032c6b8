#include "app/api/network_helper.h"

#include "app/api/custom_network_exception.h"
#include "app/api/custom_response_model.h"
#include "app/api/doubt_client.h"
#include "app/api/endpoint.h"
#include "app/api/transport_error.h"
#include "app/helpers/logging_helper.h"
#include "app/helpers/ui_helper_noe.h"
#include "app/models/community/add_doubt_comment_response.h"
#include "app/models/community/counselling_response_model.h"
#include "app/models/community/doubt_exam_response.h"
#include "app/models/community/doubt_response.h"
#include "app/models/community/doubt_teacher_response.h"
#include "app/models/community/doubtnut_ask_response.h"
#include "app/models/community/telegram_response.h"
#include "app/models/community/user_walking_data_model.h"
#include "app/models/community/view_answer_response.h"
#include "app/storage/local_repo.h"

namespace {

const Endpoint kGetDoubt{.label = QStringLiteral("getdoubt"), .path = QStringLiteral("doubt/get_doubt_list")};
const Endpoint kGetDoubtExam{.label = QStringLiteral("getDoubtExam"), .path = QStringLiteral("doubt/get_doubt_exams")};
const Endpoint kGetDoubtTecher{.label = QStringLiteral("getDoubtTecher"),
                               .path = QStringLiteral("get/getteacherbycourse")};
const Endpoint kAddDoubt{
    .label = QStringLiteral("addDoubt"), .kind = RequestType::POST, .path = QStringLiteral("doubt/add_doubt")};
const Endpoint kDeleteDoubt{.label = QStringLiteral("deleteDoubt"),
                            .kind = RequestType::POST,
                            .path = QStringLiteral("doubt/remove_doubt"),
                            .answer = Endpoint::Answer::StatusOnly};
// The comment's author removes it; the server checks the request's token.
const Endpoint kDeleteDoubtComment{.label = QStringLiteral("deleteDoubtComment"),
                                   .kind = RequestType::POST,
                                   .path = QStringLiteral("doubt/remove_doubt_comment"),
                                   .answer = Endpoint::Answer::StatusOnly};
const Endpoint kGetDoubtComment{.label = QStringLiteral("getAddDoubtComment"),
                                .path = QStringLiteral("doubt/get_doubt_comments")};
const Endpoint kAddComment{.label = QStringLiteral("addcomment"),
                           .kind = RequestType::POST,
                           .path = QStringLiteral("doubt/add_doubt_comment")};
const Endpoint kPostHelp{
    .label = QStringLiteral("postHelp"), .kind = RequestType::POST, .path = QStringLiteral("post/help")};
const Endpoint kAddTestimonials{.label = QStringLiteral("addTestimonials"),
                                .kind = RequestType::POST,
                                .path = QStringLiteral("post/insert_testimonial"),
                                .errorText = Endpoint::ErrorText::WholeBody};
const Endpoint kGetCounsellingList{.label = QStringLiteral("getCounselling"),
                                   .path = QStringLiteral("get/counsellinglist")};
const Endpoint kGetTelegram{.label = QStringLiteral("getTelegram"), .path = QStringLiteral("get/telegram")};
const Endpoint kPostWalkingData{.label = QStringLiteral("postWalkingData"),
                                .kind = RequestType::POST_RAW,
                                .path = QStringLiteral("post/postwalkingtracker")};
const Endpoint kGetWalkingRecord{.label = QStringLiteral("getWalkingRecord"),
                                 .path = QStringLiteral("get/userwalkingtracker")};

// A form POST through the doubt service's own client.
struct DoubtServiceCall {
    QString label;
    QString path;
};

const DoubtServiceCall kPostDoubt{QStringLiteral("postDoubt"), QStringLiteral("post/doubtnut_ask")};
const DoubtServiceCall kPostViewAnswer{QStringLiteral("postViewAnswer"), QStringLiteral("post/doubtnut_view_answer")};
const DoubtServiceCall kPostUpdateView{QStringLiteral("postUpdateView"), QStringLiteral("post/doubtnut_update_views")};

// The doubt service's reply whatever its 2xx status; a transport error is
// logged and comes out as FetchDataException.
QCoro::Task<ApiResponse> sendToDoubtService(DoubtServiceCall call, tk::Json body)
{
    try {
        co_return co_await DoubtClient::shared().request(call.path, std::move(body));
    } catch (const TransportError& error) {
        dLog(call.label + QStringLiteral(" - ") + QString::fromStdString(error.what()));
        throw FetchDataException(error.response());
    }
}

// The decoded body of a 200 reply of the doubt service; any other status
// throws BadRequestException with the reason phrase.
QCoro::Task<tk::Json> callDoubtService(DoubtServiceCall call, tk::Json body)
{
    ApiResponse response = co_await sendToDoubtService(std::move(call), std::move(body));
    if (response.statusCode != 200) {
        throw BadRequestException(tk::Json(response.statusMessage));
    }
    co_return std::move(response.data);
}

} // namespace

QCoro::Task<QList<DoubtData>> NetworkHelper::getdoubt(tk::Json queries) const
{
    // A screen that names no user asks for the signed-in user's doubts.
    const auto userId = queries.find("user_id");
    if (userId == queries.end() || userId->is_null() ||
        (userId->is_string() && UIHelper::isStringNOE(userId->get<QString>()))) {
        queries["user_id"] = LocalRepo().getUserId();
    }
    const tk::Json body = co_await callEndpoint(kGetDoubt, std::move(queries));
    co_return endpoint_result::modelFromBody<DoubtResponse>(body).data;
}

QCoro::Task<QList<DoubtExamData>> NetworkHelper::getDoubtExam(tk::Json queries) const
{
    const tk::Json body = co_await callEndpoint(kGetDoubtExam, std::move(queries));
    co_return endpoint_result::modelFromBody<DoubtExamResponse>(body).data;
}

QCoro::Task<QList<DoubtTeacherData>> NetworkHelper::getDoubtTecher(tk::Json queries) const
{
    const tk::Json body = co_await callEndpoint(kGetDoubtTecher, std::move(queries));
    co_return endpoint_result::modelFromBody<DoubtTeacherResponse>(body).data;
}

QCoro::Task<bool> NetworkHelper::addDoubt(tk::Json body) const
{
    (void)co_await callEndpoint(kAddDoubt, std::move(body));
    co_return true;
}

QCoro::Task<bool> NetworkHelper::deleteDoubt(tk::Json body) const
{
    const ApiResponse response = co_await sendEndpoint(kDeleteDoubt, std::move(body));
    co_return response.statusCode == 200;
}

QCoro::Task<bool> NetworkHelper::deleteDoubtComment(tk::Json body) const
{
    const ApiResponse response = co_await sendEndpoint(kDeleteDoubtComment, std::move(body));
    co_return response.statusCode == 200;
}

QCoro::Task<QList<AddDoubtCommentData>> NetworkHelper::getDoubtComment(tk::Json queries) const
{
    const tk::Json body = co_await callEndpoint(kGetDoubtComment, std::move(queries));
    co_return endpoint_result::modelFromBody<AddDoubtCommentResponse>(body).data;
}

QCoro::Task<bool> NetworkHelper::addcomment(tk::Json body) const
{
    (void)co_await callEndpoint(kAddComment, std::move(body));
    co_return true;
}

QCoro::Task<DoubtnutQuestionData> NetworkHelper::postDoubt(tk::Json body) const
{
    tk::Json reply;
    try {
        reply = co_await callDoubtService(kPostDoubt, std::move(body));
    } catch (const FetchDataException&) {
        // An unreachable service counts as a question without matches.
        co_return DoubtnutQuestionData{.questionId = QStringLiteral("questionId"),
                                       .ocrText = QStringLiteral("ocrText"),
                                       .questionImage = QStringLiteral("questionImage")};
    }
    co_return endpoint_result::modelFromBody<DoubtnutAskResponse>(reply).data;
}

QCoro::Task<AnswerVideoDetails> NetworkHelper::postViewAnswer(tk::Json body) const
{
    const tk::Json reply = co_await callDoubtService(kPostViewAnswer, std::move(body));
    co_return endpoint_result::modelFromBody<ViewAnswerResponse>(reply).data;
}

QCoro::Task<> NetworkHelper::postUpdateView(tk::Json body) const
{
    (void)co_await sendToDoubtService(kPostUpdateView, std::move(body));
}

QCoro::Task<CustomResponseModel> NetworkHelper::postHelp(tk::Json body) const
{
    const tk::Json reply = co_await callEndpoint(kPostHelp, std::move(body));
    co_return endpoint_result::modelFromBody<CustomResponseModel>(reply);
}

QCoro::Task<> NetworkHelper::addTestimonials(tk::Json body) const
{
    (void)co_await callEndpoint(kAddTestimonials, std::move(body));
}

QCoro::Task<CounsellingResponseModel> NetworkHelper::getCounsellingList(tk::Json queries) const
{
    const tk::Json body = co_await callEndpoint(kGetCounsellingList, std::move(queries));
    co_return endpoint_result::modelFromBody<CounsellingResponseModel>(body);
}

QCoro::Task<QList<TelegramData>> NetworkHelper::getTelegram(tk::Json queries) const
{
    const tk::Json body = co_await callEndpoint(kGetTelegram, std::move(queries));
    co_return endpoint_result::modelFromBody<TelegramResponse>(body).data;
}

QCoro::Task<CustomResponseModel> NetworkHelper::postWalkingData(tk::Json body) const
{
    const tk::Json reply = co_await callEndpoint(kPostWalkingData, std::move(body));
    co_return endpoint_result::modelFromBody<CustomResponseModel>(reply);
}

QCoro::Task<QList<UserWalkData>> NetworkHelper::getWalkingRecord() const
{
    const tk::Json body = co_await callEndpoint(kGetWalkingRecord);
    co_return endpoint_result::modelFromBody<UserWalkingDataModel>(body).data;
}
