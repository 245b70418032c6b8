#include "app/blocs/dashboard/dashboard_bloc.h"

#include "app/config/flavor_config.h"
#include "app/helpers/notification_helper.h"
#include "app/models/accounts/sign_in_data.h"
#include "app/models/configuration/configuration_model.h"
#include "app/models/courses/my_course_data.h"
#include "app/models/home/app_category_data.h"
#include "app/storage/local_repo.h"
#include "app/storage/local_repo_keys.h"
#include "platform/firebase/messaging/firebase_messaging.h"
#include "tests/app/api/api_fixture.h"
#include "tests/app/config/lindmar_config_fixture.h"
#include "tests/app/models/accounts/account_samples.h"
#include "tests/app/models/courses/course_samples.h"
#include "tests/support/fixture_file.h"
#include "tests/support/uncaught_errors.h"
#include "toolkit/bloc/bloc_recorder.h"
#include "toolkit/json/json.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using ts::FakeReply;
using DashboardStates = std::vector<DashboardState>;
using namespace std::chrono_literals;

// The Lindmar configuration on the fake API, signed in as user "41", with
// no remote configuration cached and no contacts known.
class DashboardBlocTest : public ApiTest {
protected:
    void SetUp() override
    {
        (void)fixture::lindmarConfig();
        ApiTest::SetUp();
        FlavorConfig& config = FlavorConfig::instance();
        config.remoteAppConfig.reset();
        config.whatsappInHelp = QString();
        config.phoneNumber = QString();
        config.savedQuestionsList.reset();
        signIn(QStringLiteral("token"), QStringLiteral("41"));
    }
    void TearDown() override
    {
        FlavorConfig::instance().remoteAppConfig.reset();
        ApiTest::TearDown();
    }

    // Sends `event` and records the states until none has come for a
    // quarter of a second, once `expected` of them have come (or a loaded
    // machine's long wait has passed).
    DashboardStates statesAfter(DashboardEvent event, std::size_t expected = 1)
    {
        const tk::BlocRecorder<DashboardState> recorder(bloc);
        bloc.add(std::move(event));
        // A loaded machine can take a while over the first reply; events
        // that emit nothing pay this wait in full.
        (void)ts::waitFor([&] { return recorder.states().size() >= expected; }, expected > 1 ? 10s : 1s);
        // The states stop once a quarter of a second passes without one,
        // which a loaded machine also keeps between two replies.
        std::size_t seen = 0;
        do {
            seen = recorder.states().size();
            (void)ts::waitFor([] { return false; }, 250ms);
        } while (recorder.states().size() != seen);
        return recorder.states();
    }

    static void cacheConfiguration(tk::Json basic = tk::Json::object())
    {
        tk::Json data = ts::fixtureJson(QStringLiteral("configuration/get_configuration.json"))["data"];
        for (const auto& [key, value] : basic.items())
            data["basic"][key] = value;
        (void)LocalRepo().setConfiguration(ConfigurationModel::fromServerJson(data));
        FlavorConfig::instance().remoteAppConfig.reset();
    }

    std::vector<std::pair<QObject*, std::optional<ConfigurationModel>>> handedOff;
    DashboardBloc bloc{NetworkHelper(),
                       [this](QObject* context, const std::optional<ConfigurationModel>& configuration) {
                           handedOff.emplace_back(context, configuration);
                       }};
};

tk::Json banner(const char* id, tk::Json typeFlag)
{
    return {{"id", id},
            {"ImageLink", "https://cdn.example.com/b.png"},
            {"TypeFlag", std::move(typeFlag)},
            {"Item_id", "101"},
            {"title", "Batch"},
            {"url", ""}};
}

tk::Json sliderReply(tk::Json data)
{
    const auto total = data.size();
    return {{"message", "ok"}, {"status", 200}, {"data", std::move(data)}, {"total", total}};
}

tk::Json categoriesReply()
{
    return {{"message", "ok"},
            {"status", 200},
            {"data",
             {{{"id", "1"},
               {"exam_name", "JEE Main"},
               {"exam_category", "Engineering"},
               {"exam_logo", ""},
               {"app_category", "1"},
               {"sortingparam", "1"},
               {"enable", "1"},
               {"gif_display", "0"},
               {"examslugify", "jee-main"}}}}};
}

struct SliderCase {
    const char* name;
    FakeReply reply;
    DashboardStates states;
};

