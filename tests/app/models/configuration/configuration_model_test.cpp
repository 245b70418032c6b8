/*
 * Checks the two ways into the configuration model: the server's document, with loosely typed
 * flags, and the cached text the model writes itself, with strict booleans. Tests start from
 * samples::serverConfiguration(), change a copy and look at the model or at the member a rejection
 * names. Both forms are accepted or rejected as a whole, so one bad value in a section fails the
 * entire read. The cached form is then checked for its exact size and for giving back an equal
 * model.
 */
#include "app/models/configuration/configuration_model.h"

#include "tests/app/models/configuration/configuration_samples.h"
#include "tests/app/models/format_error_path.h"
#include "tests/support/qt_printers.h"
#include "toolkit/json/json.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using Spoil = std::function<void(tk::Json&)>;

// One edit to a valid document and its expected outcome. It serves both the server form and the
// cached form, which differ in what they accept.
struct DocumentCase {
    const char* change;
    // Changes the document in place, so each case needs a copy of its own.
    Spoil spoil;
    // The member a rejection names; none when the document is accepted.
    std::optional<std::string> rejectedAt;
};

TEST(ConfigurationModel, ReadsTheServerDocument)
{
    const ConfigurationModel model = ConfigurationModel::fromServerJson(samples::serverConfiguration());

    EXPECT_TRUE(model.discountEnabled);
    EXPECT_FALSE(model.userBlocked);
    EXPECT_FALSE(model.redirectLiveDoubts);
    EXPECT_TRUE(model.enableReferEarn);
    EXPECT_TRUE(model.enableCheckVideoLimits);
    EXPECT_EQ(model.courseRemoteConfig.VIDEO_MARK_AS_COMPLETE, QStringLiteral("1"));
    EXPECT_EQ(model.courseRemoteConfig.VOD_TITLE, QStringLiteral("Lecture"));
    EXPECT_EQ(model.courseRemoteConfig.VOD_TITLE_IN_FOLDER, std::nullopt);
    EXPECT_EQ(model.courseRemoteConfig.TEST_TAB_IN_NOT_PURCHASED_FOLDER_COURSE, std::nullopt);
    // The gateway becomes an enum value when read. Prices and positions stay the texts the server
    // sent, such as "499.00" and "2".
    EXPECT_EQ(model.basicRemoteConfig.PAYMENT_GATEWAY, PaymentGateway::cashfree);
    EXPECT_EQ(model.basicRemoteConfig.WEBSITE_DOMAIN_URL, QStringLiteral("https://lindmar.example.com"));
    EXPECT_EQ(model.testPassRemoteConfig.TEST_PASS_PRICE, QStringLiteral("499.00"));
    EXPECT_EQ(model.filterKeyRemoteConfig.PAID_COURSES_FILTER_TWO_KEY, QStringLiteral("12"));
    EXPECT_EQ(model.testRemoteConfig.PRETEST_USER_DATA_COLLECTION_TEST_SERIES, QStringLiteral("12,40"));
    EXPECT_EQ(model.sections.TOOLBAR_NOTIFICATION, QStringLiteral("1"));
    EXPECT_EQ(model.paidCourseRemoteConfig.PC_DOUBT_BUDDY_TITLE, QStringLiteral("Ask a Doubt"));
    EXPECT_EQ(model.folderCourseRemoteConfig.FC_TELEGRAM_TITLE, QStringLiteral("Join Telegram"));
    EXPECT_EQ(model.socialRemoteConfig.EMAIL_IN_HF, QStringLiteral("help@lindmar.example.com"));
    EXPECT_EQ(model.studyMaterialRemoteConfig.NOTES_IN_STUDY_MATERIAL_POSITION, QStringLiteral("2"));
    EXPECT_EQ(model.currentAffairsRemoteConfig.DAILY_IN_CURRENT_AFFAIRS_TITLE, QStringLiteral("Daily News"));
}

