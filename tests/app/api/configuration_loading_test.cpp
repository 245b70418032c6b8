/*
 * Checks how the remote configuration, the app settings and the social links are fetched, cached
 * and replaced by older copies when a fetch goes wrong. A typical test seeds the store, routes a
 * good or bad reply, runs the refresh, and compares the live configuration, the stored text and
 * the crash report. A usable cached copy turns a fatal start into a degraded one. A reply of the
 * wrong shape must never overwrite that copy.
 */
#include "tests/app/api/api_fixture.h"

#include "app/api/custom_network_exception.h"
#include "app/api/network_helper.h"
#include "app/config/default_config.h"
#include "app/core/errors/app_error_codes.h"
#include "app/models/configuration/configuration_model.h"
#include "app/models/home/tile_model.h"
#include "config/build_settings.h"
#include "tests/app/core/errors/recorded_crash_reports.h"
#include "tests/support/fixture_file.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <vector>

namespace {

using ts::FakeReply;

// Returned by value, so a test can erase or change keys without touching what another test gets.
tk::Json serverDocument()
{
    return ts::fixtureJson(QStringLiteral("configuration/get_configuration.json"));
}

// A small settings document with one tile, whose title tells the tests which source the stored
// tiles came from.
tk::Json appSettings(const char* tileTitle)
{
    return {{"tiles", tk::Json::array({{{"title", tileTitle}, {"type", "COURSES"}}})},
            {"nav_drawer", tk::Json::array()}};
}

// Starts the way the splash does, with a clean slate for the configuration.
class ConfigurationLoadingTest : public ApiTest {
protected:
    void SetUp() override
    {
        // The base set-up has to run first, because it creates the configuration that instance()
        // returns below.
        ApiTest::SetUp();
        FlavorConfig& config = FlavorConfig::instance();
        config.remoteAppConfig.reset();
        // These start values differ from what the tests expect after a load, so an unchanged field
        // can't pass for a loaded one.
        config.vodTitle = QStringLiteral("VOD");
        config.dateTimeInRecorded = true;
        config.enableAppSettings = true;
    }

