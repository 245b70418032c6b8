#include "tests/app/api/endpoints/endpoint_table.h"
#include "tests/app/api/endpoints/home/home_samples.h"

#include "app/models/community/social_link_model.h"
#include "app/models/community/testimonial_data.h"
#include "app/models/courses/all_course_data.h"
#include "app/models/home/app_category_data.h"
#include "app/models/home/featured_class_data.h"
#include "app/models/home/quick_link_data.h"
#include "app/models/home/search_response_model.h"
#include "app/models/home/slider_data.h"
#include "app/models/quizzes/daily_quiz_data.h"
#include "toolkit/json/format_error.h"

#include <array>

namespace {

using ts::FakeReply;

const tk::Json kSearchBody = samples::json(R"({"search_term":"","screen_name":"Dashboard","user_id":"41",)"
                                           R"("exam_id":"","course_id":"","start":"0"})");

const auto kRows = std::to_array<EndpointRow>({
    {.method = "getSlider",
     .verb = "GET",
     .path = "get/slider",
     .carrier = Carrier::query,
     .params = {{"start", "0"}, {"userid", "41"}},
     .reply = samples::envelope({"message", "status", "data", "total"}, tk::Json::array({samples::sliderJson()})),
     .call = [](tk::Json params) -> QCoro::Task<QString> {
         co_return firstOf(co_await NetworkHelper().getSlider(std::move(params)),
                           [](const SliderData& banner) { return banner.itemId; });
     },
     .expected = "1 7"},
    {.method = "getQuickLink",
     .verb = "GET",
     .path = "get/quick_links",
     .carrier = Carrier::query,
     .params = {{"start", "0"}},
     .reply = samples::envelope({"status", "msg", "data", "message"}, tk::Json::array({samples::quickLinkJson()})),
     .call = [](tk::Json params) -> QCoro::Task<QString> {
         co_return firstOf(co_await NetworkHelper().getQuickLink(std::move(params)),
                           [](const QuickLinkData& link) { return link.title; });
     },
     .expected = "1 Results"},
    {.method = "getTestimonials",
     .verb = "GET",
     .path = "get/approved_testimonials",
     .carrier = Carrier::query,
     .params = tk::Json::object(),
     .reply = samples::envelope({"status", "total", "data", "message"}, tk::Json::array({samples::testimonialJson()})),
     .call = [](tk::Json) -> QCoro::Task<QString> {
         co_return firstOf(co_await NetworkHelper().getTestimonials(),
                           [](const TestimonialData& testimonial) { return testimonial.rating; });
     },
     .expected = "1 4.0",
     .sent = {{"start", "-1"}}},
    {.method = "getQuizTitlesDetails",
     .verb = "GET",
     .path = "get/quizuniqueexams",
     .carrier = Carrier::query,
     .params = tk::Json::object(),
     .reply = samples::envelope({"status", "msg", "data", "message"}, tk::Json::array({tk::Json{{"exam", "SSC"}}})),
     .call = [](tk::Json) -> QCoro::Task<QString> {
         co_return firstOf(co_await NetworkHelper().getQuizTitlesDetails(),
                           [](const DailyQuizData& exam) { return exam.exam; });
     },
     .expected = "1 SSC"},
    {.method = "getAppCategories",
     .verb = "GET",
     .path = "get/app_categories",
     .carrier = Carrier::query,
     .params = tk::Json::object(),
     .reply = samples::envelope({"message", "status", "data"}, tk::Json::array({samples::appCategoryJson()})),
     .call = [](tk::Json) -> QCoro::Task<QString> {
         co_return firstOf(co_await NetworkHelper().getAppCategories(),
                           [](const AppCategoryData& category) { return category.name; });
     },
     .expected = "1 Class 10"},
    {.method = "updateUserAppCategory",
     .verb = "POST",
     .path = "post/update_user_app_category",
     .carrier = Carrier::form,
     .params = {{"app_category", "[4, 9]"}, {"userid", "41"}},
     .reply = {{"status", 200}},
     .call = [](tk::Json params) -> QCoro::Task<QString> {
         tk::Json headers = {{"user-id", "41"}, {"user_app_category", "[2]"}};
         co_await NetworkHelper().updateUserAppCategory(std::move(params), std::move(headers));
         co_return QStringLiteral("saved");
     },
     .expected = "saved"},
    {.method = "getSearch",
     .verb = "POST",
     .path = "get/search",
     .carrier = Carrier::json,
     .params = kSearchBody,
     .reply = {{"status", 200},
               {"products", tk::Json::array({samples::searchProductJson()})},
               {"notes2", tk::Json::array({samples::notes2PdfJson()})}},
     .call = [](tk::Json params) -> QCoro::Task<QString> {
         const SearchResponseModel found = co_await NetworkHelper().getSearch(std::move(params));
         co_return firstOf(found.products.value(), [](const SearchProductModel& product) { return product.title; }) +
             u' ' + (found.courses ? QStringLiteral("courses") : QStringLiteral("no courses"));
     },
     .expected = "1 Atlas no courses"},
    {.method = "getCourseVideosForDashboard",
     .verb = "GET",
     .path = "get/getCourseVideosForDashboard",
     .carrier = Carrier::query,
     .params = tk::Json::object(),
     .reply = samples::envelope({"message", "status", "data"},
                                tk::Json::array({tk::Json{{"id", "12"}, {"course_name", "SSC CGL"}}})),
     .call = [](tk::Json) -> QCoro::Task<QString> {
         co_return firstOf(co_await NetworkHelper().getCourseVideosForDashboard(),
                           [](const AllCourseData& course) { return course.courseName; });
     },
     .expected = "1 SSC CGL"},
    {.method = "getFeaturedClasses",
     .verb = "GET",
     .path = "get/live_classv2",
     .carrier = Carrier::query,
     .params = {{"start", "-1"}},
     .reply = samples::envelope({"status", "msg", "data", "message", "total"},
                                tk::Json::array({samples::featuredClassJson()})),
     .call = [](tk::Json params) -> QCoro::Task<QString> {
         co_return firstOf(co_await NetworkHelper().getFeaturedClasses(std::move(params)),
                           [](const FeaturedClassData& video) { return video.title; });
     },
     .expected = "1 Free maths"},
});

tk::Json socialLinkJson(const char* type, int position)
{
    return {{"type", type}, {"url", "x"}, {"position", position}};
}

QList<qint64> positionsOf(const QList<SocialLinkModel>& links)
{
    QList<qint64> positions;
    for (const SocialLinkModel& link : links)
        positions.push_back(link.position.value_or(-1));
    return positions;
}

class HomeEndpointsTest : public ApiTest {
protected:
    void storeLinks(const QList<SocialLinkModel>& links)
    {
        ASSERT_TRUE(ts::runTask(LocalRepo().setSocialMediaLinks(links)));
    }

