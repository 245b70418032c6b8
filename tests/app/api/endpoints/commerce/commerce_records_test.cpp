/*
 * Checks how the commerce, quiz and doubt models read replies that depart from the usual shape.
 * One table holds input that must still parse, with the defaults and conversions it ends in; the
 * other holds input that must be refused with a FormatError. Read together they mark the border
 * for each model, for instance a doubt list may lack msg but not message.
 */
#include "tests/app/api/endpoints/commerce/commerce_samples.h"

#include "app/models/community/doubt_response.h"
#include "app/models/community/doubtnut_question_data.h"
#include "app/models/payments/create_order_response_model.h"
#include "app/models/payments/payment_status_response_model.h"
#include "app/models/quizzes/post_subjective_test_response.h"
#include "app/models/quizzes/quiz_questions_data.h"
#include "app/models/quizzes/quiz_rank_response.h"
#include "app/models/quizzes/quiz_series_response_model.h"
#include "app/models/quizzes/quiz_titles_data.h"
#include "app/models/quizzes/subjective_test_attempt_result.h"
#include "app/models/quizzes/test_omr_solution_model.h"
#include "toolkit/json/format_error.h"
#include "toolkit/text/dart_text.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using samples::json;
using samples::with;
using samples::without;

// Shows the amount as a double and then the gateway. The text "499.00" becomes 499.0, while null
// or a list becomes 0.0 without an error. Gateway names match in any case, and a missing or
// unknown one falls back to the default.
QString order(const char* text)
{
    const CreateOrderResponseModel order = CreateOrderResponseModel::fromJson(json(text));
    return tk::dartText(order.amount) + u' ' + paymentGatewayName(order.gateway);
}

// Shows status, message and order status. A missing status reads as 200, and the message may come
// from msg or message. With neither, the message is empty, which leaves the two blanks in "201
// PROCESSED". An unknown order status counts as PENDING.
QString paymentStatus(const char* text)
{
    const PaymentStatusResponseModel reply = PaymentStatusResponseModel::fromJson(json(text));
    return QString::number(reply.status) + u' ' + reply.message + u' ' +
           (reply.data ? paymentStatusName(reply.data->status) : QStringLiteral("none"));
}

// Puts the given time into an otherwise complete result. A blank between date and time is accepted
// and comes back as T; a text in another layout gives no time instead of an error. Leaving the
// member out altogether is refused, as the second table shows.
QString submission(const char* text)
{
    const SubjectiveTestAttemptResult result =
        SubjectiveTestAttemptResult::fromJson(with(samples::subjectiveResultJson(), "attempt_datetime", text));
    return result.attemptDatetime ? result.attemptDatetime->toString(Qt::ISODate) : QStringLiteral("none");
}

} // namespace