    RecordedCrashReports crashReports;
};

TEST_F(ConfigurationLoadingTest, AFetchedConfigurationIsLiveAndCached)
{
    tk::Json document = serverDocument();
    document["data"]["course"]["VOD_TITLE"] = "Lectures";
    // Two keys are left out to pin their defaults: a missing date-time key turns the starting true
    // into false, and a missing test pass key reads back as the text "null".
    document["data"]["course"].erase("SHOW_DATE_TIME_IN_PAID_COURSE_RECORD_ADAPTER");
    document["data"]["test_pass"].erase("TEST_PASS_MANDATORY");
    server.on("GET", "/api/get/configuration", FakeReply::json(document));

    ts::runTask(DefaultConfig::handleRemoteAppConfiguration());
    const FlavorConfig& config = FlavorConfig::instance();
    ASSERT_TRUE(config.remoteAppConfig);
    EXPECT_EQ(config.vodTitle, QStringLiteral("Lectures"));
    EXPECT_EQ(config.dateTimeInRecorded, false);
    EXPECT_EQ(LocalRepo().isTestpassMandatory(), QStringLiteral("null"));
    // Parsing the stored text must give a model equal to the live one, so a later start from the
    // cache sees the same configuration.
    EXPECT_EQ(ConfigurationModel::fromRawJson(LocalRepo::readText(local_repo_keys::kConfiguration)),
              *config.remoteAppConfig);
    EXPECT_TRUE(crashReports.files().isEmpty());
}

TEST_F(ConfigurationLoadingTest, AFirstStartOfflineStopsWithTheNoCacheError)
{
    // A dropped connection stands for being offline. The store is fresh, so there is nothing to
    // fall back on and the exception reaches the caller.
    server.on("GET", "/api/get/configuration", FakeReply::drop());
    EXPECT_THROW(ts::runTask(DefaultConfig::handleRemoteAppConfiguration()), FetchDataException);
    EXPECT_FALSE(FlavorConfig::instance().remoteAppConfig);

    tk::Json report = crashReports.last();
    EXPECT_EQ(report["customKeys"]["error_code"], "startup_configNoCache");
    EXPECT_EQ(report["customKeys"]["severity"], "fatal");
    // The custom keys hold text, so this is "false" in quotes, while the report's own "fatal"
    // field below is a real boolean.
    EXPECT_EQ(report["customKeys"]["cached_config_available"], "false");
    EXPECT_EQ(report["fatal"], true);
    EXPECT_EQ(AppErrors::of(AppErrorCode::startup_configNoCache).getUserMessage(), QStringLiteral("Error : 1003"));
}

TEST_F(ConfigurationLoadingTest, ALaterStartOfflineRunsOnTheCachedCopy)
{
    tk::Json document = serverDocument();
    // The cache is filled from the complete document before "social" is erased. The title "Cached
    // lectures" then proves that the cached model went live.
    document["data"]["course"]["VOD_TITLE"] = "Cached lectures";
    (void)LocalRepo().setConfiguration(ConfigurationModel::fromServerJson(document["data"]));

    // A document that breaks the rules counts like no answer at all.
    document["data"].erase("social");
    server.on("GET", "/api/get/configuration", FakeReply::json(document));
    ts::runTask(DefaultConfig::handleRemoteAppConfiguration());

    EXPECT_EQ(FlavorConfig::instance().vodTitle, QStringLiteral("Cached lectures"));
    tk::Json report = crashReports.last();
    // The start goes on, so the report is marked degraded and not fatal, and it records that a
    // cached copy was there.
    EXPECT_EQ(report["customKeys"]["error_code"], "startup_configDegraded");
    EXPECT_EQ(report["customKeys"]["severity"], "degraded");
    EXPECT_EQ(report["customKeys"]["cached_config_available"], "true");
    EXPECT_EQ(report["fatal"], false);
}

TEST_F(ConfigurationLoadingTest, TheRefererComesFromTheConfigurationOrTheBuild)
{
    // No remote configuration is loaded yet, so the build's own referer is used.
    EXPECT_EQ(DefaultConfig::getRefererHeader(), HeaderList({{"Referer", QByteArray(settings::kDefaultMediaReferer)}}));
    tk::Json document = serverDocument();
    document["data"]["basic"]["PLAYER_REFERAL_CODE"] = "";
    FlavorConfig::instance().remoteAppConfig = ConfigurationModel::fromServerJson(document["data"]);
    // An empty code in a loaded configuration is still an answer: the header is sent empty and the
    // build's value does not step in. Only a missing configuration brings that value back.
    EXPECT_EQ(DefaultConfig::getRefererHeader(), HeaderList({{"Referer", ""}}));
}

TEST_F(ConfigurationLoadingTest, AppSettingsAreDownloadedOnceAndFallBackToTheApiRoot)
{
    const QString documentUrl = server.url(QStringLiteral("settings/v1.json")).toString();
    // The load takes two steps. This route gives the address of the settings document and of the
    // social links, and the next route serves the document itself.
    server.on("GET", "/api/get/appsettingsurlv2",
              FakeReply::json({{"status", 200},
                               {"data", documentUrl.toStdString()},
                               {"social_links_url", "https://links.example/social.json"}}));
    server.on("GET", "/settings/v1.json", FakeReply::json(appSettings("Courses")));

    EXPECT_TRUE(ts::runTask(NetworkHelper().getAppSettings()));
    EXPECT_EQ(LocalRepo().getSocialNetworksJsonUrl(), QStringLiteral("https://links.example/social.json"));
    ASSERT_EQ(LocalRepo().getAppSettingsData().size(), 1);
    EXPECT_EQ(LocalRepo().getAppSettingsData().at(0).title, QStringLiteral("Courses"));

    // The same document with tiles cached is not downloaded again.
    EXPECT_TRUE(ts::runTask(NetworkHelper().getAppSettings()));
    // The second run may ask for the address again, but the document itself stays at one request
    // because the address is unchanged and tiles are stored.
    EXPECT_EQ(server.requestsTo(u"/settings/v1.json").size(), 1);

    // A new document that gets no answer falls back to the API root's copy.
    const QString newUrl = server.url(QStringLiteral("settings/v2.json")).toString();
    server.on("GET", "/settings/v2.json", FakeReply::drop());
    server.on("GET", "/api/config/mobile-app-config", FakeReply::json(appSettings("From the root")));
    EXPECT_TRUE(ts::runTask(NetworkHelper().handleAppSettingsJson(newUrl)));
    EXPECT_EQ(LocalRepo().getAppSettingsData().at(0).title, QStringLiteral("From the root"));
    // The tiles now come from the root's copy, but the stored address still names the first
    // document. The second one was never received, so it must not be recorded as the current
    // document.
    EXPECT_EQ(LocalRepo().getAppSettingsJsonUrl(), documentUrl);
}

TEST_F(ConfigurationLoadingTest, AppSettingsFailuresDecideOnTheCachedTiles)
{
    server.on("GET", "/api/get/appsettingsurlv2", FakeReply::json({{"message", "down"}}, 500));
    // With no tiles stored, the failed request leaves nothing to show, so the result is false.
    // Once one tile is cached below, the same failure gives true and a degraded report.
    EXPECT_FALSE(ts::runTask(NetworkHelper().getAppSettings()));
    EXPECT_EQ(crashReports.last()["customKeys"]["error_code"], "startup_appSettingsNoCache");

    (void)LocalRepo().setAppSettingsJsonData(QString::fromUtf8(tk::dumpJson(appSettings("Cached"))));
    EXPECT_TRUE(ts::runTask(NetworkHelper().getAppSettings()));
    tk::Json report = crashReports.last();
    EXPECT_EQ(report["customKeys"]["error_code"], "startup_appSettingsDegraded");
    EXPECT_EQ(report["customKeys"]["cached_tiles_count"], "1");

    // In review mode the document is never fetched, and nothing is reported.
    FlavorConfig::instance().testMode = true;
    // Earlier steps of this test already left reports, so the check compares the count before and
    // after and does not expect zero.
    const qsizetype reports = crashReports.files().size();
    server.on("GET", "/api/get/appsettingsurlv2", FakeReply::json({{"status", 200}, {"data", "https://x.example/a"}}));
    EXPECT_TRUE(ts::runTask(NetworkHelper().getAppSettings()));
    // This reply has no "social_links_url", and the address then reads back as empty text.
    EXPECT_EQ(LocalRepo().getSocialNetworksJsonUrl(), QString(""));
    EXPECT_EQ(crashReports.files().size(), reports);
}

TEST_F(ConfigurationLoadingTest, UnreadableAppSettingsGiveNoTiles)
{
    // As a damaged file or an older version left them.
    for (const char* stored : {"[1]", "{\"nav_drawer\":[]}", "not json", "{\"tiles\":{}}"}) {
        (void)LocalRepo::writeText(local_repo_keys::kAppSettingsJsonData, QString::fromUtf8(stored));
        // A list, an object without tiles, broken JSON and tiles of the wrong type must each give
        // an empty list and not an exception.
        EXPECT_TRUE(LocalRepo().getAppSettingsData().isEmpty()) << stored;
    }
}

} // namespace

