/*
 * Turns the server's course record into AllCourseData and back, and builds the same type from a
 * purchased course. Reading and writing are both driven by one table that ties each JSON key to
 * its member and to the way that member is converted, so the two directions share their keys and
 * their order. The "api_url" member stands apart: it is deciphered and checked while it is read,
 * and toJson leaves it out. A purchased course bypasses the table and is copied member by member,
 * which leaves its "api_url" in the enciphered form.
 */
#include "app/models/courses/all_course_data.h"

#include "app/config/api_root_switch.h"
#include "app/helpers/cipher_error.h"
#include "app/helpers/security.h"
#include "app/models/courses/my_course_data.h"
#include "app/models/record_field_kinds.h"
#include "app/models/record_fields.h"

#include <array>
#include <stdexcept>
#include <string>

namespace {

// Only a present key is deciphered, and "/" follows whatever comes out, so a
// null or empty value gives "/", which no request can go to. Anything else
// must be an https root (plain http only to a loopback address): opening the
// course sends the student's credentials there.
void readApiUrl(const tk::StrictReader& json, std::string_view key, AllCourseData& course)
{
    // An absent key leaves `apiUrl` as none, which stays distinct from the "/" that a null or
    // empty value produces. Callers can therefore tell "not sent" from "sent empty".
    if (!json.json().contains(key)) {
        return;
    }
    // Null becomes an empty text here and takes the same path as "". A value that is neither a
    // text nor null, such as the number 5, makes the parse fail instead.
    const QString field = json.optText(key).value_or(QString());
    QString root;
    try {
        root = Security::decrypt(field);
    } catch (const CipherError& error) {
        // A cipher failure is rethrown as tk::FormatError with the key attached, so whoever calls
        // fromJson has one exception type to handle for a bad record and learns which member
        // caused it.
        throw tk::FormatError(std::string("expected an enciphered field: ") + error.what(), std::string(key));
    }
    // An empty root skips the check, so a course without a linked institute still parses and ends
    // up with "/" alone.
    if (!root.isEmpty()) {
        // Only the refusal matters, so the returned value is dropped and `root` is stored as it
        // was deciphered. The std::invalid_argument is turned into tk::FormatError for the same
        // reason as the cipher failure above.
        try {
            (void)acceptedApiRoot(root);
        } catch (const std::invalid_argument&) {
            throw tk::FormatError("expected an https API root", std::string(key));
        }
    }
    // The slash is added after the check, which therefore sees the root exactly as deciphered: one
    // ending in "v1" is stored ending in "v1/". The member is assigned only here, so a refused
    // value never reaches the course.
    course.apiUrl = root + u'/';
}

// The purchased record keeps "api_url" as sent; only a text can be one.
std::optional<QString> apiUrlOf(const tk::Json& field)
{
    // The type is tested before get, so a null or a number gives none rather than an error. An
    // empty text is still a text and gives a present but empty value. Nothing is deciphered and no
    // "/" is added, unlike in readApiUrl.
    return field.is_string() ? std::optional(field.get<QString>()) : std::nullopt;
}

// One row for each JSON key, used by both fromJson and toJson; the order of the rows is the order
// of the written keys. A member added to the struct without a row here is neither read nor
// written, yet operator== still compares it. The row kind decides how strict the parse is:
// asReceived keeps the value as sent, the optional kinds fail on a wrong type, wellFormedRecords
// drops bad entries, and recordsOrEmpty replaces none with an empty list. The "api_url" row is
// spelled out by hand: it has its own reader, and the null in the writer's place keeps the key out
// of toJson.
constexpr auto kAllCourseDataFields = std::to_array<RecordField<AllCourseData>>({
    asReceived<&AllCourseData::id>("id"),
    asReceived<&AllCourseData::examName>("exam_name"),
    asReceived<&AllCourseData::examCategory>("exam_category"),
    asReceived<&AllCourseData::subExamCategory>("sub_exam_category"),
    asReceived<&AllCourseData::examLogo>("exam_logo"),
    asReceived<&AllCourseData::categories>("categories"),
    asReceived<&AllCourseData::courseName>("course_name"),
    asReceived<&AllCourseData::courseDescription>("course_description"),
    asReceived<&AllCourseData::courseFeature1>("course_feature_1"),
    asReceived<&AllCourseData::courseFeature2>("course_feature_2"),
    asReceived<&AllCourseData::courseFeature3>("course_feature_3"),
    asReceived<&AllCourseData::courseFeature4>("course_feature_4"),
    asReceived<&AllCourseData::courseFeature5>("course_feature_5"),
    asReceived<&AllCourseData::vodCourses>("vod_courses"),
    asReceived<&AllCourseData::courseThumbnail>("course_thumbnail"),
    asReceived<&AllCourseData::smallCourseLogo>("small_course_logo"),
    asReceived<&AllCourseData::bookId>("book_id"),
    asReceived<&AllCourseData::bookCompulsory>("book_compulsory"),
    asReceived<&AllCourseData::priceKicker>("price_kicker"),
    optionalRecord<&AllCourseData::book, &BookModel::fromJson, &BookModel::toJson>("book"),
    asReceived<&AllCourseData::studyMaterialId>("study_material_id"),
    asReceived<&AllCourseData::studyMaterialCompulsory>("study_material_compulsory"),
    optionalRecord<&AllCourseData::studyMaterial, &StudyMaterialModel::fromJson, &StudyMaterialModel::toJson>(
        "study_material"),
    optionalRecords<&AllCourseData::upsellItems, &UpsellItem::fromJson, &UpsellItem::toJson>("upsell_items"),
    optionalRecords<&AllCourseData::pricingPlans, &PricingPlan::fromMap, &PricingPlan::toMap>("pricing_plans"),
    asReceived<&AllCourseData::price>("price"),
    asReceived<&AllCourseData::mrp>("mrp"),
    asReceived<&AllCourseData::seats>("seats"),
    asReceived<&AllCourseData::videoCount>("video_count"),
    asReceived<&AllCourseData::pdfCount>("pdf_count"),
    asReceived<&AllCourseData::testCount>("test_count"),
    asReceived<&AllCourseData::courseDemoVideo>("course_demo_video"),
    asReceived<&AllCourseData::courseDemoPdf>("course_demo_pdf"),
    asReceived<&AllCourseData::testSeriesId>("test_series_id"),
    asReceived<&AllCourseData::startDate>("start_date"),
    asReceived<&AllCourseData::endDate>("end_date"),
    asReceived<&AllCourseData::isPaid>("is_paid"),
    asReceived<&AllCourseData::liveClassCount>("live_class_count"),
    asReceived<&AllCourseData::gifDisplay>("gif_display"),
    asReceived<&AllCourseData::isFeatured>("is_featured"),
    asReceived<&AllCourseData::subscriptionFlag>("subscription_flag"),
    asReceived<&AllCourseData::noofpaidemis>("noofpaidemis"),
    asReceived<&AllCourseData::noofinstallment>("noofinstallment"),
    asReceived<&AllCourseData::perinstallmentValidity>("perinstallment_validity"),
    optionalNumber<&AllCourseData::installmentPrice>("installment_price"),
    optionalRecords<&AllCourseData::installmentplan, &InstallmentPlan::fromJson, &InstallmentPlan::toJson>(
        "installmentplan"),
    asReceived<&AllCourseData::showemipay>("showemipay"),
    asReceived<&AllCourseData::farrowenEmiPrice>("farrowen_emi_price"),
    asReceived<&AllCourseData::subscriptionprice>("subscriptionprice"),
    asReceived<&AllCourseData::subscriptiontime>("subscriptiontime"),
    asReceived<&AllCourseData::parentId>("parent_id"),
    asReceived<&AllCourseData::folderWiseCourse>("folder_wise_course"),
    asReceived<&AllCourseData::accessRequested>("access_requested"),
    asReceived<&AllCourseData::type>("type"),
    asReceived<&AllCourseData::isDoubtsAttached>("is_doubts_attached"),
    asReceived<&AllCourseData::linkedCourseId>("linked_course_id"),
    {"api_url", readApiUrl, nullptr},
    asReceived<&AllCourseData::courseSlug>("course_slug"),
    asReceived<&AllCourseData::expiryDate>("expiryDate"),
    asReceived<&AllCourseData::priceWithoutGst>("price_without_gst"),
    asReceived<&AllCourseData::extendedValidityPrice>("extended_validity_price"),
    asReceived<&AllCourseData::extendedValidity>("extended_validity"),
    asReceived<&AllCourseData::enableTabsControl>("enable_tabs_control"),
    asReceived<&AllCourseData::isGroupchatEnabled>("is_groupchat_enabled"),
    asReceived<&AllCourseData::showLiveUpcomingTab>("show_live_upcoming_tab"),
    asReceived<&AllCourseData::showContentTab>("show_content_tab"),
    asReceived<&AllCourseData::showTestTab>("show_test_tab"),
    asReceived<&AllCourseData::showMyDoubtsTab>("show_my_doubts_tab"),
    asReceived<&AllCourseData::showAllDoubtsTab>("show_all_doubts_tab"),
    asReceived<&AllCourseData::showTelegramTab>("show_telegram_tab"),
    asReceived<&AllCourseData::showQuizTab>("show_quiz_tab"),
    asReceived<&AllCourseData::showWebTab>("show_web_tab"),
    asReceived<&AllCourseData::showDemoTab>("show_demo_tab"),
    asReceived<&AllCourseData::showFeedTab>("show_feed_tab"),
    asReceived<&AllCourseData::zelPrice>("zel_price"),
    asReceived<&AllCourseData::allowPayment>("allow_payment"),
    wellFormedRecords<&AllCourseData::featuredDiscounts, &DiscountDataModel::fromJson, &DiscountDataModel::toJson>(
        "featured_discounts"),
    asReceived<&AllCourseData::disableDiscountCode>("disable_discount_code"),
    asReceived<&AllCourseData::validity>("validity"),
    asReceived<&AllCourseData::validityType>("validity_type"),
    recordsOrEmpty<&AllCourseData::subscriptionPlans, &SubscriptionPlan::fromJson, &SubscriptionPlan::toJson>(
        "subscription_plans"),
    asReceived<&AllCourseData::enableDownload>("enable_download"),
    asReceived<&AllCourseData::isTgconnectEnabled>("is_tgconnect_enabled"),
    optionalText<&AllCourseData::currency>("currency"),
    asReceived<&AllCourseData::isCombo>("is_combo"),
    asReceived<&AllCourseData::isAadharMandatory>("is_aadhar_mandatory"),
    asReceived<&AllCourseData::isSebiFlowEnabled>("is_sebi_flow_enabled"),
    asReceived<&AllCourseData::expiryMode>("expiry_mode"),
    asReceived<&AllCourseData::offlineFlag>("offline_flag"),
    recordsOrEmpty<&AllCourseData::contents, &CourseRecordData::fromJson, &CourseRecordData::toJson>("contents"),
    asReceived<&AllCourseData::pdfSummaryLink>("pdf_summary_link"),
    asReceived<&AllCourseData::pdf2SummaryLink>("pdf2_summary_link"),
});

} // namespace