    // The social-links file, on the fake server but outside the API root.
    static QString file() { return QStringLiteral("/files/social.json"); }

    void useSocialLinksFile() { (void)LocalRepo().setSocialNetworksJsonUrl(server.url(file()).toString()); }
};

} // namespace

TEST_F(HomeEndpointsTest, HomeEndpointsSendTheirRowsAndReadTheirReplies)
{
    expectRows(server, kRows);
}

TEST_F(HomeEndpointsTest, TheCategoryChoiceGoesInTheFormAndTheOldOneInAHeader)
{
    server.on("POST", "/api/post/update_user_app_category", FakeReply::json({{"status", 200}}));
    tk::Json body = {{"app_category", "[4, 9]"}, {"userid", "41"}};
    tk::Json headers = {{"user-id", "41"}, {"user_app_category", "[2]"}};
    ts::runTask(NetworkHelper().updateUserAppCategory(std::move(body), std::move(headers)));

    const ts::RecordedRequest request = server.requests().front();
    EXPECT_EQ(request.header("user-id"), "41");
    EXPECT_EQ(request.header("user_app_category"), "[2]");
    EXPECT_EQ(request.formValue(u"app_category"), "[4, 9]");
    EXPECT_THROW(ts::runTask(NetworkHelper().updateUserAppCategory(tk::Json::object(), tk::Json::array())),
                 tk::FormatError);
}

