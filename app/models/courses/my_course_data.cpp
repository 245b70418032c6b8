/*
 * Carries one purchased course between JSON and MyCourseData through a single table of 67 rows.
 * Both fromJson and toJson use it, so a key is spelled once and cannot differ between reading and
 * writing. All but two rows take the value as received, which lets a course pass through unchanged
 * whether a count or flag comes as a number or as a text. Only the two instalment rows check what
 * they get and can reject a course for it.
 */
#include "app/models/courses/my_course_data.h"

#include "app/models/record_fields.h"

#include <array>

namespace {

// Row order is the key order of toJson and follows the fields of the struct, so a new field needs
// a row at the same place; without one it would be neither read nor written. The keys follow no
// single pattern: expiryDate is in camel case, installment_price has an underscore and
// installmentplan has none. The installmentplan row also names the two functions that convert an
// instalment, so a change to the JSON form of InstallmentPlan changes that of a course too.
constexpr auto kMyCourseDataFields = std::to_array<RecordField<MyCourseData>>({
    asReceived<&MyCourseData::id>("id"),
    asReceived<&MyCourseData::courseName>("course_name"),
    asReceived<&MyCourseData::courseSlug>("course_slug"),
    asReceived<&MyCourseData::courseDescription>("course_description"),
    asReceived<&MyCourseData::courseFeature1>("course_feature_1"),
    asReceived<&MyCourseData::courseFeature2>("course_feature_2"),
    asReceived<&MyCourseData::courseFeature3>("course_feature_3"),
    asReceived<&MyCourseData::courseFeature4>("course_feature_4"),
    asReceived<&MyCourseData::courseFeature5>("course_feature_5"),
    asReceived<&MyCourseData::examName>("exam_name"),
    asReceived<&MyCourseData::examCategory>("exam_category"),
    asReceived<&MyCourseData::subExamCategory>("sub_exam_category"),
    asReceived<&MyCourseData::examLogo>("exam_logo"),
    asReceived<&MyCourseData::courseThumbnail>("course_thumbnail"),
    asReceived<&MyCourseData::vodCourses>("vod_courses"),
    asReceived<&MyCourseData::price>("price"),
    asReceived<&MyCourseData::priceKicker>("price_kicker"),
    asReceived<&MyCourseData::mrp>("mrp"),
    asReceived<&MyCourseData::crmPrice>("crm_price"),
    asReceived<&MyCourseData::seats>("seats"),
    asReceived<&MyCourseData::videoCount>("video_count"),
    asReceived<&MyCourseData::pdfCount>("pdf_count"),
    asReceived<&MyCourseData::testCount>("test_count"),
    asReceived<&MyCourseData::courseDemoVideo>("course_demo_video"),
    asReceived<&MyCourseData::courseDemoPdf>("course_demo_pdf"),
    asReceived<&MyCourseData::testSeriesId>("test_series_id"),
    asReceived<&MyCourseData::startDate>("start_date"),
    asReceived<&MyCourseData::endDate>("end_date"),
    asReceived<&MyCourseData::smallCourseLogo>("small_course_logo"),
    asReceived<&MyCourseData::totalLesson>("total_lesson"),
    asReceived<&MyCourseData::isPaid>("is_paid"),
    asReceived<&MyCourseData::liveClassCount>("live_class_count"),
    asReceived<&MyCourseData::expiryDate>("expiryDate"),
    asReceived<&MyCourseData::noofinstallment>("noofinstallment"),
    asReceived<&MyCourseData::perinstallmentValidity>("perinstallment_validity"),
    optionalNumber<&MyCourseData::installmentPrice>("installment_price"),
    optionalRecords<&MyCourseData::installmentplan, &InstallmentPlan::fromJson, &InstallmentPlan::toJson>(
        "installmentplan"),
    asReceived<&MyCourseData::showemipay>("showemipay"),
    asReceived<&MyCourseData::farrowenEmiPrice>("farrowen_emi_price"),
    asReceived<&MyCourseData::teacherId>("teacher_id"),
    asReceived<&MyCourseData::teacherName>("teacher_name"),
    asReceived<&MyCourseData::teacherImage>("teacher_image"),
    asReceived<&MyCourseData::noofpaidemis>("noofpaidemis"),
    asReceived<&MyCourseData::folderWiseCourse>("folder_wise_course"),
    asReceived<&MyCourseData::linkedCourseId>("linked_course_id"),
    asReceived<&MyCourseData::apiUrl>("api_url"),
    asReceived<&MyCourseData::enableTabsControl>("enable_tabs_control"),
    asReceived<&MyCourseData::isGroupchatEnabled>("is_groupchat_enabled"),
    asReceived<&MyCourseData::showLiveUpcomingTab>("show_live_upcoming_tab"),
    asReceived<&MyCourseData::showContentTab>("show_content_tab"),
    asReceived<&MyCourseData::showTestTab>("show_test_tab"),
    asReceived<&MyCourseData::showMyDoubtsTab>("show_my_doubts_tab"),
    asReceived<&MyCourseData::showAllDoubtsTab>("show_all_doubts_tab"),
    asReceived<&MyCourseData::showTelegramTab>("show_telegram_tab"),
    asReceived<&MyCourseData::showQuizTab>("show_quiz_tab"),
    asReceived<&MyCourseData::showWebTab>("show_web_tab"),
    asReceived<&MyCourseData::showDemoTab>("show_demo_tab"),
    asReceived<&MyCourseData::validity>("validity"),
    asReceived<&MyCourseData::validityType>("validity_type"),
    asReceived<&MyCourseData::showFeedTab>("show_feed_tab"),
    asReceived<&MyCourseData::isCombo>("is_combo"),
    asReceived<&MyCourseData::enableDownload>("enable_download"),
    asReceived<&MyCourseData::expiryMode>("expiry_mode"),
    asReceived<&MyCourseData::pdfSummaryLink>("pdf_summary_link"),
    asReceived<&MyCourseData::pdf2SummaryLink>("pdf2_summary_link"),
    asReceived<&MyCourseData::isAadharMandatory>("is_aadhar_mandatory"),
    asReceived<&MyCourseData::type>("type"),
});

} // namespace

// Callers must be ready for either form of a value kept as received: an is_paid of 1 stays a
// number and "1" stays a text. One invalid instalment fails the whole course, not just its plan.
MyCourseData MyCourseData::fromJson(const tk::Json& json)
{
    return readFields<MyCourseData>(json, kMyCourseDataFields);
}

// A key kept as received that was absent on reading is written as null: a course read without
// course_slug gets "course_slug": null, and reading that again gives the same member.
tk::Json MyCourseData::toJson() const
{
    return writeFields<MyCourseData>(*this, kMyCourseDataFields);
}