TEST(ConfigurationModel, AServerDocumentIsAcceptedOrRejectedAsAWhole)
{
    // Every section tried here must be present and an object. Inside a section, a known key takes
    // a text, and the null RAZORPAY_KEY shows that null can pass too. VIDEO_MARK_AS_COMPLETE is
    // the stricter one: absent or null fails, but the empty text is accepted. Unknown keys and
    // flags of an odd kind don't fail the read.
    const std::vector<DocumentCase> cases = {
        {"as sent", [](tk::Json&) {}, std::nullopt},
        {"no social section", [](tk::Json& data) { data.erase("social"); }, "social"},
        {"course is a text", [](tk::Json& data) { data["course"] = "course"; }, "course"},
        {"study material is a list", [](tk::Json& data) { data["study_material"] = tk::Json::array(); },
         "study_material"},
        {"paid course is null", [](tk::Json& data) { data["paid_course"] = nullptr; }, "paid_course"},
        {"no mark-as-complete", [](tk::Json& data) { data["course"].erase("VIDEO_MARK_AS_COMPLETE"); },
         "course.VIDEO_MARK_AS_COMPLETE"},
        {"null mark-as-complete", [](tk::Json& data) { data["course"]["VIDEO_MARK_AS_COMPLETE"] = nullptr; },
         "course.VIDEO_MARK_AS_COMPLETE"},
        {"empty mark-as-complete", [](tk::Json& data) { data["course"]["VIDEO_MARK_AS_COMPLETE"] = ""; }, std::nullopt},
        {"position as a number", [](tk::Json& data) { data["test"]["TEST_PDF_POSITION"] = 2; },
         "test.TEST_PDF_POSITION"},
        {"switch as a boolean", [](tk::Json& data) { data["sections"]["TOOLBAR_SEARCH"] = true; },
         "sections.TOOLBAR_SEARCH"},
        {"gateway as an object", [](tk::Json& data) { data["basic"]["PAYMENT_GATEWAY"] = tk::Json::object(); },
         "basic.PAYMENT_GATEWAY"},
        {"filter key as a list", [](tk::Json& data) { data["filter_key"]["MAIN_TILE_FILTER_KEY"] = {5}; },
         "filter_key.MAIN_TILE_FILTER_KEY"},
        {"null value", [](tk::Json& data) { data["basic"]["RAZORPAY_KEY"] = nullptr; }, std::nullopt},
        {"unknown section key of any kind", [](tk::Json& data) { data["social"]["SHARE_LIMIT"] = 3; }, std::nullopt},
        {"unknown top-level member",
         [](tk::Json& data) {
             data["theme"] = {{"dark", true}};
         },
         std::nullopt},
        {"flag of any kind", [](tk::Json& data) { data["user_blocked"] = tk::Json::object(); }, std::nullopt},
        // The paid-course section is read first, then the others in the
        // server's order: test_pass comes before current_affairs and basic.
        {"course and paid course missing",
         [](tk::Json& data) {
             data.erase("course");
             data.erase("paid_course");
         },
         "paid_course"},
        {"basic and test pass missing",
         [](tk::Json& data) {
             data.erase("basic");
             data.erase("test_pass");
         },
         "test_pass"},
    };
    for (const DocumentCase& testCase : cases) {
        SCOPED_TRACE(testCase.change);
        tk::Json data = samples::serverConfiguration();
        testCase.spoil(data);
        // An accepted document gives no error path at all, which equals the none in the case.
        EXPECT_EQ(ts::formatErrorPath([&] { return ConfigurationModel::fromServerJson(data); }), testCase.rejectedAt);
    }
    // A document that is no object is rejected as well, but with an empty path, since there is no
    // member to name. That is different from no path, which means accepted.
    EXPECT_EQ(ts::formatErrorPath([] { return ConfigurationModel::fromServerJson(tk::Json::array()); }), "");
}

