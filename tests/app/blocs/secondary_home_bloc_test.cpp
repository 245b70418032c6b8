/*
 * Sends LoadDashBoardTiles to SecondaryHomeBloc and compares the titles of the tile list it ends
 * with, against a fake server and the local store. A test first writes the cached settings text
 * and sets the server's reply, then tilesAfter sends the event with a configuration and waits for
 * DashboardTilesLoaded. The outcome depends on the configuration passed in, on the stored settings
 * and on switches in the shared FlavorConfig, so these must be in place before the event is sent.
 * Besides the list, the tests check what a load leaves in LocalRepo and whether it asked the
 * server at all.
 */
#include "app/blocs/secondary_home/secondary_home_bloc.h"

#include "app/config/flavor_config.h"
#include "app/models/configuration/configuration_model.h"
#include "app/models/tests/test_pass_data.h"
#include "app/storage/local_repo.h"
#include "app/storage/local_repo_keys.h"
#include "tests/app/api/api_fixture.h"
#include "tests/app/config/lindmar_config_fixture.h"
#include "tests/support/fixture_file.h"
#include "tests/support/wait.h"
#include "toolkit/bloc/bloc_recorder.h"
#include "toolkit/json/json.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <optional>
#include <vector>

namespace {

using ts::FakeReply;

const char* const kTestPassPath = "/testpass/get/test_pass_subscription_list";

// The Lindmar configuration on the fake API and test-pass API, signed in.
class SecondaryHomeBlocTest : public ApiTest {
protected:
    // The Lindmar configuration is asked for before the base fixture is set up, because the shared
    // flavor stays as its first maker left it. The switches that tests change are then set by
    // hand, so the outcome doesn't depend on which test ran before.
    void SetUp() override
    {
        (void)fixture::lindmarConfig();
        ApiTest::SetUp();
        FlavorConfig::instance().enableAppSettings = true;
        FlavorConfig::instance().remoteAppConfig.reset();
        // The flavor's tile sequence, set here too: a test of another suite may
        // have made the shared flavor before the Lindmar one could be.
        FlavorConfig::instance().customTileSequence = QList<TileType>{
            TileType::folderFilter4,  TileType::folderFilter1, TileType::folderFilter3,     TileType::folderFilter7,
            TileType::folderFilter2,  TileType::folderFilter5, TileType::folderFilter6,     TileType::notes,
            TileType::featuredVideos, TileType::freeTests,     TileType::freeFolderCourses, TileType::blog,
            TileType::store};
        signIn(QStringLiteral("token"), QStringLiteral("41"));
    }
    void TearDown() override
    {
        // The flavor outlives the test, and one test here turns this switch off, so it is put back
        // for the suites that follow.
        FlavorConfig::instance().enableAppSettings = true;
        ApiTest::TearDown();
    }

    // Takes the configuration of the fixture file and overwrites just the two test-pass texts, so
    // cases differ in nothing else. A tileAfterPurchase left out clears the field, whatever the
    // file holds.
    static ConfigurationModel configuration(RemoteText enabled, RemoteText tileAfterPurchase = std::nullopt)
    {
        ConfigurationModel config = ConfigurationModel::fromServerJson(
            ts::fixtureJson(QStringLiteral("configuration/get_configuration.json"))["data"]);
        config.testPassRemoteConfig.TEST_PASS_ENABLED = std::move(enabled);
        config.testPassRemoteConfig.TEST_PASS_TILE_AFTER_PURCHASE = std::move(tileAfterPurchase);
        return config;
    }

    // The list the controller ends a load with.
    QList<TileModel> tilesAfter(std::optional<ConfigurationModel> config)
    {
        // Listens before the event is sent, so a state emitted at once is recorded too.
        const tk::BlocRecorder<SecondaryHomeState> recorder(bloc);
        bloc.add(LoadDashBoardTiles{std::move(config)});
        // Every load ends with its list, however long the test-pass request takes.
        (void)ts::waitFor([&recorder] {
            return !recorder.states().empty() && std::holds_alternative<DashboardTilesLoaded>(recorder.states().back());
        });
        const auto states = recorder.states();
        // A wait that timed out ends here. ASSERT macros can't be used in a function that returns
        // a value, so the failure is recorded and an empty list returned, which also keeps
        // std::get from throwing.
        if (states.empty() || !std::holds_alternative<DashboardTilesLoaded>(states.back())) {
            ADD_FAILURE() << "no tile list";
            return {};
        }
        return std::get<DashboardTilesLoaded>(states.back()).tiles;
    }