TEST_F(DashboardBlocTest, TheSliderLoadsOrReportsItsFailure)
{
    const tk::Json banners = {banner("1", "7"), banner("2", 25)};
    tk::Json badBanner = banners;
    badBanner[1]["ImageLink"] = 4;
    tk::Json noTotal = sliderReply(banners);
    noTotal.erase("total");
    const std::vector<SliderCase> cases = {
        {"banners, a numeric flag kept as sent",
         FakeReply::json(sliderReply(banners)),
         {SliderLoaded{.sliders = {SliderData::fromJson(banners[0]), SliderData::fromJson(banners[1])}}}},
        {"no banners", FakeReply::json(sliderReply(tk::Json::array())), {SliderNoData{}}},
        {"a banner that breaks its rules", FakeReply::json(sliderReply(badBanner)), {}},
        {"a reply without its total", FakeReply::json(noTotal), {}},
        {"a server error", FakeReply::json({{"message", "down"}}, 500), {}},
    };
    for (const SliderCase& each : cases) {
        SCOPED_TRACE(each.name);
        server.on("GET", "/api/get/slider", each.reply);
        const DashboardStates states = statesAfter(LoadSliderData{.start = QStringLiteral("0")});
        if (each.states.empty()) {
            ASSERT_EQ(states.size(), 1U);
            EXPECT_TRUE(std::holds_alternative<SliderError>(states[0]));
            EXPECT_FALSE(std::get<SliderError>(states[0]).message.isEmpty());
        } else {
            EXPECT_EQ(states, each.states);
        }
        const ts::RecordedRequest sent = server.requests().last();
        EXPECT_EQ(sent.query, (ts::QueryItems{{"start", "0"}, {"userid", "41"}}));
    }
}

TEST_F(DashboardBlocTest, ListLoadsEmitTheirListsAndFailSilently)
{
    server.on("GET", "/api/get/coursecategories", FakeReply::json(categoriesReply()));
    server.on("GET", "/api/get/quizuniqueexams",
              FakeReply::json({{"status", 200}, {"msg", ""}, {"data", {{{"exam", "NEET"}}}}, {"message", "ok"}}));
    EXPECT_EQ(statesAfter(LoadCourseCategories{}),
              DashboardStates{
                  CourseCategoriesLoaded{.categories = {CourseCategoryData::fromJson(categoriesReply()["data"][0])}}});
    EXPECT_EQ(statesAfter(LoadQuizUniqueExamNames{}),
              DashboardStates{QuizUnqiueNamesLoaded{.exams = {DailyQuizData{.exam = QStringLiteral("NEET")}}}});

    // Folder-course categories are refreshed only once some are stored.
    EXPECT_EQ(statesAfter(LoadFolderCourseCategories{}), DashboardStates{});
    EXPECT_EQ(server.requestsTo(u"/api/get/coursecategories").size(), 1);
    (void)LocalRepo().setFolderCourseCategories({CourseCategoryData::fromJson(categoriesReply()["data"][0])});
    EXPECT_EQ(statesAfter(LoadFolderCourseCategories{}).size(), 1U);
    EXPECT_EQ(server.requests().last().query, (ts::QueryItems{{"folder_course", "1"}}));

    // Empty lists of the popular courses and testimonials show nothing.
    server.on("GET", "/api/get/featuredcourselistnewv2",
              FakeReply::json({{"message", "ok"}, {"status", 200}, {"data", tk::Json::array()}}));
    server.on("GET", "/api/get/approved_testimonials",
              FakeReply::json({{"status", 200}, {"total", 0}, {"data", tk::Json::array()}, {"message", "ok"}}));
    EXPECT_EQ(statesAfter(LoadRecentCourses{}), DashboardStates{});
    EXPECT_EQ(statesAfter(LoadTestimonials{}), DashboardStates{});
    EXPECT_EQ(server.requests().last().query, (ts::QueryItems{{"start", "-1"}}));

    const ts::UncaughtErrors uncaught;
    for (const char* path : {"/api/get/coursecategories", "/api/get/quizuniqueexams",
                             "/api/get/featuredcourselistnewv2", "/api/get/approved_testimonials"})
        server.on("GET", QString::fromLatin1(path), FakeReply::json({{"message", "down"}}, 500));
    for (const DashboardEvent& event :
         std::vector<DashboardEvent>{LoadCourseCategories{}, LoadQuizUniqueExamNames{}, LoadFolderCourseCategories{},
                                     LoadRecentCourses{}, LoadTestimonials{}})
        EXPECT_EQ(statesAfter(event), DashboardStates{});
    EXPECT_EQ(uncaught.count(), 0);
}