namespace {

// A cached configuration document, the call that would refresh it and
// whether the cached copy is still the one stored.
struct CachedDocument {
    // Goes into the trace message, so a failure says which document and which bad body it belongs
    // to.
    const char* name;
    // Routes the refresh to a reply.
    std::function<void(ts::FakeHttpServer&, const FakeReply&)> route;
    // Returns a fresh task per call, since a refresh is repeated for each bad body. Lambdas and
    // plain functions both fit.
    std::function<QCoro::Task<>()> refresh;
    // Reads the store again when called, so it has to run after the refresh has ended.
    std::function<bool()> cacheKept;
};

const char* const kCachedTilesTitle = "Cached";

// Takes the address by value, so the coroutine owns it across its suspensions. The boolean result
// is dropped to match the table's task type.
QCoro::Task<> refreshAppSettings(QString url)
{
    (void)co_await NetworkHelper().handleAppSettingsJson(std::move(url));
}

QCoro::Task<> refreshSocialLinks()
{
    (void)co_await NetworkHelper().getSocialLinkJson();
}

// Checks the number as well as the title, so tiles added to the cached one would also count as a
// change.
bool cachedTilesKept()
{
    const QList<TileModel> tiles = LocalRepo().getAppSettingsData();
    return tiles.size() == 1 && tiles.at(0).title == QString::fromUtf8(kCachedTilesTitle);
}

} // namespace

