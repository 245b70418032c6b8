/*
 * Checks how a course record is read from a server answer, written back as JSON and built from a
 * purchased course. Most tests start from one valid sample, change a single key and look at the
 * member or the error path that results. Together they separate three outcomes for unusual input:
 * the value is kept as received, it becomes an empty or absent member, or reading the whole course
 * fails. Reading and writing are not fully symmetrical, because the API URL is deciphered on the
 * way in and left out on the way out.
 */
#include "app/models/courses/all_course_data.h"

#include "app/models/courses/my_course_data.h"
#include "tests/app/models/courses/course_samples.h"
#include "tests/app/models/format_error_path.h"
#include "tests/support/qt_printers.h"
#include "toolkit/text/dart_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// The exact keys toJson writes, in their order. The comparison is on the whole vector, so a key
// that is added, dropped or moved in the output must be changed here as well. "api_url" is not
// among them.
const std::vector<std::string> kWrittenKeys = {"id",
                                               "exam_name",
                                               "exam_category",
                                               "sub_exam_category",
                                               "exam_logo",
                                               "categories",
                                               "course_name",
                                               "course_description",
                                               "course_feature_1",
                                               "course_feature_2",
                                               "course_feature_3",
                                               "course_feature_4",
                                               "course_feature_5",
                                               "vod_courses",
                                               "course_thumbnail",
                                               "small_course_logo",
                                               "book_id",
                                               "book_compulsory",
                                               "price_kicker",
                                               "book",
                                               "study_material_id",
                                               "study_material_compulsory",
                                               "study_material",
                                               "upsell_items",
                                               "pricing_plans",
                                               "price",
                                               "mrp",
                                               "seats",
                                               "video_count",
                                               "pdf_count",
                                               "test_count",
                                               "course_demo_video",
                                               "course_demo_pdf",
                                               "test_series_id",
                                               "start_date",
                                               "end_date",
                                               "is_paid",
                                               "live_class_count",
                                               "gif_display",
                                               "is_featured",
                                               "subscription_flag",
                                               "noofpaidemis",
                                               "noofinstallment",
                                               "perinstallment_validity",
                                               "installment_price",
                                               "installmentplan",
                                               "showemipay",
                                               "farrowen_emi_price",
                                               "subscriptionprice",
                                               "subscriptiontime",
                                               "parent_id",
                                               "folder_wise_course",
                                               "access_requested",
                                               "type",
                                               "is_doubts_attached",
                                               "linked_course_id",
                                               "course_slug",
                                               "expiryDate",
                                               "price_without_gst",
                                               "extended_validity_price",
                                               "extended_validity",
                                               "enable_tabs_control",
                                               "is_groupchat_enabled",
                                               "show_live_upcoming_tab",
                                               "show_content_tab",
                                               "show_test_tab",
                                               "show_my_doubts_tab",
                                               "show_all_doubts_tab",
                                               "show_telegram_tab",
                                               "show_quiz_tab",
                                               "show_web_tab",
                                               "show_demo_tab",
                                               "show_feed_tab",
                                               "zel_price",
                                               "allow_payment",
                                               "featured_discounts",
                                               "disable_discount_code",
                                               "validity",
                                               "validity_type",
                                               "subscription_plans",
                                               "enable_download",
                                               "is_tgconnect_enabled",
                                               "currency",
                                               "is_combo",
                                               "is_aadhar_mandatory",
                                               "is_sebi_flow_enabled",
                                               "expiry_mode",
                                               "offline_flag",
                                               "contents",
                                               "pdf_summary_link",
                                               "pdf2_summary_link"};

// The names come in the iteration order of the object. The expected list is not alphabetical, so
// comparing against it works only while the JSON type keeps keys in the order they were inserted.
std::vector<std::string> keysOf(const tk::Json& object)
{
    std::vector<std::string> keys;
    for (const auto& [key, value] : object.items()) {
        keys.push_back(key);
    }
    return keys;
}

// Sets the key whether or not the sample already has it, which is how "api_url" gets in. Each call
// starts from a new sample, so changes do not add up from one check to the next. An error raised
// while reading passes through to the caller, and the error path test depends on that.
AllCourseData courseWith(const char* key, const tk::Json& value)
{
    tk::Json course = samples::courseJson();
    course[key] = value;
    return AllCourseData::fromJson(course);
}

