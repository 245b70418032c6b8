#pragma once

#include "tests/app/api/endpoints/reply_samples.h"
#include "toolkit/json/json.h"

#include <QString>

// Records of the commerce endpoints as the server sends them.
namespace samples {

inline tk::Json couponJson()
{
    return json(R"({"id":"3","coupon_code":"NEW10","percent_off":"10","flat_price":"0","user_id":"0",)"
                R"("item_type":"1","item_id":"12","coupon_type":"1","count":"0","maxcount":"100",)"
                R"("expiry_date":"2030-01-01 00:00:00","maxdiscount":"200"})");
}

inline tk::Json purchaseJson()
{
    return json(R"({"purchaseid":"77","invoice_url":"aW52:aXY=","itemid":"12","itemtypeid":1,)"
                R"("folder_wise_course":"1","is_invoice_signed":"1","subscription_status":"ACTIVE",)"
                R"("testseriesdt":[{"id":"4","title":"SSC Mock"}]})");
}

inline tk::Json pdfTestJson()
{
    return json(R"({"id":"5","response_type":"QNA","title":"OMR Mock 1","test_series_id":"2","time":"90",)"
                R"("type":"omr","solution_url":"https://cdn.example.com/omr-5.json",)"
                R"("date_time":"2024-01-15 10:00:00","is_completed":false,)"
                R"("QNA":[{"id":"1","subjective_test_id":"5","question_text":"<p>Why?</p>"}]})");
}

inline tk::Json quizJson()
{
    return json(R"({"id":"3","title":"Daily quiz 3","exam":"SSC","datetime":"2024-03-01 09:00:00",)"
                R"("datetimestart":"2024-03-01 09:00:00","datetimeend":"2024-03-01T21:00:00",)"
                R"("show_instant_solution":"1","totalquestion":10})");
}

inline tk::Json quizQuestionJson()
{
    tk::Json question = blankTexts({"id",
                                    "quiz_id",
                                    "question",
                                    "option_1",
                                    "option_2",
                                    "option_3",
                                    "option_4",
                                    "option_5",
                                    "answer",
                                    "solution_heading",
                                    "solution_text",
                                    "solution_image",
                                    "solution_video",
                                    "correct_score",
                                    "negative_score",
                                    "difficulty_level",
                                    "question_image",
                                    "option_image_1",
                                    "option_image_2",
                                    "option_image_3",
                                    "option_image_4",
                                    "option_image_5"});
    question["id"] = "31";
    question["answer"] = "2";
    return question;
}

inline tk::Json quizSeriesJson()
{
    return json(R"({"id":"6","title":"Quiz series","logo":"https://cdn.example.com/q.png","price":499})");
}

inline tk::Json subjectiveResultJson()
{
    return json(R"({"id":"r1","user_id":"41","test_id":"8","attempt_datetime":"2024-03-01 10:15:00",)"
                R"("result_datetime":"01/03/2024","QNA":[{"question_id":12,"answer":"x"}]})");
}

inline tk::Json doubtJson()
{
    return json(R"({"id":"4","doubt":"Why?","exam_id":"-1","user_id":"41","user_name":"Asha","course_id":"12",)"
                R"("teacher_id":"","teacher_name":"","image":"","status":"1","timestamp":"1709280000",)"
                R"("datetime":"2024-03-01 10:15:00"})");
}

inline tk::Json doubtExamJson()
{
    return json(R"({"id":"1","exam_name":"SSC","status":"1","datetime":"2024-03-01 10:15:00"})");
}

inline tk::Json commentJson()
{
    return json(R"({"id":"9","doubt_id":"4","comment":"Nice","user_id":"41","user_name":"Asha","image":"",)"
                R"("status":"1","timestamp":"1709280000","datetime":"2024-03-01 10:15:00"})");
}

inline tk::Json doubtnutQuestionJson()
{
    return json(R"({"question_id":"q1","ocr_text":"2+2","question_image":"https://img.example.com/q1.png",)"
                R"("matched_questions":[{"question_id":"m1","ocr_text":"2+2=?","subject":"Maths",)"
                R"("chapter":"Sums","resource_type":"video"}]})");
}

inline tk::Json answerVideoJson()
{
    return json(R"({"view_id":"v1","question_id":"m1","ocr_text":"2+2=?","is_answered":1,"is_text_answered":0,)"
                R"("subject":"Maths","chapter":"Sums","class":"6","video_language":"en","answer_id":7,)"
                R"("answer_video":"a.mp4","video_url_prefix":"https://cdn.example.com/","text_solution":""})");
}

inline tk::Json telegramJson()
{
    return json(R"({"id":"2","item_type":"10","course_id":"12","group_name":"SSC group",)"
                R"("link":"https://t.me/ssc","datetime":"2024-03-01 10:15:00","status":"1"})");
}

inline tk::Json walkJson()
{
    return json(R"({"id":"1","user_id":"41","no_of_steps":"1200","walking_time":"125",)"
                R"("datetime":"2024-03-01 10:15:00","enable":"1"})");
}

// {"status": 200, "msg": "Success", "data": data, "message": "Success"}.
inline tk::Json statusMsgList(tk::Json data)
{
    tk::Json reply = tk::Json::object();
    reply["status"] = 200;
    reply["msg"] = "Success";
    reply["data"] = std::move(data);
    reply["message"] = "Success";
    return reply;
}

// {"status": 200, "message": "Success", "data": data}.
inline tk::Json statusMessage(tk::Json data)
{
    tk::Json reply = tk::Json::object();
    reply["status"] = 200;
    reply["message"] = "Success";
    reply["data"] = std::move(data);
    return reply;
}

} // namespace samples