TEST_F(DashboardBlocTest, SocialLinksSetTheContactsAndComeWithoutCredentials)
{
    // The links document lies outside the API root.
    (void)LocalRepo::writeText(local_repo_keys::kSocialLinksJson,
                               server.url(QStringLiteral("files/social.json")).toString());
    server.on("GET", "/files/social.json",
              FakeReply::json({{{"type", "WHATSAPP"}, {"url", "919000000001"}, {"position", 1}},
                               {{"type", "PHONE"}, {"url", "9000000002"}, {"position", 2}},
                               {{"type", "WHATSAPP"}, {"url", "919000000003"}, {"position", 3}}}));
    EXPECT_EQ(statesAfter(LoadSocialMediaData{.showOnDashboard = true}),
              DashboardStates{SocialMediaDataUpdated{.showOnDashboard = true}});
    EXPECT_EQ(FlavorConfig::instance().whatsappInHelp, QStringLiteral("919000000003"));
    EXPECT_EQ(FlavorConfig::instance().phoneNumber, QStringLiteral("9000000002"));
    const ts::RecordedRequest sent = server.requestsTo(u"/files/social.json").last();
    for (const QByteArrayView credential : {"Authorization", "User-ID", "Auth-Key", "Client-Service"})
        EXPECT_TRUE(sent.header(credential).isNull()) << credential.data();

    EXPECT_EQ(statesAfter(LoadSocialMediaOnDashboard{}), DashboardStates{ShowSocialMedia{}});
}

TEST_F(DashboardBlocTest, WithoutACachedConfigurationOnlyTheTilesAreHandedOver)
{
    QObject dashboard;
    EXPECT_EQ(statesAfter(LoadConfiguration{.context = &dashboard}), DashboardStates{});
    ASSERT_EQ(handedOff.size(), 1U);
    EXPECT_EQ(handedOff[0].first, &dashboard);
    EXPECT_FALSE(handedOff[0].second);
    EXPECT_EQ(server.requestCount(), 0);
}

struct ConfigurationCase {
    const char* name;
    bool review;
    std::size_t expectedStates;
    bool testimonials;
    bool mainTiles;
};

TEST_F(DashboardBlocTest, TheCachedConfigurationStartsTheSectionsItSwitchesOn)
{
    cacheConfiguration({{"FEATURED_FOLDER_COURSES_IN_HOME", "1"},
                        {"SHOW_SOCIALS_IN_HOME", "0"},
                        {"SHOW_TESTIMONIALS", "1"},
                        {"TESTIMONIAL_DISPLAY", "1"}});
    (void)LocalRepo::writeText(local_repo_keys::kSocialLinksJson,
                               server.url(QStringLiteral("files/social.json")).toString());
    server.on("GET", "/files/social.json",
              FakeReply::json({{{"type", "PHONE"}, {"url", "9000000002"}, {"position", 1}}}));
    server.on("GET", "/api/get/featuredcourselistnewv2",
              FakeReply::json({{"message", "ok"}, {"status", 200}, {"data", {samples::courseJson()}}}));
    server.on("GET", "/api/get/approved_testimonials",
              FakeReply::json({{"status", 200},
                               {"total", 1},
                               {"data", {{{"testimonial", "Good"}, {"rating", "5.0"}, {"name", "A"}, {"image", ""}}}},
                               {"message", "ok"}}));
    server.on("GET", "/api/Test_Series/getSavedQuestions",
              FakeReply::json({{"status", 200}, {"data", tk::Json::array()}}));

    for (const ConfigurationCase& each : {ConfigurationCase{"signed in", false, 6, true, true},
                                          ConfigurationCase{"review mode", true, 3, false, false}}) {
        SCOPED_TRACE(each.name);
        FlavorConfig::instance().testMode = each.review;
        // The review account, logged in already.
        FlavorConfig::instance().reviewAuthToken = QStringLiteral("review-token");
        FlavorConfig::instance().reviewAuthId = QStringLiteral("7");
        const DashboardStates states = statesAfter(LoadConfiguration{}, each.expectedStates);
        const auto has = [&states](auto kind) {
            return std::any_of(states.begin(), states.end(), [](const DashboardState& state) {
                return std::holds_alternative<decltype(kind)>(state);
            });
        };
        EXPECT_EQ(states.size(), each.expectedStates);
        EXPECT_TRUE(has(UserConfiguration{}));
        EXPECT_TRUE(has(RecentCoursesLoaded{}));
        // SHOW_SOCIALS_IN_HOME "0": the contacts still come, the row does not.
        EXPECT_TRUE(std::find(states.begin(), states.end(), DashboardState{SocialMediaDataUpdated{false}}) !=
                    states.end());
        EXPECT_EQ(has(TestimonialsLoaded{}), each.testimonials);
        EXPECT_EQ(has(ShowShareTestimonialsWidget{}), each.testimonials);
        EXPECT_EQ(has(PrimaryTileDataUpdated{}), each.mainTiles);
        ASSERT_FALSE(handedOff.empty());
        EXPECT_TRUE(handedOff.back().second);
        // The controller drops a state equal to the one before.
        (void)statesAfter(LoadSocialMediaOnDashboard{});
    }
    FlavorConfig::instance().testMode = false;
    // The test section's bookmark switch fetched the saved questions; a
    // failed fetch is only logged.
    EXPECT_FALSE(server.requestsTo(u"/api/Test_Series/getSavedQuestions").isEmpty());
    const ts::UncaughtErrors uncaught;
    server.on("GET", "/api/Test_Series/getSavedQuestions", FakeReply::json({{"message", "down"}}, 500));
    (void)statesAfter(LoadSocialMediaOnDashboard{});
    EXPECT_FALSE(statesAfter(LoadConfiguration{}).empty());
    EXPECT_EQ(uncaught.count(), 0);
    EXPECT_FALSE(FlavorConfig::instance().savedQuestionsList);
}

