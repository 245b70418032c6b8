#pragma once

#include "app/models/courses/all_course_data.h"
#include "app/models/payments/my_purchase_data_model.h"

#include <nlohmann/json.hpp>

#include <initializer_list>
#include <string>

// Courses with instalments and purchases of each card kind.
namespace checkout_samples {

inline tk::Json courseJson()
{
    return tk::Json::parse(R"({
        "id": "9122", "course_name": "NEET Dropper Batch 2026", "course_thumbnail": "",
        "course_description": "<p>Full syllabus with <b>weekly tests</b> and <a href=\"https://lindmar.example/x\">notes</a>.</p>",
        "price": "2999", "price_without_gst": "2541", "price_kicker": "", "currency": "INR", "is_paid": "0",
        "folder_wise_course": "1", "noofpaidemis": "0", "study_material_id": "0", "book_id": "0",
        "showemipay": "1"})");
}

// One instalment of 1500 for 3 months; `canSelect` as the server sends it.
inline tk::Json installmentJson(const tk::Json& number, const tk::Json& canSelect)
{
    return {{"ins_no", number}, {"ins_price", 1500.0}, {"ins_validity", 3},    {"ins_canselect", canSelect},
            {"ins_ispaid", 0},  {"ins_duedate", ""},   {"ins_expirydate", ""}, {"currency", "INR"}};
}

// The course with instalments numbered 1 up, each settled (0) or open (1)
// as `canSelect` says, listed in reverse order.
inline AllCourseData courseWithInstallments(std::initializer_list<int> canSelect, int paid = 0)
{
    tk::Json json = courseJson();
    tk::Json list = tk::Json::array();
    int number = 0;
    for (const int each : canSelect)
        list.insert(list.begin(), installmentJson(++number, each));
    json["installmentplan"] = list;
    json["noofpaidemis"] = std::to_string(paid);
    return AllCourseData::fromJson(json);
}

// A featured coupon expiring on 5 March 2027.
inline tk::Json couponJson(const tk::Json& percent, const tk::Json& flat, const char* code = "SAVE10")
{
    return {{"id", "5"},
            {"coupon_code", code},
            {"percent_off", percent},
            {"flat_price", flat},
            {"expiry_date", "2027-03-05 23:59:00"},
            {"coupon_msg", ""}};
}

inline tk::Json purchasedCourseJson()
{
    return tk::Json::parse(R"({
        "id": "9122", "course_name": "NEET Dropper Batch 2026", "exam_name": "NEET", "type": "course",
        "course_thumbnail": "", "showemipay": "0", "extended_validity": "0", "extended_validity_price": "-1",
        "folder_wise_course": "1", "zel_price": "0", "currency": "INR", "price_kicker": "",
        "price_without_gst": "423"})");
}

// A purchase of the course with `course`'s members over the defaults and
// `purchase`'s over the purchase's own.
inline MyPurchaseDataModel purchaseWith(const tk::Json& purchase, const tk::Json& course = {})
{
    tk::Json courseRecord = purchasedCourseJson();
    if (!course.is_null())
        courseRecord.update(course);
    tk::Json json = {{"purchaseid", "7001"},      {"invoice_url", ""},
                     {"is_invoice_signed", "0"},  {"certificate_url", ""},
                     {"itemid", "9122"},          {"itemtypeid", "1"},
                     {"folder_wise_course", "1"}, {"subscription_status", ""},
                     {"enddatetime", ""},         {"coursedt", tk::Json::array({courseRecord})}};
    if (!purchase.is_null())
        json.update(purchase);
    return MyPurchaseDataModel::fromJson(json);
}

} // namespace checkout_samples
