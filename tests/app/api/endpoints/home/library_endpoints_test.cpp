#include "tests/app/api/endpoints/endpoint_table.h"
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

const auto kLibraryRows = std::to_array<EndpointRow>({
    {.method = "getNotes2CategoriesList",
     .verb = "GET",
     .path = "get/notes2_unique_categories",
     .carrier = Carrier::query,
     .params = tk::Json::object(),
     .reply = samples::envelope({"status", "msg", "data", "message"}, one({{"category", "Polity"}})),
     .call = [](tk::Json) -> QCoro::Task<QString> {
         const auto categories = co_await NetworkHelper().getNotes2CategoriesList();
         co_return firstOf(categories.value(),
                           [](const Notes2CategoryData& category) { return category.category.value(); });
     },
     .expected = "1 Polity"},
    {.method = "getNotes2PdfsByCategory",
     .verb = "GET",
     .path = "get/notes2_list",
     .carrier = Carrier::query,
     .params = {{"start", "0"}, {"category", "Polity"}},
     .reply = samples::envelope({"status", "msg", "data", "message"}, one(samples::notes2PdfJson())),
     .call = [](tk::Json params) -> QCoro::Task<QString> {
         const auto pdfs = co_await NetworkHelper().getNotes2PdfsByCategory(std::move(params));
         co_return firstOf(pdfs.value(), [](const Notes2Pdfdata& pdf) { return pdf.purchasedStatus; });
     },
     .expected = "1 1"},
    {.method = "getDynamicNotesCategories",
     .verb = "GET",
     .path = "get/notes_unique_categories",
     .carrier = Carrier::query,
     .params = tk::Json::object(),
     .reply = samples::envelope({"status", "msg", "data", "message"}, one({{"category", "Week 1"}})),
     .call = [](tk::Json) -> QCoro::Task<QString> {
         co_return firstOf(co_await NetworkHelper().getDynamicNotesCategories(),
                           [](const DynamicNotesCategoryDataModel& category) { return category.category; });
     },
     .expected = "1 Week 1"},
    {.method = "getDynamicNotes",
     .verb = "GET",
     .path = "get/notes_list",
     .carrier = Carrier::query,
     .params = {{"category", "Week 1"}, {"start", "-1"}},
     .reply = samples::envelope({"status", "msg", "data", "message"}, one(samples::dynamicNotesJson())),
     .call = [](tk::Json params) -> QCoro::Task<QString> {
         co_return firstOf(co_await NetworkHelper().getDynamicNotes(std::move(params)),
                           [](const DynamicNotesDataModel& pdf) { return pdf.title; });
     },
     .expected = "1 Timetable"},
    {.method = "getStudyMaterialByType",
     .verb = "GET",
     .path = "get/studymaterialbytype",
     .carrier = Carrier::query,
     .params = {{"start", "-1"}, {"type", "1"}},
     .reply = samples::envelope({"message", "status", "data", "total"}, one(samples::studyMaterialJson())),
     .call = [](tk::Json params) -> QCoro::Task<QString> {
         co_return firstOf(co_await NetworkHelper().getStudyMaterialByType(std::move(params)),
                           [](const StudyMaterialData& row) { return row.title; });
     },
     .expected = "1 E-book"},
    {.method = "getStore",
     .verb = "GET",
     .path = "get/productlist",
     .carrier = Carrier::query,
     .params = tk::Json::object(),
     .reply = samples::envelope({"status", "message", "data"}, one(samples::productJson())),
     .call = [](tk::Json params) -> QCoro::Task<QString> {
         const StoreResponse store = co_await NetworkHelper().getStore(std::move(params));
         co_return firstOf(store.data, [](const StoreData& product) { return product.title; });
     },
     .expected = "1 Atlas"},
    {.method = "getProductById",
     .verb = "GET",
     .path = "get/product_by_id",
     .carrier = Carrier::query,
     .params = {{"product_id", "31"}},
     .reply = {{"status", 200}, {"data", samples::productJson()}},
     .call = [](tk::Json params) -> QCoro::Task<QString> {
         co_return (co_await NetworkHelper().getProductById(std::move(params))).mrp.value();
     },
     .expected = "500"},
    {.method = "verifyPinCode",
     .verb = "GET",
     .path = "get/verify_pincode",
     .carrier = Carrier::query,
     .params = {{"pincode", "110001"}},
     .reply = {{"status", 400}, {"message", "Not served"}, {"data", ""}},
     .call = [](tk::Json params) -> QCoro::Task<QString> {
         co_return QString::number((co_await NetworkHelper().verifyPinCode(std::move(params))).status);
     },
     .expected = "400",
     .afterCreated = " {status: 400, message: Not served, data: }"},
    {.method = "getJobAlertList",
     .verb = "GET",
     .path = "get/job_notifications",
     .carrier = Carrier::query,
     .params = {{"start", "-1"}, {"category", "1"}},
     .reply = samples::envelope({"status", "message", "data", "total"}, one(samples::jobJson())),
     .call = [](tk::Json params) -> QCoro::Task<QString> {
         const JobAlerList jobs = co_await NetworkHelper().getJobAlertList(std::move(params));
         co_return firstOf(jobs.data, [](const JobData& job) { return job.title; });
     },
     .expected = "1 Clerk posts"},
    {.method = "getAudio",
     .verb = "GET",
     .path = "get/audio_class",
     .carrier = Carrier::query,
     .params = {{"start", "-1"}},
     .reply = samples::envelope({"status", "msg", "data", "message", "total"}, one(samples::audioJson())),
     .call = [](tk::Json params) -> QCoro::Task<QString> {
         co_return firstOf(co_await NetworkHelper().getAudio(std::move(params)),
                           [](const AudioData& audio) { return audio.title; });
     },
     .expected = "1 Audio 1"},
    {.method = "getFeed",
     .verb = "GET",
     .path = "get/getposts",
     .carrier = Carrier::query,
     .params = {{"courseid", "-1"}, {"start", "-1"}},
     .reply = samples::envelope({"status", "message", "data", "total"}, one(samples::feedJson())),
     .call = [](tk::Json params) -> QCoro::Task<QString> {
         co_return firstOf(co_await NetworkHelper().getFeed(std::move(params)),
                           [](const FeedData& post) { return post.title; });
     },
     .expected = "1 News"},
    {.method = "getBlogs",
     .verb = "GET",
     .path = "get/blogsv2",
     .carrier = Carrier::query,
     .params = {{"start", "10"}},
     .reply = samples::envelope({"status", "message", "data", "total"}, one(samples::blogJson())),
     .call = [](tk::Json params) -> QCoro::Task<QString> {
         co_return firstOf(co_await NetworkHelper().getBlogs(std::move(params)),
                           [](const BlogData& blog) { return blog.id; });
     },
     .expected = "1 121"},
    {.method = "getCurrentAffairBytes",
     .verb = "GET",
     .path = "get/current_affairs_byte",
     .carrier = Carrier::query,
     .params = {{"start", "0"}, {"language", ""}},
     .reply = samples::envelope({"status", "message", "data"}, one(samples::caBytesJson())),
     .call = [](tk::Json params) -> QCoro::Task<QString> {
         co_return firstOf(co_await NetworkHelper().getCurrentAffairBytes(std::move(params)),
                           [](const CaBytesData& byte) { return byte.id; });
     },
     .expected = "1 131"},
    {.method = "getCurrentAffairQuiz",
     .verb = "GET",
     .path = "get/quiztitles",
     .carrier = Carrier::query,
     .params = {{"start", "-1"}, {"userid", "41"}, {"uniqueexam", "current affairs"}},
     .reply = samples::envelope({"status", "msg", "data", "message"}, one(samples::quizTitleJson())),
     .call = [](tk::Json params) -> QCoro::Task<QString> {
         co_return firstOf(co_await NetworkHelper().getCurrentAffairQuiz(std::move(params)),
                           [](const QuizTitlesData& quiz) { return quiz.title; });
     },
     .expected = "1 CA quiz"},
    {.method = "getCurrentAffairDailyMonthly",
     .verb = "GET",
     .path = "get/currentaffairs",
     .carrier = Carrier::query,
     .params = {{"start", "-1"}},
     .reply = samples::envelope({"status", "message", "data", "total"}, one(samples::caDailyMonthlyJson())),
     .call = [](tk::Json params) -> QCoro::Task<QString> {
         co_return firstOf(co_await NetworkHelper().getCurrentAffairDailyMonthly(std::move(params)),
                           [](const CaDailyMonthlyData& digest) { return digest.type; });
     },
     .expected = "1 2"},
    {.method = "getCurrentAffairVideos",
     .verb = "GET",
     .path = "get/examspecialv2",
     .carrier = Carrier::query,
     .params = {{"start", "0"}},
     .reply = samples::envelope({"status", "msg", "data", "message", "total"}, one(samples::caVideoJson())),
     .call = [](tk::Json params) -> QCoro::Task<QString> {
         co_return firstOf(co_await NetworkHelper().getCurrentAffairVideos(std::move(params)),
                           [](const CaVideosData& video) { return video.title; });
     },
     .expected = "1 Weekly news"},
});

} // namespace

TEST_F(ApiTest, LibraryEndpointsSendTheirRowsAndReadTheirReplies)
{
    expectRows(server, kLibraryRows);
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