TEST_F(DashboardBlocTest, PurchasedCoursesSubscribeTheirTopicsOnce)
{
    const QString package = FlavorConfig::instance().packageName.value_or(QString());
    tk::Json unpaid = samples::myCourseJson();
    unpaid["id"] = "78";
    unpaid["course_slug"] = "free-batch";
    unpaid["is_paid"] = "0";
    (void)LocalRepo().setMyCourses({MyCourseData::fromJson(samples::myCourseJson()), MyCourseData::fromJson(unpaid),
                                    MyCourseData::fromJson(samples::myCourseJson())});
    EXPECT_EQ(statesAfter(SubscribeMyCoursesNotifications{}), DashboardStates{});
    const QStringList expected = {package + QStringLiteral("-linked"), package + QStringLiteral("-np-free-batch")};
    EXPECT_EQ(LocalRepo::readOptTextList(local_repo_keys::kMyCoursesSlugsList), expected);
    const QStringList subscribed = NotificationHelper::messaging().subscribedTopics();
    for (const QString& topic : expected)
        EXPECT_TRUE(subscribed.contains(topic)) << topic.toStdString();
}

tk::Json appCategoryJson(const char* id)
{
    return {{"id", id},    {"name", "Class"},     {"image", ""},   {"description", ""}, {"banner", ""},
            {"video", ""}, {"sortingparam", "1"}, {"status", "1"}, {"deleted", "0"}};
}

struct AppCategoryCase {
    const char* name;
    const char* userCategories;
    bool categoriesStored;
    DashboardState state;
    bool fetched;
};

TEST_F(DashboardBlocTest, TheAppCategoryCheckFollowsTheStoredCategories)
{
    server.on("GET", "/api/get/app_categories",
              FakeReply::json({{"message", "ok"},
                               {"status", 200},
                               {"data", {appCategoryJson("3"), appCategoryJson("4"), appCategoryJson("13")}}}));
    const std::vector<AppCategoryCase> cases = {
        {"nothing chosen, nothing stored", "", false, NeedAppCategorySetup{}, false},
        {"categories stored", "", true, AppCategorySetupComplete{}, false},
        {"one id: its category is fetched and stored", "[3]", false, AppCategorySetupComplete{}, true},
        {"two ids ask again", "3,7", false, NeedAppCategorySetup{}, false},
    };
    for (const AppCategoryCase& each : cases) {
        SCOPED_TRACE(each.name);
        tk::Json user = samples::signInDataJson();
        user["app_category"] = each.userCategories;
        (void)LocalRepo().setUserData(SignInData::fromJson(user));
        (void)LocalRepo::writeRecords<AppCategoryData>(
            local_repo_keys::kAppCategoryData,
            each.categoriesStored ? QList<AppCategoryData>{AppCategoryData::fromJson(appCategoryJson("9"))}
                                  : QList<AppCategoryData>{});
        const qsizetype before = server.requestsTo(u"/api/get/app_categories").size();
        // The controller drops a state equal to the one before.
        (void)statesAfter(LoadShareTestimonialsWidget{});
        EXPECT_EQ(statesAfter(CheckAppCategory{}), DashboardStates{each.state});
        EXPECT_EQ(server.requestsTo(u"/api/get/app_categories").size() > before, each.fetched);
        if (each.fetched) {
            EXPECT_EQ(LocalRepo().getAppCategories(),
                      QList<AppCategoryData>{AppCategoryData::fromJson(appCategoryJson("3"))});
        }
    }
}

TEST_F(DashboardBlocTest, TheMainTileAndShareEventsEmitAtOnce)
{
    const ConfigurationModel configuration = ConfigurationModel::fromServerJson(
        ts::fixtureJson(QStringLiteral("configuration/get_configuration.json"))["data"]);
    EXPECT_EQ(statesAfter(LoadMainTiles{.configuration = configuration}),
              DashboardStates{PrimaryTileDataUpdated{.configuration = configuration}});
    EXPECT_EQ(statesAfter(LoadShareTestimonialsWidget{}), DashboardStates{ShowShareTestimonialsWidget{}});
}

} // namespace
