/*
 * Reads a test-pass record from JSON and writes it back, driven by one table whose rows each join
 * a key with a reader and a writer. Shared helpers make the rows for texts, integers and raw
 * values; the rows for lists and dates are built here. The two directions are not mirror images: a
 * record without its dates can be read but not written, a date loses its time of day, and a null
 * list comes back as []. A cached record can therefore differ from the one received.
 */
#include "app/models/tests/test_pass_data.h"

#include "app/models/record_field_kinds.h"
#include "app/models/record_fields.h"
#include "toolkit/date/iso8601.h"
#include "toolkit/json/format_error.h"
#include "toolkit/json/json_kind.h"

#include <array>

namespace {

// A list kept element by element as sent; null or absent is the empty list,
// any other kind fails.
template<auto member>
constexpr RecordField<TestPassData> carriedList(std::string_view key)
{
    // The member is a template argument, so neither lambda needs a capture and the row can be a
    // constant in the constexpr table. The reader stores into the record it is given, while the
    // writer returns the value and leaves placing it under the key to its caller.
    return {key,
            [](const tk::StrictReader& json, std::string_view name, TestPassData& record) {
                const tk::Json& list = json.raw(name);
                // A null passes this check on purpose and is turned into the empty list below; an
                // object, text or number is refused with the key's name.
                if (!list.is_null() && !list.is_array()) {
                    throw tk::FormatError("expected a list, got " + std::string(tk::describeKind(list)),
                                          std::string(name));
                }
                // A null has nothing to iterate, so its range is empty. The assignment replaces
                // the whole list, and the elements are not checked, whatever their kind.
                record.*member = QList<tk::Json>(list.begin(), list.end());
            },
            [](const TestPassData& record) {
                // Starting from an array and not from a default value, which would be null, makes
                // an empty member come out as []. That holds also when the key was null or absent
                // on reading, and reading [] gives the same empty list again.
                tk::Json list = tk::Json::array();
                for (const tk::Json& element : record.*member) {
                    list.push_back(element);
                }
                return list;
            }};
}

// Keeps "no date" apart from "bad date": an absent or null key gives an empty result, while a text
// that does not parse throws.
std::optional<QDateTime> readDate(const tk::StrictReader& json, std::string_view key)
{
    const std::optional<QString> text = json.optText(key);
    if (!text) {
        return std::nullopt;
    }
    // Parsing reports failure through an empty optional. Returning that as it is would make a
    // malformed date look like an absent one, so it is turned into an error that quotes the text.
    const std::optional<QDateTime> date = tk::parseIso8601(*text);
    if (!date) {
        throw tk::FormatError("expected an ISO 8601 date, got \"" + text->toStdString() + '"', std::string(key));
    }
    return date;
}

// The day alone, as year-month-day with the year padded to four digits; a
// record without the date cannot be written.
tk::Json writeDate(const std::optional<QDateTime>& date, std::string_view key)
{
    // The check has to come before the optional is dereferenced below. Throwing here, and not
    // writing null, stops the whole record from being written.
    if (!date) {
        throw tk::FormatError("missing (expected a date)", std::string(key));
    }
    // This is the calendar day in the date-time's own time zone, with no conversion.
    // 2025-03-09T18:30 is written as "2025-03-09", so the 18:30 is gone when the record is read
    // again.
    const QDate day = date->date();
    // QDate has no year 0; years before 1 are written astronomically (0 is 1 BC).
    const int year = day.year() < 0 ? day.year() + 1 : day.year();
    // Zeros are added on the left up to the width: 9 March 2025 gives "2025-03-09" and the year
    // 987 gives "0987". The year 1 BC, which QDate calls -1, became 0 above and gives "0000".
    const auto padded = [](int number, int width) { return QString::number(number).rightJustified(width, u'0'); };
    return QString(padded(year, 4) + u'-' + padded(day.month(), 2) + u'-' + padded(day.day(), 2));
}

// The keys of the dates, which their writer names when it fails.
constexpr char kStartDate[] = "start_date";
constexpr char kEndDate[] = "end_date";
// Unlike the other two, this key has no underscore on the wire.
constexpr char kExpiryDate[] = "expiryDate";

// An ISO 8601 date or date-time text, null or absent; written as its day.
template<auto member, const char* key>
constexpr RecordField<TestPassData> date()
{
    // The key is a template argument because the writer is handed only the record, yet writeDate
    // needs the key for its error. A string literal cannot be a template argument of pointer type,
    // which is why the keys are named arrays above.
    return {key,
            [](const tk::StrictReader& json, std::string_view name, TestPassData& record) {
                // An absent date is accepted at this point and shows up as an error only when
                // toJson reaches the field.
                record.*member = readDate(json, name);
            },
            [](const TestPassData& record) { return writeDate(record.*member, key); }};
}

// Wire order, which toJson keeps.
constexpr auto kTestPassDataFields = std::to_array<RecordField<TestPassData>>({
    optionalText<&TestPassData::id>("id"),
    optionalText<&TestPassData::courseSlug>("course_slug"),
    optionalText<&TestPassData::examName>("exam_name"),
    optionalText<&TestPassData::examCategory>("exam_category"),
    optionalText<&TestPassData::subExamCategory>("sub_exam_category"),
    optionalText<&TestPassData::examLogo>("exam_logo"),
    optionalText<&TestPassData::categories>("categories"),
    optionalText<&TestPassData::courseName>("course_name"),
    optionalText<&TestPassData::courseDescription>("course_description"),
    optionalText<&TestPassData::courseFeature1>("course_feature_1"),
    optionalText<&TestPassData::courseFeature2>("course_feature_2"),
    optionalText<&TestPassData::courseFeature3>("course_feature_3"),
    optionalText<&TestPassData::courseFeature4>("course_feature_4"),
    optionalText<&TestPassData::courseFeature5>("course_feature_5"),
    optionalText<&TestPassData::vodCourses>("vod_courses"),
    optionalText<&TestPassData::courseThumbnail>("course_thumbnail"),
    optionalText<&TestPassData::smallCourseLogo>("small_course_logo"),
    optionalText<&TestPassData::bookId>("book_id"),
    optionalText<&TestPassData::bookCompulsory>("book_compulsory"),
    asReceived<&TestPassData::book>("book"),
    optionalText<&TestPassData::studyMaterialId>("study_material_id"),
    optionalText<&TestPassData::studyMaterialCompulsory>("study_material_compulsory"),
    optionalText<&TestPassData::isDoubtsAttached>("is_doubts_attached"),
    optionalText<&TestPassData::enableTabsControl>("enable_tabs_control"),
    optionalText<&TestPassData::isGroupchatEnabled>("is_groupchat_enabled"),
    optionalText<&TestPassData::showLiveUpcomingTab>("show_live_upcoming_tab"),
    optionalText<&TestPassData::showContentTab>("show_content_tab"),
    optionalText<&TestPassData::showTestTab>("show_test_tab"),
    optionalText<&TestPassData::showMyDoubtsTab>("show_my_doubts_tab"),
    optionalText<&TestPassData::showAllDoubtsTab>("show_all_doubts_tab"),
    optionalText<&TestPassData::showTelegramTab>("show_telegram_tab"),
    optionalText<&TestPassData::showScheduledTab>("show_scheduled_tab"),
    optionalText<&TestPassData::showQuizTab>("show_quiz_tab"),
    optionalText<&TestPassData::showDemoTab>("show_demo_tab"),
    optionalText<&TestPassData::isAadharMandatory>("is_aadhar_mandatory"),
    asReceived<&TestPassData::studyMaterial>("study_material"),
    carriedList<&TestPassData::upsellItems>("upsell_items"),
    carriedList<&TestPassData::pricingPlans>("pricing_plans"),
    optionalText<&TestPassData::priceWithoutGst>("price_without_gst"),
    optionalText<&TestPassData::price>("price"),
    optionalText<&TestPassData::mrp>("mrp"),
    optionalText<&TestPassData::priceKicker>("price_kicker"),
    optionalText<&TestPassData::seats>("seats"),
    optionalText<&TestPassData::videoCount>("video_count"),
    optionalText<&TestPassData::pdfCount>("pdf_count"),
    optionalText<&TestPassData::testCount>("test_count"),
    optionalText<&TestPassData::courseDemoVideo>("course_demo_video"),
    optionalText<&TestPassData::courseDemoPdf>("course_demo_pdf"),
    optionalText<&TestPassData::testSeriesId>("test_series_id"),
    date<&TestPassData::startDate, kStartDate>(),
    date<&TestPassData::endDate, kEndDate>(),
    date<&TestPassData::expiryDate, kExpiryDate>(),
    optionalInteger<&TestPassData::isPaid>("is_paid"),
    optionalInteger<&TestPassData::accessRequested>("access_requested"),
    optionalInteger<&TestPassData::liveClassCount>("live_class_count"),
    optionalText<&TestPassData::gifDisplay>("gif_display"),
    optionalText<&TestPassData::isFeatured>("is_featured"),
    optionalText<&TestPassData::subscriptionFlag>("subscription_flag"),
    optionalText<&TestPassData::viewInWeb>("view_in_web"),
    optionalText<&TestPassData::likesCount>("likes_count"),
    optionalText<&TestPassData::allowPayment>("allow_payment"),
    optionalText<&TestPassData::testPassCompulsory>("test_pass_compulsory"),
    optionalText<&TestPassData::enableDownload>("enable_download"),
    optionalText<&TestPassData::noofinstallment>("noofinstallment"),
    optionalText<&TestPassData::perinstallmentValidity>("perinstallment_validity"),
    optionalText<&TestPassData::perinstallmentValidityType>("perinstallment_validity_type"),
    optionalInteger<&TestPassData::installmentPrice>("installment_price"),
    carriedList<&TestPassData::installmentplan>("installmentplan"),
    optionalInteger<&TestPassData::showemipay>("showemipay"),
    optionalText<&TestPassData::farrowenEmiPrice>("farrowen_emi_price"),
    optionalText<&TestPassData::validity>("validity"),
    optionalText<&TestPassData::validityType>("validity_type"),
    carriedList<&TestPassData::featuredDiscounts>("featured_discounts"),
    optionalText<&TestPassData::subscriptionprice>("subscriptionprice"),
    optionalText<&TestPassData::subscriptiontime>("subscriptiontime"),
    optionalInteger<&TestPassData::extraCount>("extraCount"),
    asReceived<&TestPassData::totalTestseries>("total_testseries"),
    optionalText<&TestPassData::examId>("exam_id"),
});

} // namespace

// The rows store straight into the record, and an error thrown by one of them leaves no partly
// filled record with the caller.
TestPassData TestPassData::fromJson(const tk::Json& json)
{
    return readFields<TestPassData>(json, kTestPassDataFields);
}

// One missing date among the three is enough to make this throw, so a caller that caches records
// has to be ready for it even when fromJson accepted the record.
tk::Json TestPassData::toJson() const
{
    return writeFields<TestPassData>(*this, kTestPassDataFields);
}
