/*
 * Fetches the learning library: notes, study material, store products, job alerts, audio classes,
 * feed posts, blogs and current affairs. Every call has the same path: a constant Endpoint gives
 * the route and its options, a coroutine awaits callEndpoint with it, and an endpoint_result
 * helper turns the JSON body into a model. Most methods then hand back just the model's data
 * member, so callers do not see the reply around it. Nothing is kept between calls, and the code
 * asks for no order among them. No exception is caught here, so a failed request or conversion
 * reaches whoever awaits the task.
 */
#include "app/api/network_helper.h"

#include "app/api/endpoint.h"
#include "app/models/library/audio_response.h"
#include "app/models/library/blogs_response.h"
#include "app/models/library/ca_bytes_response.h"
#include "app/models/library/ca_daily_monthly_response.h"
#include "app/models/library/ca_videos_response.h"
#include "app/models/library/dynamic_notes_category_response_model.h"
#include "app/models/library/dynamic_notes_response_model.h"
#include "app/models/library/feed_response.h"
#include "app/models/library/job_aler_list.h"
#include "app/models/library/notes2_categories_response.h"
#include "app/models/library/notes2_pdfs_by_category_response.h"
#include "app/models/library/store_response.h"
#include "app/models/library/study_material_response.h"
#include "app/models/library/verify_pin_code_response.h"
#include "app/models/quizzes/quiz_titles_response.h"

namespace {

// These constants are shared by every call and must stay unchanged. Designated initializers have
// to follow the order in which Endpoint declares its fields (label before path before errorText),
// and a field left out takes the default from Endpoint.
const Endpoint kGetNotes2CategoriesList{.label = QStringLiteral("getNotes2CategoriesList"),
                                        .path = QStringLiteral("get/notes2_unique_categories")};
const Endpoint kGetNotes2PdfsByCategory{.label = QStringLiteral("getNotes2PdfsByCategoryList"),
                                        .path = QStringLiteral("get/notes2_list")};
// The label is not the name of the method that uses it, getDynamicNotesCategories, so do not
// derive one from the other when searching.
const Endpoint kGetDynamicNotesCategories{.label = QStringLiteral("getNotesUniqueCategory"),
                                          .path = QStringLiteral("get/notes_unique_categories")};
const Endpoint kGetDynamicNotes{.label = QStringLiteral("getDynamicNotes"), .path = QStringLiteral("get/notes_list")};
const Endpoint kGetStudyMaterialByType{.label = QStringLiteral("getStudyMaterialByType"),
                                       .path = QStringLiteral("get/studymaterialbytype")};
const Endpoint kGetStore{.label = QStringLiteral("getStore"), .path = QStringLiteral("get/productlist")};
const Endpoint kGetProductById{.label = QStringLiteral("getProductById"), .path = QStringLiteral("get/product_by_id")};
// The one endpoint in this group that sets errorText; the rest leave it at the default.
const Endpoint kVerifyPinCode{.label = QStringLiteral("verifyPinCode"),
                              .path = QStringLiteral("get/verify_pincode"),
                              .errorText = Endpoint::ErrorText::WholeBody};
const Endpoint kGetJobAlertList{.label = QStringLiteral("getJobAlert"),
                                .path = QStringLiteral("get/job_notifications")};
const Endpoint kGetAudio{.label = QStringLiteral("getAudio"), .path = QStringLiteral("get/audio_class")};
const Endpoint kGetFeed{.label = QStringLiteral("getFeed"), .path = QStringLiteral("get/getposts")};
const Endpoint kGetBlogs{.label = QStringLiteral("getBlogs"), .path = QStringLiteral("get/blogsv2")};
const Endpoint kGetCurrentAffairBytes{.label = QStringLiteral("getCurrentAffairBytes"),
                                      .path = QStringLiteral("get/current_affairs_byte")};
// The daily-quiz list, which the caller narrows to the current-affairs exam.
const Endpoint kGetCurrentAffairQuiz{.label = QStringLiteral("getCurrentAffairQuiz"),
                                     .path = QStringLiteral("get/quiztitles")};
const Endpoint kGetCurrentAffairDailyMonthly{.label = QStringLiteral("getCurrentAffairDailyMonthly"),
                                             .path = QStringLiteral("get/currentaffairs")};
const Endpoint kGetCurrentAffairVideos{.label = QStringLiteral("getCurrentAffairVideos"),
                                       .path = QStringLiteral("get/examspecialv2")};

} // namespace

// The list is optional: a caller must test it before use and tell nullopt apart from an empty
// list. No query map is taken, so the request has no filter from the caller.
QCoro::Task<std::optional<QList<Notes2CategoryData>>> NetworkHelper::getNotes2CategoriesList() const
{
    const tk::Json body = co_await callEndpoint(kGetNotes2CategoriesList);
    co_return endpoint_result::modelFromBody<Notes2CategoriesResponse>(body).data;
}

// The query map is taken by value because the coroutine frame must own it while the task is
// suspended; a reference to a caller's temporary would dangle. The frame holds only a pointer to
// this helper, which therefore has to outlive the task.
QCoro::Task<std::optional<QList<Notes2Pdfdata>>> NetworkHelper::getNotes2PdfsByCategory(tk::Json queries) const
{
    const tk::Json body = co_await callEndpoint(kGetNotes2PdfsByCategory, std::move(queries));
    co_return endpoint_result::modelFromBody<Notes2PdfsByCategoryResponse>(body).data;
}

