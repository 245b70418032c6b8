#pragma once

#include "tests/app/api/endpoints/reply_samples.h"
#include "toolkit/json/json.h"

#include <QString>

// Replies of the home, library, store, live and free-class endpoints as the
// server sends them: one element of each record, every key present, dates
// already in the ISO-8601 form the records write back.
namespace samples {

inline tk::Json sliderJson()
{
    return json(R"({"id":"1","ImageLink":"https://cdn.example.com/b.png","TypeFlag":"20","Item_id":"7",)"
                R"("title":"Offer","url":""})");
}

inline tk::Json quickLinkJson()
{
    return json(R"({"id":"3","title":"Results","image":"https://cdn.example.com/q.png",)"
                R"("link":"https://example.com/results","description":"","sortingparam":"1","status":"1",)"
                R"("datetime":"2024-05-01T09:30:00.000"})");
}

inline tk::Json testimonialJson()
{
    return json(R"({"testimonial":"Great classes","rating":"4.0","name":"Asha","image":""})");
}

inline tk::Json appCategoryJson()
{
    return json(R"({"id":"4","name":"Class 10","image":"","description":"","banner":"","video":"",)"
                R"("sortingparam":"1","status":"1","deleted":"0"})");
}

inline tk::Json featuredClassJson()
{
    return json(R"({"id":"9","link":"https://youtu.be/abc","title":"Free maths","date_and_time":"1 May",)"
                R"("live_status":"0","download_link":"","views":"10","likes":"2","videoid":"abc",)"
                R"("published":"2024-05-01T09:30:00.000","duration":"40"})");
}

inline tk::Json searchProductJson()
{
    return json(R"({"id":"31","title":"Atlas","mrp":"500","price":"400","price_without_shipping":"360",)"
                R"("shipping_price":"40","image":"https://cdn.example.com/a.png","description":"Maps"})");
}

inline tk::Json notes2PdfJson()
{
    return json(R"({"id":"61","title":"Polity notes","pdf_link":"https://cdn.example.com/p.pdf","demo_pdf":"",)"
                R"("save_flag":"1","free_status":"0","mrp":"299","price":"199","image":"","price_kicker":"",)"
                R"("validity":"365","purchased_status":"1","pdf_summary_link":null})");
}

inline tk::Json dynamicNotesJson()
{
    return json(R"({"id":"71","title":"Timetable","pdf_link":"https://cdn.example.com/t.pdf","save_flag":"0",)"
                R"("free_status":"1","price":"0","price_kicker":null,"validity":null,"purchased_status":"0",)"
                R"("pdf_summary_link":null,"thumbnail":""})");
}

inline tk::Json studyMaterialJson()
{
    return json(R"({"id":"81","title":"E-book","image":"","pdf_link":"https://cdn.example.com/e.pdf",)"
                R"("demo_pdf":"","free_status":"1","price":"0","save_flag":"1","Farrowen_emi_price":null,)"
                R"("purchased_status":"0","pdf_summary_link":null,"thumbnail":""})");
}

inline tk::Json productJson()
{
    return json(R"({"id":"31","title":"Atlas","slugifytitle":"atlas","price":"400",)"
                R"("price_without_shipping":"360","shipping_price":"40","price_kicker":"","category":"Books",)"
                R"("subcategory":"","image":"https://cdn.example.com/a.png","link":"","demo_pdf":"",)"
                R"("description":"Maps","sizes":"","colors":null,"app_category":"","datetime":)"
                R"("2024-05-01T09:30:00.000","status":"1","teacher_id":"","disable_discount_code":null,)"
                R"("is_out_of_stock":"0","mrp":"500","is_paid":0,"is_best_seller":"1","avg_rating":4.5,)"
                R"("test_pass_compulsory":null,"is_combo":"0","terms_and_conditions_pdf":null,)"
                R"("enable_rich_snippets":"0","meta_title":"","meta_description":"","jsonld_schema":"",)"
                R"("featured_discounts":null})");
}

inline tk::Json jobJson()
{
    return json(R"({"id":"91","title":"Clerk posts","title_hi":"","link":"https://example.com/j.pdf",)"
                R"("category":"1","image":""})");
}

inline tk::Json audioJson()
{
    return json(R"({"id":"101","link":"","title":"Audio 1","date_and_time":"","live_status":"0",)"
                R"("download_link":"ZA==:aXY="})");
}

inline tk::Json feedJson()
{
    return json(R"({"id":"111","course_id":"-1","sortingparam":"1","title":"News","language":"en",)"
                R"("image_url":"","item_type":"0","item_id":"","url":"","added_on":"2024-05-01T09:30:00.000",)"
                R"("video_url":"","description":"<p>Hi</p>"})");
}

inline tk::Json blogJson()
{
    return json(R"({"id":121,"title":"Study tips","thumbnail":"","content_url":null,"enable":"1",)"
                R"("datetime":"2024-05-01 09:30:00","deleted":"0"})");
}

inline tk::Json caBytesJson()
{
    return json(R"({"id":"131","language":"","image_url":"https://cdn.example.com/c.png",)"
                R"("added_on":"2024-05-01T09:30:00.000"})");
}

inline tk::Json caVideoJson()
{
    return json(R"({"id":"141","link":"","title":"Weekly news","date_and_time":"1 May","live_status":"0",)"
                R"("download_link":"","views":"0","likes":"0","videoid":"dg==:aXY=",)"
                R"("published":"2024-05-01T09:30:00.000","duration":"10"})");
}

inline tk::Json caDailyMonthlyJson()
{
    return json(R"({"id":"151","title":"May digest","title_hi":"","date_and_time":"2024-05-01T09:30:00.000",)"
                R"("pdf_link":"https://cdn.example.com/m.pdf","type":"2","enable":"1"})");
}

inline tk::Json quizTitleJson()
{
    return json(R"({"id":"161","title":"CA quiz","exam":"current affairs","datetime":"2024-05-01T09:30:00.000",)"
                R"("datetimestart":"2024-05-01T09:30:00.000","datetimeend":"2024-05-02T09:30:00.000"})");
}

inline tk::Json liveClassJson()
{
    return json(R"({"id":"171","Title":"Live algebra","livestream_links":[{"quality":"720p","path":"cA==:aXY="}],)"
                R"("low_latency_enabled":false,"download_links":[],"links":[],"encrypted_links":[],)"
                R"("ytFlag":"0","cookie_key":null})");
}

inline tk::Json freeExamJson()
{
    return json(R"({"id":"181","exam_name":"SSC","exam_category":"Govt","exam_logo":"","sortingparam":"1",)"
                R"("totalvideos":12})");
}

inline tk::Json freeSubjectJson()
{
    return json(R"({"subjectid":"191","subjectname":"Maths","subjectlogo":"","sortingparam":"1"})");
}

inline tk::Json freeTopicJson()
{
    return json(R"({"topicid":"201","topicname":"Algebra","topiclogo":"","sortingparam":"1"})");
}

// A free class with the key family both free-class records share.
inline tk::Json freeClassJson(const char* title)
{
    tk::Json item = blankTexts({"id", "Title", "material_type", "file_link", "thumbnail", "live_status", "exam_id",
                                "subject", "topic", "concept", "section", "date_and_time", "download_link",
                                "recording_schedule", "ypdf_link", "save_flag"});
    item["id"] = "211";
    item["Title"] = title;
    return item;
}

} // namespace samples