TEST(AllCourseData, WritesEveryMemberButTheApiUrlInOrderAndReadsItsOwnJsonBack)
{
    tk::Json answer = samples::courseJson();
    // The sample has no API URL. One is added so that its absence from the output shows it was
    // left out, and not merely that there was nothing to write.
    answer["api_url"] = samples::enciphered(QStringLiteral("https://other.example.com"));
    const AllCourseData course = AllCourseData::fromJson(answer);
    const tk::Json written = course.toJson();

    EXPECT_EQ(keysOf(written), kWrittenKeys);
    // An empty course writes the same keys as a full one: members without a value still appear
    // instead of being skipped.
    EXPECT_EQ(keysOf(AllCourseData{}.toJson()), kWrittenKeys);
    EXPECT_EQ(written["book"]["title"], "Guide");
    EXPECT_EQ(written["pricing_plans"][0].size(), 6u);
    // Compared as text, because a JSON comparison would treat 750 and 750.0 as equal and miss a
    // lost fraction.
    EXPECT_EQ(tk::dumpJson(written["installment_price"]), "750.0");

    AllCourseData readBack = AllCourseData::fromJson(written);
    // The written JSON carries no API URL, so the course read back has none.
    EXPECT_EQ(readBack.apiUrl, std::nullopt);
    // Putting the one lost member back lets the equality below cover everything else.
    readBack.apiUrl = course.apiUrl;
    EXPECT_EQ(readBack, course);
}

// Members such as the price and the paid flag hold raw JSON, so number and text stay what the
// server sent. The installment price is different: it is a real optional number, and null leaves
// it empty.
TEST(AllCourseData, KeepsValuesAsReceivedWhateverTheirKind)
{
    const AllCourseData course = AllCourseData::fromJson(samples::courseJson());
    EXPECT_EQ(course.isPaid, tk::Json(1));
    // The sample sends 1 as a number, the other course sends "1" as a text. The stored values
    // differ in kind, but dartText gives the same text for both, so code that compares flags
    // should go through it.
    EXPECT_EQ(tk::dartText(course.isPaid), tk::dartText(courseWith("is_paid", "1").isPaid));
    // A negative price in a text is neither converted nor clamped.
    EXPECT_EQ(courseWith("price", "-10").price, tk::Json("-10"));
    EXPECT_TRUE(course.seats.is_null());
    EXPECT_EQ(course.installmentPrice, 750.0);
    EXPECT_EQ(courseWith("installment_price", nullptr).installmentPrice, std::nullopt);
}

// The slash is appended without looking at what is there, so an address that already ends in one
// gets two. An empty text or null gives just "/", because the key is present; only a missing key
// leaves the member empty.
TEST(AllCourseData, DeciphersAPresentApiUrlAndAppendsASlash)
{
    tk::Json answer = samples::courseJson();
    // The sample is read without an "api_url" key at all, unlike the null case two checks further
    // down.
    EXPECT_EQ(AllCourseData::fromJson(answer).apiUrl, std::nullopt);
    EXPECT_EQ(courseWith("api_url", "").apiUrl, QStringLiteral("/"));
    EXPECT_EQ(courseWith("api_url", nullptr).apiUrl, QStringLiteral("/"));
    EXPECT_EQ(courseWith("api_url", samples::enciphered(QStringLiteral("https://other.example.com/"))).apiUrl,
              QStringLiteral("https://other.example.com//"));
}

// A missing key or a value that is no list gives no coupons at all (nullopt), whereas an empty
// list gives a present, empty one. A bad entry costs only itself, in contrast to the other nested
// lists, where it fails the course.
TEST(AllCourseData, FeaturedCouponsComeOnlyFromAListAndMalformedOnesAreDropped)
{
    tk::Json withoutCoupons = samples::courseJson();
    withoutCoupons.erase("featured_discounts");
    EXPECT_EQ(AllCourseData::fromJson(withoutCoupons).featuredDiscounts, std::nullopt);
    // The last value is a JSON null, which is treated like any other value that is not a list.
    for (const tk::Json& notAList : {tk::Json(""), tk::Json::object(), tk::Json(3), tk::Json()}) {
        EXPECT_EQ(courseWith("featured_discounts", notAList).featuredDiscounts, std::nullopt) << notAList.dump();
    }
    EXPECT_EQ(courseWith("featured_discounts", tk::Json::array()).featuredDiscounts, QList<DiscountDataModel>());

    tk::Json undated = samples::couponJson();
    // The expiry date is required, so a coupon without it counts as malformed.
    undated.erase("expiry_date");
    // Of the three entries, the undated coupon and the plain text are dropped and the complete
    // coupon remains. The good one stands last, which shows that reading goes on after a bad
    // entry.
    const auto kept = courseWith("featured_discounts", {undated, "coupon", samples::couponJson()}).featuredDiscounts;
    // Stops the test here if there is no list, since the next lines dereference it.
    ASSERT_TRUE(kept);
    ASSERT_EQ(kept->size(), 1);
    EXPECT_EQ(kept->front().couponCode, "NEW10");
}