TEST(ConfigurationModel, AServerFlagIsOnExactlyWhenItPrintsAsOne)
{
    // Pointers to members let one loop check each flag against each value, so a flag read by a
    // different rule from the others fails under its own key.
    const std::vector<std::pair<const char*, bool ConfigurationModel::*>> flags = {
        {"discount_enabled", &ConfigurationModel::discountEnabled},
        {"user_blocked", &ConfigurationModel::userBlocked},
        {"redirect_livedoubts_to_doubtnut", &ConfigurationModel::redirectLiveDoubts},
        {"enable_refer_earn", &ConfigurationModel::enableReferEarn},
        {"enable_check_video_limits", &ConfigurationModel::enableCheckVideoLimits},
    };
    // As the server's JSON text writes them; none for a member left out.
    const std::vector<std::pair<std::optional<QString>, bool>> values = {
        {QStringLiteral(R"("1")"), true},
        {QStringLiteral("1"), true},
        {QStringLiteral("true"), false},
        {QStringLiteral("1.0"), false},
        {QStringLiteral(R"("0")"), false},
        {QStringLiteral("0"), false},
        {QStringLiteral(R"("true")"), false},
        {QStringLiteral(R"(" 1")"), false},
        {QStringLiteral("[1]"), false},
        {QStringLiteral("null"), false},
        {std::nullopt, false},
    };
    // The rule goes by the printed form: the text "1" and the number 1 both print as 1 and switch
    // the flag on. The boolean true prints as true and 1.0 keeps its fraction, so both leave it
    // off, as does " 1" with its leading space.
    for (const auto& [key, flag] : flags) {
        for (const auto& [value, on] : values) {
            SCOPED_TRACE(std::string(key) + " = " + value.value_or(QStringLiteral("(absent)")).toStdString());
            tk::Json data = samples::serverConfiguration();
            // Erased first so that the case without a value really leaves the member out; the
            // others put it back with the parsed value.
            data.erase(key);
            if (value) {
                data[key] = tk::parseJson(*value);
            }
            EXPECT_EQ(ConfigurationModel::fromServerJson(data).*flag, on);
        }
    }
}

TEST(ConfigurationModel, TheGatewayIsCashfreeInAnyLetterCaseAndRazorpayOtherwise)
{
    // Only the letter case is ignored. The leading space in " cashfree" is not trimmed, so that
    // name falls to razorpay like any unknown one, and so do the empty text and null.
    const std::vector<std::pair<tk::Json, PaymentGateway>> cases = {
        {"cashfree", PaymentGateway::cashfree},  {"CASHFREE", PaymentGateway::cashfree},
        {"CashFree", PaymentGateway::cashfree},  {"razorpay", PaymentGateway::razorpay},
        {"RazorPay", PaymentGateway::razorpay},  {"payu", PaymentGateway::razorpay},
        {" cashfree", PaymentGateway::razorpay}, {"", PaymentGateway::razorpay},
        {nullptr, PaymentGateway::razorpay},
    };
    for (const auto& [name, gateway] : cases) {
        SCOPED_TRACE(name.dump());
        tk::Json data = samples::serverConfiguration();
        data["basic"]["PAYMENT_GATEWAY"] = name;
        const ConfigurationModel model = ConfigurationModel::fromServerJson(data);
        EXPECT_EQ(model.basicRemoteConfig.PAYMENT_GATEWAY, gateway);
        // The name written is that of the chosen gateway, not the text received: "CASHFREE" comes
        // out as "cashfree" and "payu" as "razorpay".
        EXPECT_EQ(model.toJson()["basic"]["PAYMENT_GATEWAY"], tk::Json(paymentGatewayName(gateway)));
    }
    // A missing gateway is no error either, and the default is written out in full.
    tk::Json withoutGateway = samples::serverConfiguration();
    withoutGateway["basic"].erase("PAYMENT_GATEWAY");
    EXPECT_EQ(ConfigurationModel::fromServerJson(withoutGateway).toJson()["basic"]["PAYMENT_GATEWAY"], "razorpay");
    EXPECT_EQ(paymentGatewayName(PaymentGateway::cashfree), QStringLiteral("cashfree"));
}

TEST(ConfigurationModel, TheCachedFormCarriesBooleanFlagsAndEveryKeyOfEverySection)
{
    const tk::Json cached = ConfigurationModel::fromServerJson(samples::serverConfiguration()).toJson();

    // Flags that came in as loose values are written as real booleans, the one kind the cached
    // form reads back.
    EXPECT_EQ(cached["discount_enabled"], true);
    EXPECT_EQ(cached["user_blocked"], false);
    EXPECT_EQ(cached["redirect_livedoubts_to_doubtnut"], false);
    EXPECT_EQ(cached["enable_refer_earn"], true);
    EXPECT_EQ(cached["enable_check_video_limits"], true);
    EXPECT_FALSE(cached.contains("app_notice"));
    // The number of keys each section writes. A key added to or removed from a section has to be
    // matched here.
    const std::vector<std::pair<const char*, std::size_t>> sectionSizes = {
        {"course", 39},         {"basic", 30}, {"current_affairs", 18}, {"test_pass", 5},    {"folder_course", 45},
        {"filter_key", 23},     {"test", 38},  {"sections", 3},         {"paid_course", 45}, {"social", 18},
        {"study_material", 19},
    };
    // Five flags and eleven sections make 16 members, so an extra member at the top level fails
    // even though it isn't listed.
    EXPECT_EQ(cached.size(), 5 + sectionSizes.size());
    for (const auto& [section, size] : sectionSizes) {
        SCOPED_TRACE(section);
        // Stops the test if the section is no object, as its size would then say nothing about
        // keys.
        ASSERT_TRUE(cached[section].is_object());
        EXPECT_EQ(cached[section].size(), size);
    }
    // A known key without a value is still written, as null, which keeps the section sizes
    // constant. ENABLE_OFFLINE_NOTES is not among the keys written.
    EXPECT_TRUE(cached["course"]["TEST_TAB_IN_NOT_PURCHASED_FOLDER_COURSE"].is_null());
    EXPECT_FALSE(cached["course"].contains("ENABLE_OFFLINE_NOTES"));
    EXPECT_EQ(cached["basic"]["PAYMENT_GATEWAY"], "cashfree");
}

