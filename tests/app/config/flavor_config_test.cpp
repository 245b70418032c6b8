/*
 * Pins down the one FlavorConfig instance of the process and the values the flavor gives it. The
 * tests reach it through lindmarConfig(), so they share state: a field written at run time keeps
 * its new value until somebody writes it again. The remaining checks cover where roots and keys
 * come from, the difference between an absent and an empty field, exact numbers and colours, and
 * how enumerations and the free-class switches print.
 */
#include "app/config/flavor_config.h"

#include "app/config/lindmar_flavor_config.h"
#include "config/build_settings.h"
#include "tests/app/config/lindmar_config_fixture.h"
#include "tests/support/qt_printers.h"
#include "toolkit/json/json.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

namespace {

using fixture::lindmarConfig;

TEST(FlavorConfig, LaterCreationsReturnTheFirstInstanceWithItsTablesAndCurrentValues)
{
    FlavorConfig& first = lindmarConfig();
    // Set to the opposite of the flavor's value, so that a reset by one of the later creations
    // would show.
    first.guestMode = true;

    // The arguments differ from the first instance's tables on purpose. Had they been taken over,
    // the sizes below would be 0, 1 and 1 instead of 5, 13 and 6.
    FlavorConfig& again = FlavorConfig::create({.bottomNav = {},
                                                .customTileSequence = {TileType::blog},
                                                .navDrawerItems = {{.title = QStringLiteral("Other")}}});
    FlavorConfig& rebuilt =
        buildLindmarFlavorConfig([](QList<NavDrawerItem>) { return QList<NavDrawerItem>(); }, CourseTabOrdering());

    EXPECT_EQ(&again, &first);
    EXPECT_EQ(&rebuilt, &first);
    EXPECT_EQ(&FlavorConfig::instance(), &first);
    EXPECT_EQ(first.bottomNav->size(), 5);
    EXPECT_EQ(first.customTileSequence->size(), 13);
    EXPECT_EQ(first.navDrawerItems->size(), 6);
    // Nothing is reset either: a value changed at run time stays.
    EXPECT_EQ(first.guestMode, true);
    // Must be put back, because the switch test in this file expects guest mode to be off and
    // reads the same instance.
    first.guestMode = false;
}

// The API, database, identity and token roots are compared with the fixture's constants, the keys,
// ids and links with the build settings. The database root has to agree in two places, the config
// itself and its Firebase options.
TEST(FlavorConfig, RootsFollowTheRunTimeOverridesAndTheRestComesFromTheBuildSettings)
{
    const FlavorConfig& config = lindmarConfig();

    EXPECT_EQ(config.baseUrl, fixture::kApiRoot);
    EXPECT_EQ(config.baseUrlAlias, config.baseUrl);
    EXPECT_EQ(config.firebaseUrl, fixture::kDatabaseRoot);
    // An assertion rather than an expectation, as the lines after it dereference the optional.
    ASSERT_TRUE(config.firebaseOptions.has_value());
    EXPECT_EQ(config.firebaseOptions->databaseUrl, fixture::kDatabaseRoot);
    EXPECT_EQ(config.firebaseOptions->identityToolkitRoot, QUrl(fixture::kIdentityToolkitRoot));
    EXPECT_EQ(config.firebaseOptions->secureTokenRoot, QUrl(fixture::kSecureTokenRoot));
    // Compared without printing: the API key is a secret.
    EXPECT_TRUE(config.firebaseOptions->apiKey == QString::fromUtf8(settings::kFirebaseApiKey));
    EXPECT_EQ(config.firebaseOptions->projectId, QString::fromUtf8(settings::kFirebaseProjectId));
    EXPECT_EQ(config.razorPayApi, QString::fromUtf8(settings::kRazorpayKeyId));
    EXPECT_EQ(config.appId, QString::fromUtf8(settings::kAppStoreId));
    EXPECT_EQ(config.websiteDomainUrl, QString::fromUtf8(settings::kWebsiteDomainUrl));
    EXPECT_EQ(config.termsAndConditionsLink, QString::fromUtf8(settings::kTermsAndConditionsLink));
}

TEST(FlavorConfig, SwitchesHoldTheFlavorsValues)
{
    const FlavorConfig& c = lindmarConfig();
    // Each switch is paired with its name so that a failure says which one is wrong. An absent
    // optional equals neither true nor false, so a switch the flavor forgot to set fails in either
    // table.
    const std::vector<std::pair<const char*, std::optional<bool>>> on = {
        {"enableAppSettings", c.enableAppSettings},
        {"dateTimeInRecorded", c.dateTimeInRecorded},
        {"showDashboardBanner", c.showDashboardBanner},
        {"useDefaultHomeAppbar", c.useDefaultHomeAppbar},
        {"dashboardAppLogoInCenter", c.dashboardAppLogoInCenter},
        {"testPassTileAfterPurchase", c.testPassTileAfterPurchase},
        {"allowInternationalPhoneNumberForLogin", c.allowInternationalPhoneNumberForLogin},
        {"passwordInRegistration", c.passwordInRegistration},
        {"profileUpdateRestriction", c.profileUpdateRestriction},
        {"separatePreviousLiveSessionsTab", c.separatePreviousLiveSessionsTab},
        {"inPlayerQualityUpdate", c.inPlayerQualityUpdate},
        {"voiceMessageInChats", c.voiceMessageInChats},
        {"showSocialLinksTitle", c.showSocialLinksTitle},
    };
    // The guestMode and testMode rows also depend on other tests: both fields change at run time
    // and must have been switched off again by whoever set them.
    const std::vector<std::pair<const char*, std::optional<bool>>> off = {
        {"guestMode", c.guestMode},
        {"testMode", c.testMode},
        {"isSplashFull", c.isSplashFull},
        {"showDateTimeInCourseContent", c.showDateTimeInCourseContent},
        {"hideSlider", c.hideSlider},
        {"webinarFlow", c.webinarFlow},
        {"enableAddToCart", c.enableAddToCart},
        {"allowExitInTest", c.allowExitInTest},
        {"TobrinetCourseTopicInGrid", c.TobrinetCourseTopicInGrid},
        {"showThumbnailsInReviewMode", c.showThumbnailsInReviewMode},
        {"isClientSideLoggingEnabled", c.isClientSideLoggingEnabled},
    };
    for (const auto& [name, value] : on) {
        EXPECT_EQ(value, true) << name;
    }
    for (const auto& [name, value] : off) {
        EXPECT_EQ(value, false) << name;
    }
}

TEST(FlavorConfig, FieldsTheFlavorLeavesUnsetAreAbsentWhileEmptyValuesArePresent)
{
    const FlavorConfig& c = lindmarConfig();
    // The fields have different types, so the table keeps only whether each one holds a value.
    const std::vector<std::pair<const char*, bool>> absent = {
        {"splashBgColor", c.splashBgColor.has_value()},
        {"dynamicLinkDomain", c.dynamicLinkDomain.has_value()},
        {"loginButtonTextColor", c.loginButtonTextColor.has_value()},
        {"temporaryFirebaseUrl", c.temporaryFirebaseUrl.has_value()},
        {"currentLinkedCourseId", c.currentLinkedCourseId.has_value()},
        {"remoteAppConfig", c.remoteAppConfig.has_value()},
        {"appVersion", c.appVersion.has_value()},
        {"tileStyleReview", c.tileStyleReview.has_value()},
        {"testSecondaryHomeConfig", c.testSecondaryHomeConfig.has_value()},
        {"customHomeAppbar", c.customHomeAppbar.has_value()},
        {"buttonGradient", c.buttonGradient.has_value()},
    };
    for (const auto& [name, present] : absent) {
        EXPECT_FALSE(present) << name;
    }
    // These are set, but to an empty or default value. An optional compared with a plain value is
    // equal only if it holds one, so an absent field would not pass as an empty one.
    EXPECT_EQ(c.packageName, QString());
    EXPECT_EQ(c.savedQuestionsList, QList<QuestionDetails>());
    EXPECT_EQ(c.otpFieldStyle, OtpFieldStyle());
    EXPECT_TRUE(c.customWidgetsOnDashboardAboveTiles.has_value() && c.customWidgetsOnDashboardAboveTiles->isEmpty());
}

// Doubles are compared exactly, without a tolerance: 1.7777777777777777 is 16/9 as a double.
// Colours are written alpha first, so 0xFFFA6F2C is opaque, while the shadow's 0x40 is 64 of 255,
// about a quarter.
TEST(FlavorConfig, NumbersAndColoursKeepTheirExactValues)
{
    const FlavorConfig& c = lindmarConfig();

    EXPECT_EQ(c.feedCardConfig->position2, 1.7777777777777777);
    EXPECT_EQ(c.splashDuration, 1500.0);
    EXPECT_EQ(c.primaryColor->argb(), 0xFFFA6F2Cu);
    // Stops the test on an empty shadow list, because first() needs an element.
    ASSERT_EQ(c.tileStyle->boxShadow->size(), 1);
    EXPECT_EQ(c.tileStyle->boxShadow->first().color.argb(), 0x401E3039u);
    EXPECT_EQ(c.navDrawerConfig->position6->alpha(), 0);
    // Map equality covers the keys too, so an entry for a further screen type would fail as well
    // as a wrong column count.
    const QMap<tk::ScreenType, int> twoColumns = {{tk::ScreenType::Mobile, 2}, {tk::ScreenType::Tablet, 2}};
    EXPECT_EQ(c.tileSpan, twoColumns);
    EXPECT_EQ(c.tileSpanReview, twoColumns);
    EXPECT_EQ(c.aadharVerificationTextTitle,
              QStringLiteral("Please upload your aadhaar card\n(Must include both Front & Back)"));
}

// Positions count from zero, which puts themeEighteen at 17. A value without a name prints its
// number: Themes{82} is still themeEightyThree, but Themes{83} becomes "Themes.83". Family names
// come without the type's prefix.
TEST(FlavorConfig, EnumerationsArePositionedAndPrintedByName)
{
    EXPECT_EQ(position(Flavors::lindmar), 167);
    EXPECT_EQ(position(Themes::themeEighteen), 17);
    const std::vector<std::pair<QString, const char*>> texts = {
        {toString(Flavors::lindmar), "Flavors.lindmar"},           {toString(Flavors{5}), "Flavors.5"},
        {toString(Themes::themeEighteen), "Themes.themeEighteen"}, {toString(Themes{0}), "Themes.themeOne"},
        {toString(Themes{82}), "Themes.themeEightyThree"},         {toString(Themes{83}), "Themes.83"},
        {toString(AppType::quorvel), "AppType.quorvel"},           {familyName(Fonts::poppins), "Poppins"},
    };
    for (const auto& [text, expected] : texts) {
        EXPECT_EQ(text, QString::fromUtf8(expected));
    }
}

} // namespace

namespace {

// One differing switch is enough to make two configs unequal. The JSON sample uses one false and
// one true, since two equal values would not reveal swapped keys.
TEST(FlavorConfig, TheFreeClassSwitchesAreBothOnAndPrintAsTheyAre)
{
    const FreeCourseConfig config = lindmarConfig().freeCourseConfig.value();
    EXPECT_EQ(config, (FreeCourseConfig{.showLive = true, .showRecorded = true}));
    EXPECT_NE(config, (FreeCourseConfig{.showLive = true, .showRecorded = false}));
    EXPECT_EQ(config.toString(), u"FreeCourseConfig(showLive: true, showRecorded: true)");
    EXPECT_EQ(tk::dumpJson(FreeCourseConfig{.showLive = false, .showRecorded = true}.toJson()),
              R"({"showLive":false,"showRecorded":true})");
}

} // namespace