    // The cached text as it lies in the store, unchecked: the store's own
    // writer refuses a document its readers would not read.
    static void storeAppSettings(const char* json)
    {
        (void)LocalRepo::writeText(local_repo_keys::kAppSettingsJsonData, QString::fromUtf8(json));
    }

    // Keeps order and duplicates, so comparing titles checks both.
    static QStringList titlesOf(const QList<TileModel>& tiles)
    {
        QStringList titles;
        for (const TileModel& tile : tiles)
            titles << tile.title;
        return titles;
    }

    // A reply with one pass. Its end_date lies after both expiry values the tests use, so a pass
    // that counts as ended does so by expiryDate alone.
    static tk::Json passReply(int isPaid, const char* expiry)
    {
        return {{"status", 200},
                {"data",
                 {{{"course_name", "Pass"},
                   {"is_paid", isPaid},
                   {"start_date", "2019-01-01"},
                   {"end_date", "2031-01-01"},
                   {"expiryDate", expiry}}}}};
    }

    // One bloc serves all loads of a test, so each load must follow the settings of that moment.
    // It is built with the fixture object, which is before SetUp runs.
    SecondaryHomeBloc bloc{NetworkHelper()};
};

struct PassCase {
    const char* name;
    std::optional<ConfigurationModel> config;
    // Left empty where the load must not ask the server; the loop then expects 0 requests instead
    // of 1.
    std::optional<FakeReply> reply;
    bool shown;
    bool canPurchase;
    // When false, the stored pass is not looked at, since it may still be that of an earlier case.
    bool stored;
};

// Showing the tile and being able to buy are separate results. A paid, running pass gives shown
// and not buyable, an ended one gives hidden and buyable, and an unpaid one is buyable either way
// but shown only with the after-purchase setting "0".
TEST_F(SecondaryHomeBlocTest, TheTestPassTileFollowsTheUsersPassAndStoresWhetherOneCanBeBought)
{
    // The blog tile is the control: it must stay in every case, so hiding the pass may not touch
    // its neighbours.
    storeAppSettings(R"({"tiles":[{"type":"TEST_PASS","title":"Pass"},{"type":"BLOG","title":"Blog"}]})");
    const std::vector<PassCase> cases = {
        {"offered, an active pass", configuration("1"), FakeReply::json(passReply(1, "2030-01-01T00:00:00")), true,
         false, true},
        {"offered, a pass that ended", configuration("1"), FakeReply::json(passReply(1, "2020-01-01T00:00:00")), false,
         true, true},
        {"offered, not bought, tile kept after purchase off", configuration("1", "0"),
         FakeReply::json(passReply(0, "2030-01-01T00:00:00")), true, true, true},
        {"offered, not bought, another setting", configuration("1", "2"),
         FakeReply::json(passReply(0, "2030-01-01T00:00:00")), false, true, true},
        {"offered, no pass", configuration("1"), FakeReply::json({{"status", 200}, {"data", tk::Json::array()}}), false,
         false, false},
        {"offered, the request fails", configuration("1"), FakeReply::json({{"message", "down"}}, 500), false, false,
         false},
        {"offered, a paid pass without an expiry", configuration("1"),
         FakeReply::json({{"status", 200}, {"data", {{{"is_paid", 1}}}}}), false, false, false},
        {"not offered", configuration("0"), std::nullopt, false, false, false},
        {"no configuration", std::nullopt, std::nullopt, false, false, false},
    };
    // The store is first given the opposite of the expected flag, so the check below passes only
    // if the load wrote it. "not offered", for example, starts at true and must end at false.
    for (const PassCase& each : cases) {
        SCOPED_TRACE(each.name);
        (void)LocalRepo().setCanPurchaseTestpass(!each.canPurchase);
        server.clearRequests();
        if (each.reply)
            server.on("GET", kTestPassPath, *each.reply);
        const QStringList titles = titlesOf(tilesAfter(each.config));
        EXPECT_EQ(titles, each.shown ? QStringList({"Pass", "Blog"}) : QStringList({"Blog"}));
        EXPECT_EQ(LocalRepo().getCanPurchaseTestpass(), each.canPurchase);
        // The failing case expects 1 as well: a 500 is not asked for again.
        EXPECT_EQ(server.requests().size(), each.reply ? 1 : 0);
        if (each.stored)
            EXPECT_EQ(LocalRepo().getTestpassData()->courseName, QStringLiteral("Pass"));
    }
}

// One bad tile costs the whole list, even the valid tile before it. In the first case positions 3,
// 1, 2 still give B, N, B2, where sorting by position would give N, B2, B.
TEST_F(SecondaryHomeBlocTest, RemoteTilesKeepTheServersOrderAndAMalformedOneEmptiesTheList)
{
    struct Case {
        const char* name;
        const char* settings;
        QStringList titles;
    };
    const std::vector<Case> cases = {
        {"server order, positions ignored, duplicates kept",
         R"({"tiles":[{"type":"BLOG","title":"B","position":3},{"type":"NOTES","title":"N","position":1},
                      {"type":"BLOG","title":"B2","position":2}]})",
         {"B", "N", "B2"}},
        {"no tiles key", R"({"nav_drawer":[]})", {}},
        {"a font size that is no number", R"({"tiles":[{"type":"BLOG","title":"B"},{"font_size":"big"}]})", {}},
        {"no settings", "", {}},
        {"settings that are no JSON", "{tiles", {}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        storeAppSettings(each.settings);
        // With the test pass off, the stored settings alone shape the list.
        const QList<TileModel> tiles = tilesAfter(configuration("0"));
        EXPECT_EQ(titlesOf(tiles), each.titles);
        for (const TileModel& tile : tiles)
            EXPECT_TRUE(tile.remote);
    }
}

