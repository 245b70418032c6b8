// What the testimonial records add to decoding the approved testimonials
// reply: get/approved_testimonials with 2,000 testimonials (the demo
// platform's two in turn, with names, pictures and longer reviews of their
// own), parsed into TestimonialResponse, against tk::parseJson of the same
// bytes alone. Both sides run in turn, each taking its best round. The last
// lines are the ratio of the two and its target.

#include "app/models/community/testimonial_response.h"
#include "bench/best_of.h"
#include "bench/platform_fixture.h"
#include "bench/ratio_report.h"
#include "toolkit/engine/application_setup.h"
#include "toolkit/json/json.h"

#include <QByteArray>
#include <QCoreApplication>

#include <cstdio>
#include <string>

namespace {

constexpr int kTestimonials = 2000;
constexpr int kTestimonialRounds = 9;

QByteArray approvedTestimonialsReply()
{
    const tk::Json demo = platformFixture(QStringLiteral("api/get/approved_testimonials.json")).at("data");
    tk::Json list = tk::Json::array();
    for (int i = 0; i < kTestimonials; ++i) {
        tk::Json testimonial = demo.at(std::size_t(i) % demo.size());
        const std::string number = std::to_string(i);
        testimonial["testimonial"] = testimonial.at("testimonial").get<std::string>() + " Student " + number +
                                     " cleared the exam with the mock tests and the notes.";
        testimonial["name"] = "Student " + number;
        testimonial["image"] = i % 2 == 0 ? "" : "https://media.example.com/students/" + number + ".png";
        list.push_back(std::move(testimonial));
    }
    tk::Json reply = tk::Json::object();
    reply["status"] = 200;
    reply["total"] = kTestimonials;
    reply["data"] = std::move(list);
    reply["message"] = "Testimonials fetched successfully";
    return tk::dumpJson(reply);
}

} // namespace

int main(int argc, char* argv[])
{
    tk::prepareApplication();
    const QCoreApplication application(argc, argv);
    const QByteArray reply = approvedTestimonialsReply();

    qsizetype parsed = 0;
    std::size_t decoded = 0;
    auto records = [&reply, &parsed] { parsed = TestimonialResponse::fromJson(tk::parseJson(reply)).data.size(); };
    auto decodeOnly = [&reply, &decoded] { decoded = tk::parseJson(reply).at("data").size(); };
    const auto [recordsTime, decodeTime] = warmedBestOfInTurn(
        kTestimonialRounds, [&records] { return bestOf(1, records); }, [&decodeOnly] { return bestOf(1, decodeOnly); });
    if (parsed != kTestimonials || decoded != std::size_t(kTestimonials))
        qFatal("the reply did not hold %d testimonials", kTestimonials);

    std::printf("reply: %lld bytes, %d testimonials\n", static_cast<long long>(reply.size()), kTestimonials);
    std::printf("records: %.2f ms\n", double(recordsTime) / 1e6);
    std::printf("decode only: %.2f ms\n", double(decodeTime) / 1e6);
    printRatio(Ratio::of(double(recordsTime), double(decodeTime)), 3);
    return 0;
}