TEST_F(ConfigurationLoadingTest, ABadReplyNeverReplacesACachedDocument)
{
    const QString oldDocument = server.url(QStringLiteral("settings/old.json")).toString();
    const QString newDocument = server.url(QStringLiteral("settings/new.json")).toString();
    const QString socialLinks = server.url(QStringLiteral("files/social.json")).toString();
    const QString cachedLinks = QStringLiteral(R"([{"type":"PHONE","url":"x","position":1}])");
    // The text is written out by the model itself, so it is a form the configuration can be read
    // back from and not the raw server reply.
    const QString cachedConfiguration =
        QString::fromUtf8(tk::dumpJson(ConfigurationModel::fromServerJson(serverDocument()["data"]).toJson()));
    const std::vector<CachedDocument> documents = {
        {"app settings document",
         [](ts::FakeHttpServer& api, const FakeReply& reply) { api.on("GET", "/settings/new.json", reply); },
         [newDocument] { return refreshAppSettings(newDocument); }, &cachedTilesKept},
        {"app settings copy at the API root",
         [](ts::FakeHttpServer& api, const FakeReply& reply) {
             // The first address must get no answer, or the refresh would not go on to the copy at
             // the API root that this row tests.
             api.on("GET", "/settings/new.json", FakeReply::drop());
             api.on("GET", "/api/config/mobile-app-config", reply);
         },
         [newDocument] { return refreshAppSettings(newDocument); }, &cachedTilesKept},
        {"remote configuration",
         [](ts::FakeHttpServer& api, const FakeReply& reply) { api.on("GET", "/api/get/configuration", reply); },
         &DefaultConfig::handleRemoteAppConfiguration,
         [cachedConfiguration] { return LocalRepo::readText(local_repo_keys::kConfiguration) == cachedConfiguration; }},
        {"social links",
         [](ts::FakeHttpServer& api, const FakeReply& reply) { api.on("GET", "/files/social.json", reply); },
         &refreshSocialLinks,
         [cachedLinks] { return LocalRepo::readText(local_repo_keys::kSocialMediaLinks) == cachedLinks; }},
    };
    // Each body is valid JSON, so a refusal must come from its shape: no object at all, tiles that
    // are an object, or a tile that is a number.
    const char* const badBodies[] = {"[1]", "\"text\"", "null", "7", R"({"tiles":{}})", R"({"tiles":[1]})"};
    // Four documents and six bodies make 24 runs. Each run writes all the caches again, so damage
    // from one can't hide in the next.
    for (const CachedDocument& document : documents) {
        for (const char* body : badBodies) {
            SCOPED_TRACE(std::string(document.name) + " answered with " + body);
            (void)LocalRepo().setAppSettingsJsonData(QString::fromUtf8(tk::dumpJson(appSettings(kCachedTilesTitle))));
            (void)LocalRepo().setAppSettingsJsonUrl(oldDocument);
            (void)LocalRepo::writeText(local_repo_keys::kConfiguration, cachedConfiguration);
            (void)LocalRepo::writeText(local_repo_keys::kSocialMediaLinks, cachedLinks);
            (void)LocalRepo().setSocialNetworksJsonUrl(socialLinks);
            // Without a live configuration left from the run before, the refresh has only the
            // stored copy to work with.
            FlavorConfig::instance().remoteAppConfig.reset();
            document.route(server, FakeReply::jsonText(body));

            try {
                ts::runTask(document.refresh());
            } catch (const std::exception&) {
                // Failing is right; the cache is what counts.
            }
            EXPECT_TRUE(document.cacheKept());
            // Holds for each row, including those that don't touch the settings: a refused
            // document must not leave its address behind as the current one.
            EXPECT_EQ(LocalRepo().getAppSettingsJsonUrl(), oldDocument);
        }
    }
}

TEST_F(ConfigurationLoadingTest, WhenTheDocumentAndItsCopyBothFailTheCachedTilesDecide)
{
    const QString newDocument = server.url(QStringLiteral("settings/new.json")).toString();
    server.on("GET", "/api/get/appsettingsurlv2",
              FakeReply::json({{"status", 200}, {"data", newDocument.toStdString()}}));
    server.on("GET", "/settings/new.json", FakeReply::drop());
    server.on("GET", "/api/config/mobile-app-config", FakeReply::drop());
    // Neither the document nor the root's copy answers and no tiles are stored, so the load must
    // report failure.
    EXPECT_FALSE(ts::runTask(NetworkHelper().getAppSettings()));
    EXPECT_EQ(crashReports.last()["customKeys"]["error_code"], "startup_appSettingsNoCache");

    (void)LocalRepo().setAppSettingsJsonData(QString::fromUtf8(tk::dumpJson(appSettings(kCachedTilesTitle))));
    // A copy that is no document is no better than none.
    for (const FakeReply& copy : {FakeReply::drop(), FakeReply::jsonText("[]")}) {
        SCOPED_TRACE(copy.body.toStdString());
        server.on("GET", "/api/config/mobile-app-config", copy);
        // With one cached tile the outcome is the same for a dropped copy and for a list in place
        // of an object: true, a degraded report with a count of "1", and the tile unchanged.
        EXPECT_TRUE(ts::runTask(NetworkHelper().getAppSettings()));
        const tk::Json report = crashReports.last();
        EXPECT_EQ(report["customKeys"]["error_code"], "startup_appSettingsDegraded");
        EXPECT_EQ(report["customKeys"]["cached_tiles_count"], "1");
        EXPECT_TRUE(cachedTilesKept());
    }
}