// Returns a plain list, unlike getNotes2CategoriesList, so a caller has no nullopt to handle here.
QCoro::Task<QList<DynamicNotesCategoryDataModel>> NetworkHelper::getDynamicNotesCategories() const
{
    const tk::Json body = co_await callEndpoint(kGetDynamicNotesCategories);
    co_return endpoint_result::modelFromBody<DynamicNotesCategoryResponseModel>(body).data;
}

QCoro::Task<QList<DynamicNotesDataModel>> NetworkHelper::getDynamicNotes(tk::Json queries) const
{
    const tk::Json body = co_await callEndpoint(kGetDynamicNotes, std::move(queries));
    co_return endpoint_result::modelFromBody<DynamicNotesResponseModel>(body).data;
}

QCoro::Task<QList<StudyMaterialData>> NetworkHelper::getStudyMaterialByType(tk::Json queries) const
{
    const tk::Json body = co_await callEndpoint(kGetStudyMaterialByType, std::move(queries));
    co_return endpoint_result::modelFromBody<StudyMaterialResponse>(body).data;
}

// Hands back the whole response rather than its list, so the caller also gets whatever else
// StoreResponse holds beside the products.
QCoro::Task<StoreResponse> NetworkHelper::getStore(tk::Json queries) const
{
    const tk::Json body = co_await callEndpoint(kGetStore, std::move(queries));
    co_return endpoint_result::modelFromBody<StoreResponse>(body);
}

QCoro::Task<StoreData> NetworkHelper::getProductById(tk::Json queries) const
{
    const tk::Json body = co_await callEndpoint(kGetProductById, std::move(queries));
    // modelFromData builds the single StoreData record directly, so no response type for one
    // product is needed. getStore above goes through modelFromBody because it wants the full
    // reply.
    co_return endpoint_result::modelFromData<StoreData>(body);
}

// The full response is returned and not judged here: a task that ends normally does not by itself
// mean the pin code was accepted, so the caller has to look into the model.
QCoro::Task<VerifyPinCodeResponse> NetworkHelper::verifyPinCode(tk::Json queries) const
{
    const tk::Json body = co_await callEndpoint(kVerifyPinCode, std::move(queries));
    co_return endpoint_result::modelFromBody<VerifyPinCodeResponse>(body);
}

QCoro::Task<JobAlerList> NetworkHelper::getJobAlertList(tk::Json queries) const
{
    const tk::Json body = co_await callEndpoint(kGetJobAlertList, std::move(queries));
    // The model itself is the result, with no data member taken out, so a change to JobAlerList
    // reaches the callers directly.
    co_return endpoint_result::modelFromBody<JobAlerList>(body);
}

QCoro::Task<QList<AudioData>> NetworkHelper::getAudio(tk::Json queries) const
{
    const tk::Json body = co_await callEndpoint(kGetAudio, std::move(queries));
    co_return endpoint_result::modelFromBody<AudioResponse>(body).data;
}

QCoro::Task<QList<FeedData>> NetworkHelper::getFeed(tk::Json queries) const
{
    const tk::Json body = co_await callEndpoint(kGetFeed, std::move(queries));
    co_return endpoint_result::modelFromBody<FeedResponse>(body).data;
}

QCoro::Task<QList<BlogData>> NetworkHelper::getBlogs(tk::Json queries) const
{
    const tk::Json body = co_await callEndpoint(kGetBlogs, std::move(queries));
    co_return endpoint_result::modelFromBody<BlogsResponse>(body).data;
}

QCoro::Task<QList<CaBytesData>> NetworkHelper::getCurrentAffairBytes(tk::Json queries) const
{
    const tk::Json body = co_await callEndpoint(kGetCurrentAffairBytes, std::move(queries));
    co_return endpoint_result::modelFromBody<CaBytesResponse>(body).data;
}

// Uses the same path and the same response type as getQuizTitles, so a change in that answer
// affects both. No exam filter is added here; without one in the queries the request goes out
// unfiltered.
QCoro::Task<QList<QuizTitlesData>> NetworkHelper::getCurrentAffairQuiz(tk::Json queries) const
{
    const tk::Json body = co_await callEndpoint(kGetCurrentAffairQuiz, std::move(queries));
    co_return endpoint_result::modelFromBody<QuizTitlesResponse>(body).data;
}

QCoro::Task<QList<CaDailyMonthlyData>> NetworkHelper::getCurrentAffairDailyMonthly(tk::Json queries) const
{
    const tk::Json body = co_await callEndpoint(kGetCurrentAffairDailyMonthly, std::move(queries));
    co_return endpoint_result::modelFromBody<CaDailyMonthlyResponse>(body).data;
}

// A QCoro task starts running at the call, not at the await, so the request is already under way
// when the caller receives the task. An exception is stored in the task and thrown again when it
// is awaited.
QCoro::Task<QList<CaVideosData>> NetworkHelper::getCurrentAffairVideos(tk::Json queries) const
{
    const tk::Json body = co_await callEndpoint(kGetCurrentAffairVideos, std::move(queries));
    co_return endpoint_result::modelFromBody<CaVideosResponse>(body).data;
}
