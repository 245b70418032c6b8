#pragma once

#include "app/models/courses/all_course_data.h"

#include <nlohmann/json.hpp>

#include <string>

// Courses whose purchase opens each of the sheets.
namespace samples {

inline tk::Json purchaseSheetCourseJson()
{
    return tk::Json::parse(R"({
        "id": "202", "course_name": "JEE Main 2026 — Crash Course", "course_thumbnail": "", "price": "2999",
        "price_without_gst": "2541", "price_kicker": "", "currency": "INR", "is_paid": "0", "allow_payment": "1",
        "folder_wise_course": "0", "noofpaidemis": "0", "study_material_id": "0", "book_id": "0"})");
}

// Three validity plans, the last at 1499 for 12 months.
inline AllCourseData courseWithPlans()
{
    tk::Json json = purchaseSheetCourseJson();
    json["pricing_plans"] = tk::Json::parse(R"([
        {"id": "1", "price": "2999", "validity": "6", "mrp": "4499", "validity_type": "Months", "price_without_gst": "2541"},
        {"id": "2", "price": "4999", "validity": "12", "mrp": "4999", "validity_type": "Months", "price_without_gst": "-1"},
        {"id": "3", "price": "1499", "validity": "3", "mrp": "", "validity_type": "Months", "price_without_gst": ""}])");
    return AllCourseData::fromJson(json);
}

// Two subscription plans (the second at 1999) and `upsells` upsell items
// priced 499, 299, 300 and then 100 each.
inline AllCourseData courseWithSubscriptionsAndUpsells(int upsells)
{
    tk::Json json = purchaseSheetCourseJson();
    json["subscription_plans"] = tk::Json::parse(R"([
        {"id": "7", "name": "Monthly", "mrp": "1200", "rzp_plan_id": "plan_M", "price": "999", "validity": "1",
         "validity_type": "Month", "price_without_gst": "847"},
        {"id": "8", "name": "Yearly", "mrp": "1999", "rzp_plan_id": "plan_Y", "price": "1999", "validity": "1",
         "validity_type": "Year", "price_without_gst": "1694"}])");
    const char* prices[] = {"499", "299", "300"};
    tk::Json items = tk::Json::array();
    for (int index = 0; index < upsells; ++index) {
        const std::string price = index < 3 ? prices[index] : "100";
        items.push_back({{"id", std::to_string(300 + index)},
                         {"title", "Add-on course " + std::to_string(index + 1) +
                                       ": revision lectures, notes and a full mock test series"},
                         {"image", ""},
                         {"price", price},
                         {"discount_price", index == 1 ? price : "99"},
                         {"mrp", "999"},
                         {"upsell_id", std::to_string(90 + index)}});
    }
    json["upsell_items"] = items;
    return AllCourseData::fromJson(json);
}

inline AllCourseData courseWithStudyMaterial()
{
    tk::Json json = purchaseSheetCourseJson();
    json["study_material_id"] = "51";
    json["study_material"] = {{"id", "51"},
                              {"title", "Printed notes for every chapter"},
                              {"image", ""},
                              {"price", "600"},
                              {"discount_price", "200"}};
    return AllCourseData::fromJson(json);
}

inline AllCourseData courseWithBook()
{
    tk::Json json = purchaseSheetCourseJson();
    json["book_id"] = "61";
    json["book"] = {{"id", "61"}, {"title", "JEE Main problem book"}, {"image", ""}, {"price", "350"}};
    return AllCourseData::fromJson(json);
}

} // namespace samples