TEST_F(SecondaryHomeBlocTest, ReviewModeAndBuiltInTilesUseTheFlavorsList)
{
    // This tile is stored for all the loads below, so its title missing from a list shows that the
    // stored settings were not used.
    storeAppSettings(R"({"tiles":[{"type":"BLOG","title":"Remote"}]})");
    server.on("GET", kTestPassPath, FakeReply::json(passReply(1, "2030-01-01T00:00:00")));
    // The titles stand in the order of the customTileSequence that SetUp assigns, from
    // folderFilter4 first to the store last.
    const QStringList flavorOrder = {"Neet 2026 Course",      "NEET 2027 Course",     "NCERT Based Course for NEET",
                                     "NEET 2026 Test Series", "Class 12th Chemistry", "Class 11th Chemistry",
                                     "Neet 2024 Counselling", "Schedule Timetable",   "NEET Exam News & Update",
                                     "Free Test/Quizzes",     "Free Material",        "Blogs",
                                     "Lindmar Store"};

    FlavorConfig::instance().enableAppSettings = false;
    // The sequence has no test-pass entry, so its tile is added at the end.
    EXPECT_EQ(titlesOf(tilesAfter(configuration("1"))), flavorOrder + QStringList{"TestPass"});
    EXPECT_EQ(titlesOf(tilesAfter(configuration("0"))), flavorOrder);

    // The settings are enabled again, so it is testMode alone that must keep the stored tile out.
    FlavorConfig::instance().enableAppSettings = true;
    FlavorConfig::instance().testMode = true;
    // Drops the requests of the loads above, so the emptiness check covers the review-mode load
    // only.
    server.clearRequests();
    QStringList review = flavorOrder;
    review.removeAll(QStringLiteral("Lindmar Store"));
    EXPECT_EQ(titlesOf(tilesAfter(configuration("1"))), review);
    EXPECT_TRUE(server.requests().isEmpty());
    EXPECT_EQ(LocalRepo().getCanPurchaseTestpass(), false);
    // SetUp and TearDown of this fixture don't touch testMode, so the test puts it back itself.
    // The checks above are EXPECTs, which don't leave the test early.
    FlavorConfig::instance().testMode = false;
}

} // namespace
