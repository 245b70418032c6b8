#pragma once

#include "app/helpers/security.h"
#include "config/build_settings.h"
#include "toolkit/json/json.h"

#include <QString>

// Course answers as the server sends them: texts for most values, the nested
// records with a few of their members.
namespace samples {

// `plain` enciphered as the server enciphers fields.
inline QString enciphered(const QString& plain)
{
    return Security::encrypt(plain) + u':' + QString::fromLatin1(settings::kCipherIvBase64);
}

inline tk::Json couponJson()
{
    return tk::parseJson(QStringLiteral(R"({"id":"4","coupon_code":"NEW10","percent_off":"10","flat_price":"0",)"
                                        R"("user_id":null,"item_type":"1","item_id":"12","coupon_type":"1",)"
                                        R"("count":"0","maxcount":"100","expiry_date":"2030-01-31 23:59:59",)"
                                        R"("coupon_msg":"10% off","maxdiscount":"500"})"));
}

inline tk::Json contentItemJson()
{
    return tk::parseJson(QStringLiteral(R"({"id":"901","Title":"Lecture 1","material_type":"VIDEO",)"
                                        R"("file_link":"Zm9v:YmFy","livestream_links":[{"quality":"720p",)"
                                        R"("path":"cA==:aXY="}],"low_latency_enabled":false,"strtotime":1700000000,)"
                                        R"("download_links":[{"bitrate":"800","quality":"360p","file_size":1024,)"
                                        R"("path":"ZA==:aXY="}],"links":["x",{"a":1}],"ytFlag":0,"free_flag":"2",)"
                                        R"("encrypted_links":[]})"));
}

// A classic course with every kind of nested record.
inline tk::Json courseJson()
{
    tk::Json course = tk::parseJson(QStringLiteral(
        R"({"id":"12","exam_name":"SSC","course_name":"SSC CGL","is_paid":1,"price":"1500","mrp":"2000",)"
        R"("book_id":"3","book":{"id":"3","title":"Guide","price":"300"},"study_material_id":"0",)"
        R"("study_material":{"id":"5","Farrowen_emi_price":"0","discount_price":"99"},)"
        R"("upsell_items":[{"id":"8","title":"Mock tests","upsell_id":"81"}],)"
        R"("pricing_plans":[{"id":"1","price":"999","validity":"6","mrp":"1200","validity_type":"month",)"
        R"("price_without_gst":"-1"}],"installment_price":750,)"
        R"("installmentplan":[{"ins_no":1,"ins_price":750,"ins_validity":"3","ins_canselect":1,)"
        R"("ins_ispaid":"0","ins_duedate":"","ins_expirydate":"","currency":"INR"}],)"
        R"("type":"COURSE","folder_wise_course":"0","course_slug":"ssc-cgl",)"
        R"("subscription_plans":[{"id":"2","name":"Monthly","rzp_plan_id":"plan_1","price":"199"}],)"
        R"("currency":"INR","pdf2_summary_link":null})"));
    course["featured_discounts"] = tk::Json::array({couponJson()});
    course["contents"] = tk::Json::array({contentItemJson()});
    return course;
}

// One purchased course of a linked institute.
inline tk::Json myCourseJson()
{
    tk::Json course = tk::parseJson(QStringLiteral(
        R"({"id":"77","course_name":"Linked course","course_slug":"linked","crm_price":"10","total_lesson":"40",)"
        R"("is_paid":"1","installment_price":499,"teacher_name":"R. Iyer","linked_course_id":"5",)"
        R"("folder_wise_course":"1","show_feed_tab":"1","type":"COURSE"})"));
    course["api_url"] = enciphered(QStringLiteral("https://other.example.com/api"));
    return course;
}

} // namespace samples
