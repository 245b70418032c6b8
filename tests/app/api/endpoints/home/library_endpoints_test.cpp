#include "tests/app/api/endpoints/home/endpoint_rows.h"
#include "tests/app/api/endpoints/home/home_samples.h"

#include "app/models/library/audio_data.h"
#include "app/models/library/blog_data.h"
#include "app/models/library/ca_bytes_data.h"
#include "app/models/library/ca_daily_monthly_data.h"
#include "app/models/library/ca_videos_data.h"
#include "app/models/library/dynamic_notes_category_data_model.h"
#include "app/models/library/dynamic_notes_data_model.h"
#include "app/models/library/feed_data.h"
#include "app/models/library/job_aler_list.h"
#include "app/models/library/notes2_category_data.h"
#include "app/models/library/notes2_pdfdata.h"
#include "app/models/library/store_response.h"
#include "app/models/library/study_material_data.h"
#include "app/models/library/verify_pin_code_response.h"
#include "app/models/quizzes/quiz_titles_data.h"

#include <array>

namespace {

using ts::FakeReply;

tk::Json one(tk::Json item)
{
    return tk::Json::array({std::move(item)});
}

const auto kRows = std::to_array<EndpointRow>({
    {"getNotes2CategoriesList",
     "GET",
     "get/notes2_unique_categories",
     Carrier::query,
     tk::Json::object(),
     {},
     samples::listReply({"status", "msg", "data", "message"}, one({{"category", "Polity"}})),
     [](tk::Json) -> QCoro::Task<QString> {
         const auto categories = co_await NetworkHelper().getNotes2CategoriesList();
         co_return firstOf(categories.value(),
                           [](const Notes2CategoryData& category) { return category.category.value(); });
     },
     "1 Polity"},
    {"getNotes2PdfsByCategory",
     "GET",
     "get/notes2_list",
     Carrier::query,
     {{"start", "0"}, {"category", "Polity"}},
     {},
     samples::listReply({"status", "msg", "data", "message"}, one(samples::notes2PdfJson())),
     [](tk::Json params) -> QCoro::Task<QString> {
         const auto pdfs = co_await NetworkHelper().getNotes2PdfsByCategory(std::move(params));
         co_return firstOf(pdfs.value(), [](const Notes2Pdfdata& pdf) { return pdf.purchasedStatus; });
     },
     "1 1"},
    {"getDynamicNotesCategories",
     "GET",
     "get/notes_unique_categories",
     Carrier::query,
     tk::Json::object(),
     {},
     samples::listReply({"status", "msg", "data", "message"}, one({{"category", "Week 1"}})),
     [](tk::Json) -> QCoro::Task<QString> {
         co_return firstOf(co_await NetworkHelper().getDynamicNotesCategories(),
                           [](const DynamicNotesCategoryDataModel& category) { return category.category; });
     },
     "1 Week 1"},
    {"getDynamicNotes",
     "GET",
     "get/notes_list",
     Carrier::query,
     {{"category", "Week 1"}, {"start", "-1"}},
     {},
     samples::listReply({"status", "msg", "data", "message"}, one(samples::dynamicNotesJson())),
     [](tk::Json params) -> QCoro::Task<QString> {
         co_return firstOf(co_await NetworkHelper().getDynamicNotes(std::move(params)),
                           [](const DynamicNotesDataModel& pdf) { return pdf.title; });
     },
     "1 Timetable"},
    {"getStudyMaterialByType",
     "GET",
     "get/studymaterialbytype",
     Carrier::query,
     {{"start", "-1"}, {"type", "1"}},
     {},
     samples::listReply({"message", "status", "data", "total"}, one(samples::studyMaterialJson())),
     [](tk::Json params) -> QCoro::Task<QString> {
         co_return firstOf(co_await NetworkHelper().getStudyMaterialByType(std::move(params)),
                           [](const StudyMaterialData& row) { return row.title; });
     },
     "1 E-book"},
    {"getStore",
     "GET",
     "get/productlist",
     Carrier::query,
     tk::Json::object(),
     {},
     samples::listReply({"status", "message", "data"}, one(samples::productJson())),
     [](tk::Json params) -> QCoro::Task<QString> {
         const StoreResponse store = co_await NetworkHelper().getStore(std::move(params));
         co_return firstOf(store.data, [](const StoreData& product) { return product.title; });
     },
     "1 Atlas"},
    {"getProductById",
     "GET",
     "get/product_by_id",
     Carrier::query,
     {{"product_id", "31"}},
     {},
     {{"status", 200}, {"data", samples::productJson()}},
     [](tk::Json params) -> QCoro::Task<QString> {
         co_return (co_await NetworkHelper().getProductById(std::move(params))).mrp.value();
     },
     "500"},
    {"verifyPinCode",
     "GET",
     "get/verify_pincode",
     Carrier::query,
     {{"pincode", "110001"}},
     {},
     {{"status", 400}, {"message", "Not served"}, {"data", ""}},
     [](tk::Json params) -> QCoro::Task<QString> {
         co_return QString::number((co_await NetworkHelper().verifyPinCode(std::move(params))).status);
     },
     "400",
     " {status: 400, message: Not served, data: }"},
    {"getJobAlertList",
     "GET",
     "get/job_notifications",
     Carrier::query,
     {{"start", "-1"}, {"category", "1"}},
     {},
     samples::listReply({"status", "message", "data", "total"}, one(samples::jobJson())),
     [](tk::Json params) -> QCoro::Task<QString> {
         const JobAlerList jobs = co_await NetworkHelper().getJobAlertList(std::move(params));
         co_return firstOf(jobs.data, [](const JobData& job) { return job.title; });
     },
     "1 Clerk posts"},
    {"getAudio",
     "GET",
     "get/audio_class",
     Carrier::query,
     {{"start", "-1"}},
     {},
     samples::listReply({"status", "msg", "data", "message", "total"}, one(samples::audioJson())),
     [](tk::Json params) -> QCoro::Task<QString> {
         co_return firstOf(co_await NetworkHelper().getAudio(std::move(params)),
                           [](const AudioData& audio) { return audio.title; });
     },
     "1 Audio 1"},
    {"getFeed",
     "GET",
     "get/getposts",
     Carrier::query,
     {{"courseid", "-1"}, {"start", "-1"}},
     {},
     samples::listReply({"status", "message", "data", "total"}, one(samples::feedJson())),
     [](tk::Json params) -> QCoro::Task<QString> {
         co_return firstOf(co_await NetworkHelper().getFeed(std::move(params)),
                           [](const FeedData& post) { return post.title; });
     },
     "1 News"},
    {"getBlogs",
     "GET",
     "get/blogsv2",
     Carrier::query,
     {{"start", "10"}},
     {},
     samples::listReply({"status", "message", "data", "total"}, one(samples::blogJson())),
     [](tk::Json params) -> QCoro::Task<QString> {
         co_return firstOf(co_await NetworkHelper().getBlogs(std::move(params)),
                           [](const BlogData& blog) { return blog.id; });
     },
     "1 121"},
    {"getCurrentAffairBytes",
     "GET",
     "get/current_affairs_byte",
     Carrier::query,
     {{"start", "0"}, {"language", ""}},
     {},
     samples::listReply({"status", "message", "data"}, one(samples::caBytesJson())),
     [](tk::Json params) -> QCoro::Task<QString> {
         co_return firstOf(co_await NetworkHelper().getCurrentAffairBytes(std::move(params)),
                           [](const CaBytesData& byte) { return byte.id; });
     },
     "1 131"},
    {"getCurrentAffairQuiz",
     "GET",
     "get/quiztitles",
     Carrier::query,
     {{"start", "-1"}, {"userid", "41"}, {"uniqueexam", "current affairs"}},
     {},
     samples::listReply({"status", "msg", "data", "message"}, one(samples::quizTitleJson())),
     [](tk::Json params) -> QCoro::Task<QString> {
         co_return firstOf(co_await NetworkHelper().getCurrentAffairQuiz(std::move(params)),
                           [](const QuizTitlesData& quiz) { return quiz.title; });
     },
     "1 CA quiz"},
    {"getCurrentAffairDailyMonthly",
     "GET",
     "get/currentaffairs",
     Carrier::query,
     {{"start", "-1"}},
     {},
     samples::listReply({"status", "message", "data", "total"}, one(samples::caDailyMonthlyJson())),
     [](tk::Json params) -> QCoro::Task<QString> {
         co_return firstOf(co_await NetworkHelper().getCurrentAffairDailyMonthly(std::move(params)),
                           [](const CaDailyMonthlyData& digest) { return digest.type; });
     },
     "1 2"},
    {"getCurrentAffairVideos",
     "GET",
     "get/examspecialv2",
     Carrier::query,
     {{"start", "0"}},
     {},
     samples::listReply({"status", "msg", "data", "message", "total"}, one(samples::caVideoJson())),
     [](tk::Json params) -> QCoro::Task<QString> {
         co_return firstOf(co_await NetworkHelper().getCurrentAffairVideos(std::move(params)),
                           [](const CaVideosData& video) { return video.title; });
     },
     "1 Weekly news"},
});

} // namespace

TEST_F(ApiTest, LibraryEndpointsSendTheirRowsAndReadTheirReplies)
{
    expectRows(server, kRows);
}

TEST_F(ApiTest, TheNotesCatalogueHasNoListWhenTheReplyHasNoData)
{
    server.on("GET", "/api/get/notes2_unique_categories", FakeReply::json({{"status", 200}}));
    server.on("GET", "/api/get/notes2_list", FakeReply::json({{"status", 200}, {"data", tk::Json::array()}}));

    EXPECT_FALSE(ts::runTask(NetworkHelper().getNotes2CategoriesList()).has_value());
    tk::Json nextPage = {{"start", "20"}, {"category", "x"}};
    const auto emptyPage = ts::runTask(NetworkHelper().getNotes2PdfsByCategory(std::move(nextPage)));
    ASSERT_TRUE(emptyPage.has_value());
    EXPECT_TRUE(emptyPage->isEmpty());
}