// Both members are optional, yet reading JSON always fills them, whether the key is missing, as
// for the plans, or null, as for the contents. Comparing with an empty list would fail on nullopt,
// so this checks more than that nothing was read.
TEST(AllCourseData, AbsentSubscriptionPlansAndContentsAreEmptyListsWrittenAsEmptyArrays)
{
    tk::Json answer = samples::courseJson();
    answer.erase("subscription_plans");
    answer["contents"] = nullptr;
    const AllCourseData course = AllCourseData::fromJson(answer);
    EXPECT_EQ(course.subscriptionPlans, QList<SubscriptionPlan>());
    EXPECT_EQ(course.contents, QList<CourseRecordData>());
    EXPECT_EQ(AllCourseData{}.toJson()["subscription_plans"], tk::Json::array());
    EXPECT_EQ(AllCourseData{}.toJson()["contents"], tk::Json::array());
    // Upsell items do not follow this rule: without a value they are written as null, not as an
    // empty array.
    EXPECT_TRUE(AllCourseData{}.toJson()["upsell_items"].is_null());
}

// Each case spoils one key and names the path the error must carry. A fault inside a list adds the
// index and, where there is one, the member: a price sent as the number 199 in the first plan
// gives "subscription_plans[0].price". An API URL can fail in two ways, as a number and as a text
// that cannot be deciphered, and both report the same path.
TEST(AllCourseData, AMemberOfTheWrongKindOrABadNestedRecordFailsTheWholeCourse)
{
    tk::Json itemWithoutStreams = samples::contentItemJson();
    // A content item must have this list, so removing it makes the nested record invalid and,
    // through it, the whole course.
    itemWithoutStreams.erase("livestream_links");
    const std::vector<std::tuple<const char*, tk::Json, std::string>> cases = {
        {"installment_price", "1500", "installment_price"},
        {"currency", 1, "currency"},
        {"api_url", 5, "api_url"},
        {"api_url", "not enciphered", "api_url"},
        {"upsell_items", tk::Json::object(), "upsell_items"},
        {"pricing_plans", {"plan"}, "pricing_plans[0]"},
        {"installmentplan", {{{"ins_price", "750"}}}, "installmentplan[0].ins_price"},
        {"subscription_plans", {{{"price", 199}}}, "subscription_plans[0].price"},
        {"book", "Guide", "book"},
        {"contents", tk::Json::array({itemWithoutStreams}), "contents[0].livestream_links"},
    };
    for (const auto& [key, value, path] : cases) {
        SCOPED_TRACE(std::string(key) + " = " + value.dump());
        // The reading runs inside the lambda so that its failure reaches formatErrorPath and does
        // not end the test.
        EXPECT_EQ(ts::formatErrorPath([&] { return courseWith(key, value); }), path);
    }
}

// This conversion does not go through the rules for server answers, which shows in the API URL and
// in the two lists that stay absent.
TEST(AllCourseData, APurchasedCourseBecomesACourseRecordKeyForKey)
{
    const MyCourseData purchased = MyCourseData::fromJson(samples::myCourseJson());
    const AllCourseData course = AllCourseData::fromMyCourseData(purchased);

    EXPECT_EQ(course.id, "77");
    EXPECT_EQ(course.courseSlug, "linked");
    EXPECT_EQ(course.showFeedTab, "1");
    EXPECT_EQ(course.installmentPrice, 499.0);
    // The address is taken over exactly as the purchased course's JSON has it, with no deciphering
    // and no added slash.
    EXPECT_EQ(course.apiUrl, samples::myCourseJson()["api_url"].get<QString>());
    // Here the plans and the contents are nullopt, while a course read from JSON would have empty
    // lists. Code that takes courses from both sources must handle both states.
    EXPECT_EQ(course.subscriptionPlans, std::nullopt);
    EXPECT_EQ(course.contents, std::nullopt);
    // The CRM price has no counterpart in the course record, so it does not reach the output.
    EXPECT_FALSE(course.toJson().contains("crm_price"));
}

} // namespace
