// How much the purchase records add to decoding a course list reply: the
// get/courselist answer of 500 courses (the demo platform's courses under new
// ids), each with two validity plans, two subscription plans, three
// instalments and two upsell items of all 96 keys, parsed into
// AllCourseResponse, against tk::parseJson of the same bytes alone. Both
// sides run in turn, each taking its best round. The last lines are the
// ratio of the two and its target.

#include "app/models/courses/all_course_response.h"
#include "app/models/payments/upsell_item.h"
#include "bench/best_of.h"
#include "bench/platform_fixture.h"
#include "bench/ratio_report.h"
#include "toolkit/engine/application_setup.h"
#include "toolkit/json/json.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <string>

namespace {

constexpr int kPurchaseCourses = 500;
constexpr int kPurchaseRounds = 7;

tk::Json demoCourses()
{
    return platformFixture(QStringLiteral("api/get/courselist.json")).at("data");
}

tk::Json pricingPlan(int id, int price, int months)
{
    return {{"id", std::to_string(id)},         {"price", std::to_string(price)}, {"validity", std::to_string(months)},
            {"mrp", std::to_string(price * 2)}, {"validity_type", "month"},       {"price_without_gst", "-1"}};
}

tk::Json subscriptionPlan(int id, int price)
{
    return {{"id", std::to_string(id)},         {"name", "Monthly access"},
            {"mrp", std::to_string(price * 2)}, {"rzp_plan_id", "plan_" + std::to_string(id)},
            {"price", std::to_string(price)},   {"validity", "1"},
            {"validity_type", "month"},         {"price_without_gst", std::to_string(price * 100 / 118)}};
}

tk::Json installment(int number, double price)
{
    return {{"ins_no", number},
            {"ins_price", price},
            {"ins_validity", 3},
            {"ins_canselect", number == 1 ? 1 : 0},
            {"ins_ispaid", 0},
            {"ins_duedate", "2027-0" + std::to_string(number) + "-15"},
            {"ins_expirydate", "2027-0" + std::to_string(number + 3) + "-15"},
            {"currency", "INR"}};
}

// Another course as an add-on, with every one of an upsell item's keys.
tk::Json upsellItem(const tk::Json& course, int upsellId)
{
    tk::Json item = UpsellItem::fromJson(course).toJson();
    item["upsell_id"] = std::to_string(upsellId);
    return item;
}

QByteArray purchaseCourseListReply()
{
    const tk::Json courses = demoCourses();
    tk::Json list = tk::Json::array();
    for (int i = 0; i < kPurchaseCourses; ++i) {
        tk::Json course = courses.at(std::size_t(i) % courses.size());
        const int id = 20000 + i;
        course["id"] = std::to_string(id);
        course["course_slug"] = "course-" + std::to_string(id);
        course["pricing_plans"] = tk::Json::array({pricingPlan(id * 10, 2999, 6), pricingPlan(id * 10 + 1, 4999, 12)});
        course["subscription_plans"] =
            tk::Json::array({subscriptionPlan(id * 10, 499), subscriptionPlan(id * 10 + 1, 1299)});
        course["installmentplan"] =
            tk::Json::array({installment(1, 1500.0), installment(2, 1500.0), installment(3, 1999.5)});
        course["upsell_items"] =
            tk::Json::array({upsellItem(courses.at(std::size_t(i + 1) % courses.size()), id * 10),
                             upsellItem(courses.at(std::size_t(i + 2) % courses.size()), id * 10 + 1)});
        list.push_back(std::move(course));
    }
    tk::Json reply = tk::Json::object();
    reply["message"] = "Courses fetched successfully";
    reply["status"] = 200;
    reply["data"] = std::move(list);
    return tk::dumpJson(reply);
}

template<typename Work>
qint64 timedPurchaseRound(Work& work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return timer.nsecsElapsed();
}

} // namespace

int main(int argc, char* argv[])
{
    tk::prepareApplication();
    const QCoreApplication application(argc, argv);
    const QByteArray reply = purchaseCourseListReply();

    qsizetype parsed = 0;
    std::size_t decoded = 0;
    auto records = [&reply, &parsed] { parsed = AllCourseResponse::fromJson(tk::parseJson(reply)).data.size(); };
    auto decodeOnly = [&reply, &decoded] { decoded = tk::parseJson(reply).at("data").size(); };
    const auto [recordsTime, decodeTime] = bestOfInTurn(
        kPurchaseRounds, [&records] { return timedPurchaseRound(records); },
        [&decodeOnly] { return timedPurchaseRound(decodeOnly); });
    if (parsed != kPurchaseCourses || decoded != std::size_t(kPurchaseCourses))
        qFatal("the reply did not hold %d courses", kPurchaseCourses);

    std::printf("reply: %lld bytes, %d courses\n", static_cast<long long>(reply.size()), kPurchaseCourses);
    std::printf("records: %.1f ms\n", double(recordsTime) / 1e6);
    std::printf("decode only: %.1f ms\n", double(decodeTime) / 1e6);
    printRatio(Ratio::of(recordsTime, decodeTime), 3);
    return 0;
}