TEST(ConfigurationModel, TheCachedTextReadsBackAsTheSameModelSectionBySection)
{
    const ConfigurationModel model = ConfigurationModel::fromServerJson(samples::serverConfiguration());
    // Goes through the dumped text and not just the JSON value, so that writing and parsing the
    // text are covered too.
    const ConfigurationModel cached = ConfigurationModel::fromRawJson(QString::fromUtf8(tk::dumpJson(model.toJson())));

    // Comparing the sections one at a time shows which one differs; the comparison of the whole
    // models further down also takes in the flags.
    EXPECT_EQ(cached.courseRemoteConfig, model.courseRemoteConfig);
    EXPECT_EQ(cached.basicRemoteConfig, model.basicRemoteConfig);
    EXPECT_EQ(cached.currentAffairsRemoteConfig, model.currentAffairsRemoteConfig);
    EXPECT_EQ(cached.testPassRemoteConfig, model.testPassRemoteConfig);
    EXPECT_EQ(cached.folderCourseRemoteConfig, model.folderCourseRemoteConfig);
    EXPECT_EQ(cached.filterKeyRemoteConfig, model.filterKeyRemoteConfig);
    EXPECT_EQ(cached.testRemoteConfig, model.testRemoteConfig);
    EXPECT_EQ(cached.sections, model.sections);
    EXPECT_EQ(cached.paidCourseRemoteConfig, model.paidCourseRemoteConfig);
    EXPECT_EQ(cached.socialRemoteConfig, model.socialRemoteConfig);
    EXPECT_EQ(cached.studyMaterialRemoteConfig, model.studyMaterialRemoteConfig);
    EXPECT_EQ(cached, model);
    EXPECT_EQ(tk::dumpJson(cached.toJson()), tk::dumpJson(model.toJson()));
}

TEST(ConfigurationModel, ACachedTextOfAnotherShapeIsRejected)
{
    const tk::Json cached = ConfigurationModel::fromServerJson(samples::serverConfiguration()).toJson();
    // The cached form is stricter about flags than the server form: "1" is refused because it is
    // no boolean, and a missing flag is an error where the server form reads it as off.
    const std::vector<DocumentCase> cases = {
        {"flag as the server's text", [](tk::Json& json) { json["discount_enabled"] = "1"; }, "discount_enabled"},
        {"flag missing", [](tk::Json& json) { json.erase("user_blocked"); }, "user_blocked"},
        {"section missing", [](tk::Json& json) { json.erase("filter_key"); }, "filter_key"},
        {"value as a number", [](tk::Json& json) { json["test"]["TEST_TITLE_POSITION"] = 0; },
         "test.TEST_TITLE_POSITION"},
    };
    for (const DocumentCase& testCase : cases) {
        SCOPED_TRACE(testCase.change);
        // Copied for each case, so that one edit doesn't carry over into the next.
        tk::Json json = cached;
        testCase.spoil(json);
        const QString text = QString::fromUtf8(tk::dumpJson(json));
        EXPECT_EQ(ts::formatErrorPath([&] { return ConfigurationModel::fromRawJson(text); }), testCase.rejectedAt);
    }
    // Text that breaks off, a list and a bare string all fail before any member is reached, so the
    // path is empty.
    for (const char* text : {"{\"discount_enabled\":", "[]", "\"CONFIGURATION\""}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(ts::formatErrorPath([&] { return ConfigurationModel::fromRawJson(QString::fromUtf8(text)); }), "");
    }
}

} // namespace