TEST_F(HomeEndpointsTest, SearchSendsNoQueryFieldsEvenForALinkedCourse)
{
    FlavorConfig::instance().currentLinkedCourseId = QStringLiteral("5");
    server.on("POST", "/api/get/search", FakeReply::json({{"status", 200}}));

    const SearchResponseModel found = ts::runTask(NetworkHelper().getSearch(kSearchBody));

    EXPECT_FALSE(found.products.has_value());
    EXPECT_TRUE(server.requests().front().query.isEmpty());
    EXPECT_EQ(server.requests().front().json(), kSearchBody);
}

TEST_F(HomeEndpointsTest, WithoutASocialLinksFileNothingIsAskedAndTheStoredLinksStay)
{
    storeLinks({SocialLinkModel::fromJson(socialLinkJson("PHONE", 1))});
    for (const QString& url : {QString(), QStringLiteral("   ")}) {
        (void)LocalRepo().setSocialNetworksJsonUrl(url);
        EXPECT_TRUE(ts::runTask(NetworkHelper().getSocialLinkJson()).isEmpty());
    }
    EXPECT_EQ(server.requestCount(), 0);
    EXPECT_EQ(positionsOf(LocalRepo().getSocialMediaLinks()), QList<qint64>({1}));
}

TEST_F(HomeEndpointsTest, SocialLinksComeByPositionAndAreStored)
{
    useSocialLinksFile();
    server.on("GET", file(),
              FakeReply::json(tk::Json::array(
                  {socialLinkJson("WHATSAPP", 3), socialLinkJson("PHONE", 1), socialLinkJson("EMAIL", 2)})));

    EXPECT_EQ(positionsOf(ts::runTask(NetworkHelper().getSocialLinkJson())), QList<qint64>({1, 2, 3}));
    EXPECT_EQ(positionsOf(LocalRepo().getSocialMediaLinks()), QList<qint64>({1, 2, 3}));
    EXPECT_EQ(positionsOf(FlavorConfig::instance().socialLinks.value_or(QList<SocialLinkModel>())),
              QList<qint64>({1, 2, 3}));
}

TEST_F(HomeEndpointsTest, ABadSocialLinksFileFailsAndStoresNothing)
{
    storeLinks({SocialLinkModel::fromJson(socialLinkJson("PHONE", 1))});
    useSocialLinksFile();
    const auto failure = [] {
        try {
            (void)ts::runTask(NetworkHelper().getSocialLinkJson());
        } catch (const tk::FormatError& error) {
            return QString::fromStdString(error.path());
        } catch (const CustomNetworkException& error) {
            return error.toString();
        }
        return QStringLiteral("<no error>");
    };
    const tk::Json withoutPosition = {{"type", "EMAIL"}, {"url", "x"}};
    const struct {
        FakeReply reply;
        QString expected;
    } cases[] = {
        {FakeReply::json({{"data", tk::Json::array()}}), QString()},
        {FakeReply::json(tk::Json::array({socialLinkJson("PHONE", 2), withoutPosition})), "[1].position"},
        {FakeReply::json(tk::Json::array({{{"url", "x"}, {"position", 1}}})), "[0].type"},
        {FakeReply::json(tk::Json::array(), 201), " Created"},
        {FakeReply::drop(), "Some error occured"},
        // A file cut short is a lost answer; a server error shows its message.
        {FakeReply::jsonText("[{\"type\": \"EMAIL\","), "Some error occured"},
        {FakeReply::json({{"message", "down"}}, 500), "down"},
    };
    for (const auto& [reply, expected] : cases) {
        server.on("GET", file(), reply);
        EXPECT_EQ(failure(), expected);
    }
    EXPECT_EQ(positionsOf(LocalRepo().getSocialMediaLinks()), QList<qint64>({1}));
}