// Runs the table over the object and returns the filled record by value, so a row that throws
// leaves the caller with no half-read course.
AllCourseData AllCourseData::fromJson(const tk::Json& json)
{
    return readFields<AllCourseData>(json, kAllCourseDataFields);
}

// Copies values that are already parsed, so none of the table's conversions or checks run.
// `apiUrl` thus has two forms: a usable root after fromJson, the enciphered text after this
// method. Code that takes an AllCourseData must know which of the two built it before it uses that
// member.
AllCourseData AllCourseData::fromMyCourseData(const MyCourseData& course)
{
    // Designated initializers have to follow the order in which the struct declares its members,
    // so a new one goes in at its declared place. A member left out still compiles and silently
    // stays empty, as `bookId`, `pricingPlans` and `contents` do here.
    return {
        .id = course.id,
        .examName = course.examName,
        .examCategory = course.examCategory,
        .subExamCategory = course.subExamCategory,
        .examLogo = course.examLogo,
        .courseName = course.courseName,
        .courseDescription = course.courseDescription,
        .courseFeature1 = course.courseFeature1,
        .courseFeature2 = course.courseFeature2,
        .courseFeature3 = course.courseFeature3,
        .courseFeature4 = course.courseFeature4,
        .courseFeature5 = course.courseFeature5,
        .vodCourses = course.vodCourses,
        .courseThumbnail = course.courseThumbnail,
        .smallCourseLogo = course.smallCourseLogo,
        .priceKicker = course.priceKicker,
        .price = course.price,
        .mrp = course.mrp,
        .seats = course.seats,
        .videoCount = course.videoCount,
        .pdfCount = course.pdfCount,
        .testCount = course.testCount,
        .courseDemoVideo = course.courseDemoVideo,
        .courseDemoPdf = course.courseDemoPdf,
        .testSeriesId = course.testSeriesId,
        .startDate = course.startDate,
        .endDate = course.endDate,
        .isPaid = course.isPaid,
        .liveClassCount = course.liveClassCount,
        .noofpaidemis = course.noofpaidemis,
        .noofinstallment = course.noofinstallment,
        .perinstallmentValidity = course.perinstallmentValidity,
        .installmentPrice = course.installmentPrice,
        .installmentplan = course.installmentplan,
        .showemipay = course.showemipay,
        .farrowenEmiPrice = course.farrowenEmiPrice,
        .folderWiseCourse = course.folderWiseCourse,
        .type = course.type,
        .linkedCourseId = course.linkedCourseId,
        .apiUrl = apiUrlOf(course.apiUrl),
        .courseSlug = course.courseSlug,
        .expiryDate = course.expiryDate,
        .enableTabsControl = course.enableTabsControl,
        .isGroupchatEnabled = course.isGroupchatEnabled,
        .showLiveUpcomingTab = course.showLiveUpcomingTab,
        .showContentTab = course.showContentTab,
        .showTestTab = course.showTestTab,
        .showMyDoubtsTab = course.showMyDoubtsTab,
        .showAllDoubtsTab = course.showAllDoubtsTab,
        .showTelegramTab = course.showTelegramTab,
        .showQuizTab = course.showQuizTab,
        .showWebTab = course.showWebTab,
        .showDemoTab = course.showDemoTab,
        .showFeedTab = course.showFeedTab,
        .validity = course.validity,
        .validityType = course.validityType,
        .enableDownload = course.enableDownload,
        .isCombo = course.isCombo,
        .isAadharMandatory = course.isAadharMandatory,
        .expiryMode = course.expiryMode,
        .pdfSummaryLink = course.pdfSummaryLink,
        .pdf2SummaryLink = course.pdf2SummaryLink,
    };
}

// Reading the result back does not always give an equal record. `apiUrl` returns as none because
// its key is not written, and a none `contents`, as fromMyCourseData leaves it, is written as []
// and returns as an empty list.
tk::Json AllCourseData::toJson() const
{
    return writeFields<AllCourseData>(*this, kAllCourseDataFields);
}
