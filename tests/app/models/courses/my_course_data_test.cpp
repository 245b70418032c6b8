#include "app/models/courses/my_course_data.h"

#include "tests/app/models/courses/course_samples.h"
#include "tests/app/models/format_error_path.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

const std::vector<std::string> kKeys = {"id",
                                        "course_name",
                                        "course_slug",
                                        "course_description",
                                        "course_feature_1",
                                        "course_feature_2",
                                        "course_feature_3",
                                        "course_feature_4",
                                        "course_feature_5",
                                        "exam_name",
                                        "exam_category",
                                        "sub_exam_category",
                                        "exam_logo",
                                        "course_thumbnail",
                                        "vod_courses",
                                        "price",
                                        "price_kicker",
                                        "mrp",
                                        "crm_price",
                                        "seats",
                                        "video_count",
                                        "pdf_count",
                                        "test_count",
                                        "course_demo_video",
                                        "course_demo_pdf",
                                        "test_series_id",
                                        "start_date",
                                        "end_date",
                                        "small_course_logo",
                                        "total_lesson",
                                        "is_paid",
                                        "live_class_count",
                                        "expiryDate",
                                        "noofinstallment",
                                        "perinstallment_validity",
                                        "installment_price",
                                        "installmentplan",
                                        "showemipay",
                                        "farrowen_emi_price",
                                        "teacher_id",
                                        "teacher_name",
                                        "teacher_image",
                                        "noofpaidemis",
                                        "folder_wise_course",
                                        "linked_course_id",
                                        "api_url",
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
                                        "validity",
                                        "validity_type",
                                        "show_feed_tab",
                                        "is_combo",
                                        "enable_download",
                                        "expiry_mode",
                                        "pdf_summary_link",
                                        "pdf2_summary_link",
                                        "is_aadhar_mandatory",
                                        "type"};

TEST(MyCourseData, WritesAllMembersInOrderAndReadsItsOwnJsonBackWithTheApiUrlStillEnciphered)
{
    const MyCourseData course = MyCourseData::fromJson(samples::myCourseJson());
    const tk::Json written = course.toJson();

    std::vector<std::string> keys;
    for (const auto& [key, value] : written.items()) {
        keys.push_back(key);
    }
    EXPECT_EQ(keys, kKeys);
    EXPECT_EQ(written["api_url"], samples::myCourseJson()["api_url"]);
    EXPECT_TRUE(written["installmentplan"].is_null());
    EXPECT_EQ(MyCourseData::fromJson(written), course);
}

TEST(MyCourseData, TheInstalmentPriceIsANumberOrNothing)
{
    tk::Json answer = samples::myCourseJson();
    EXPECT_EQ(MyCourseData::fromJson(answer).installmentPrice, 499.0);
    answer["installment_price"] = nullptr;
    EXPECT_EQ(MyCourseData::fromJson(answer).installmentPrice, std::nullopt);
    answer.erase("installment_price");
    EXPECT_EQ(MyCourseData::fromJson(answer).installmentPrice, std::nullopt);

    const std::vector<std::pair<tk::Json, std::string>> cases = {
        {{{"installment_price", "499"}}, "installment_price"},
        {{{"installmentplan", "none"}}, "installmentplan"},
        {{{"installmentplan", {{{"ins_no", 1}}}}}, "installmentplan[0].ins_price"},
    };
    for (const auto& [spoiled, path] : cases) {
        tk::Json course = samples::myCourseJson();
        course.update(spoiled);
        EXPECT_EQ(ts::formatErrorPath([&] { return MyCourseData::fromJson(course); }), path) << spoiled.dump();
    }
}

} // namespace