TEST(CommerceRecords, ReadTheirRules)
{
    const struct {
        const char* what;
        std::function<QString()> read;
        QString expected;
    } cases[] = {
        {"an order amount given as text", []() -> QString { return order(R"({"status":200,"amount":"499.00"})"); },
         "499.0 razorpay"},
        {"a null amount and Cashfree in mixed case",
         []() -> QString { return order(R"({"status":200,"amount":null,"gateway":"CashFree"})"); }, "0.0 cashfree"},
        {"an amount of another kind and an unknown gateway",
         []() -> QString { return order(R"({"status":200,"amount":[1],"gateway":"paytm"})"); }, "0.0 razorpay"},
        {"a status reply without data", []() -> QString { return paymentStatus(R"({"msg":"later"})"); },
         "200 later none"},
        {"a status in lower case",
         []() -> QString { return paymentStatus(R"({"status":201,"data":{"status":"processed"}})"); },
         "201  PROCESSED"},
        {"an unknown order status",
         []() -> QString { return paymentStatus(R"({"message":"m","data":{"status":"held"}})"); }, "200 m PENDING"},
        {"a doubt list without msg",
         []() -> QString {
             // Only msg has this default. The same list without message is refused below, so the
             // two members are not interchangeable.
             return DoubtResponse::fromJson(without(samples::statusMsgList(tk::Json::array()), "msg")).msg;
         },
         "Success"},
        {"a quiz without allow_attempt",
         []() -> QString { return QString::number(QuizTitlesData::fromJson(samples::quizJson()).allowAttempt); }, "-1"},
        {"a chosen option stays off the wire",
         []() -> QString {
             // The option is set on the copy, yet its JSON still has 22 members and equals the
             // sample it was read from. That also shows that reading and writing a question loses
             // nothing.
             const QuizQuestionsData answered = QuizQuestionsData::fromJson(samples::quizQuestionJson()).copyWith("3");
             return answered.chosenOption + u' ' + QString::number(answered.toJson().size()) + u' ' +
                    tk::dartText(answered.toJson() == samples::quizQuestionJson());
         },
         "3 22 true"},
        {"a quiz series page without data",
         []() -> QString {
             // A status of the wrong kind turns into null here instead of failing. Null members
             // are written out, but an absent data is left out of the JSON entirely.
             return tk::dartText(QuizSeriesResponseModel::fromJson(json(R"({"status":"x"})")).toJson());
         },
         "{status: null, msg: null, total: null, message: null}"},
        {"a submission time with a blank", []() -> QString { return submission("2024-03-01 10:15:00"); },
         "2024-03-01T10:15:00"},
        {"a submission time by day first", []() -> QString { return submission("01/03/2024"); }, "none"},
        {"a result without rank, base64 and remarks",
         []() -> QString {
             // The sample must keep at least one answered question, since front() is called on its
             // list. The expected "0||12|" reads as rank 0, no base64, question 12 and no remarks.
             const SubjectiveTestAttemptResult result =
                 SubjectiveTestAttemptResult::fromJson(samples::subjectiveResultJson());
             return QString::number(result.rank) + u'|' + result.base64 + u'|' + result.qna->front().questionId + u'|' +
                    result.qna->front().remarks;
         },
         "0||12|"},
        {"a submission reply's data",
         []() -> QString {
             // The number arrives as text: "57" gives 57, and "abc" gives 0 instead of an error,
             // so a 0 does not prove that the server sent one.
             return QString::number(
                        PostSubjectiveTestResponse::fromJson(json(R"({"status":200,"message":"m","data":"57"})"))
                            .data) +
                    u' ' +
                    QString::number(
                        PostSubjectiveTestResponse::fromJson(json(R"({"status":200,"message":"m","data":"abc"})"))
                            .data);
         },
         "57 0"},
        {"an answer key without a list",
         []() -> QString { return tk::dartText(TestOmrSolutionModel::fromJson(json("{}")).toJson()); }, "{}"},
        {"an asked question with null matches",
         []() -> QString {
             // Null is read as an empty list and written back as one, so the JSON does not return
             // to null.
             return tk::dartText(
                 DoubtnutQuestionData::fromJson(with(samples::doubtnutQuestionJson(), "matched_questions", nullptr))
                     .toJson()["matched_questions"]);
         },
         "[]"},
    };
    // A mismatch is reported with its description and the loop goes on, but an exception thrown by
    // read() ends the test and leaves the remaining cases unrun.
    for (const auto& [what, read, expected] : cases) {
        EXPECT_EQ(read(), expected) << what;
    }
}

// Refusal depends on the member, not just on the kind of mistake: an order's amount of the wrong
// kind reads as 0.0 above, while a handling fee of "abc" throws.
TEST(CommerceRecords, RefuseWhatBreaksTheirRules)
{
    // Where with and without are used, a sample is changed in a single member, so the failure can
    // be traced to that member. A sample that stopped parsing for another reason would make such a
    // case pass for nothing.
    const struct {
        const char* what;
        std::function<void()> parse;
    } cases[] = {
        {"a handling fee that is not a number",
         [] { (void)CreateOrderResponseModel::fromJson(json(R"({"status":200,"priceKickerAmount":"abc"})")); }},
        {"an order without status", [] { (void)CreateOrderResponseModel::fromJson(json(R"({"order_id":"o"})")); }},
        {"a doubt list without message",
         [] { (void)DoubtResponse::fromJson(without(samples::statusMsgList(tk::Json::array()), "message")); }},
        {"a doubt status sent as text",
         [] { (void)DoubtResponse::fromJson(with(samples::statusMsgList(tk::Json::array()), "status", "200")); }},
        {"a doubt with a null image",
         [] {
             (void)DoubtResponse::fromJson(
                 samples::statusMsgList(tk::Json::array({with(samples::doubtJson(), "image", nullptr)})));
         }},
        {"a quiz whose window end does not read",
         [] { (void)QuizTitlesData::fromJson(with(samples::quizJson(), "datetimeend", "soon")); }},
        {"a rank reply with a text message",
         [] {
             (void)QuizRankResponse::fromJson(
                 json(R"({"status":200,"message":"ok","data":{"rank":1,"total":2,"full_scorers":0}})"));
         }},
        {"a result without its submission time",
         [] {
             (void)SubjectiveTestAttemptResult::fromJson(without(samples::subjectiveResultJson(), "attempt_datetime"));
         }},
        {"a result whose rank is text",
         [] { (void)SubjectiveTestAttemptResult::fromJson(with(samples::subjectiveResultJson(), "rank", "1")); }},
    };
    for (const auto& [what, parse] : cases) {
        // An exception of another type, or none, fails the case by name, and the remaining ones
        // still run.
        EXPECT_THROW(parse(), tk::FormatError) << what;
    }
}
