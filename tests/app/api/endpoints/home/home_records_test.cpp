#include "tests/app/api/endpoints/home/home_samples.h"

#include "app/api/endpoint.h"
#include "app/models/community/testimonial_data.h"
#include "app/models/courses/free_course_live_upcoming_data.h"
#include "app/models/courses/free_course_recorded_data.h"
#include "app/models/courses/free_course_subject_data.h"
#include "app/models/courses/free_course_topic_data.h"
#include "app/models/courses/free_courses_exam_data.h"
#include "app/models/courses/video_timetable_response.h"
#include "app/models/home/featured_class_data.h"
#include "app/models/home/quick_links_response.h"
#include "app/models/home/search_response_model.h"
#include "app/models/home/slider_response.h"
#include "app/models/library/audio_response.h"
#include "app/models/library/blog_data.h"
#include "app/models/library/ca_bytes_data.h"
#include "app/models/library/ca_daily_monthly_data.h"
#include "app/models/library/ca_videos_data.h"
#include "app/models/library/dynamic_notes_data_model.h"
#include "app/models/library/feed_data.h"
#include "app/models/library/job_data.h"
#include "app/models/library/notes2_pdfdata.h"
#include "app/models/library/search_product_model.h"
#include "app/models/library/store_data.h"
#include "app/models/library/study_material_data.h"
#include "app/models/library/verify_pin_code_response.h"
#include "app/models/live/course_live_data.h"
#include "app/models/record_fields.h"
#include "tests/app/models/format_error_path.h"
#include "tests/support/qt_printers.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <optional>
#include <string>

namespace {

using samples::with;
using samples::without;

template<typename Record>
tk::Json roundTrip(const tk::Json& json)
{
    return Record::fromJson(json).toJson();
}

tk::Json sliderReply(tk::Json item)
{
    return samples::envelope({"message", "status", "data", "total"}, tk::Json::array({std::move(item)}));
}

} // namespace

TEST(HomeRecords, WriteBackWhatTheyRead)
{
    const struct {
        const char* record;
        tk::Json json;
        tk::Json (*roundTrip)(const tk::Json&);
    } cases[] = {
        {"SliderResponse", sliderReply(samples::sliderJson()), roundTrip<SliderResponse>},
        {"QuickLinksResponse",
         samples::envelope({"status", "msg", "data", "message"}, tk::Json::array({samples::quickLinkJson()})),
         roundTrip<QuickLinksResponse>},
        {"TestimonialData", samples::testimonialJson(), roundTrip<TestimonialData>},
        {"FeaturedClassData", samples::featuredClassJson(), roundTrip<FeaturedClassData>},
        {"Notes2Pdfdata", samples::notes2PdfJson(), roundTrip<Notes2Pdfdata>},
        {"DynamicNotesDataModel", samples::dynamicNotesJson(), roundTrip<DynamicNotesDataModel>},
        {"StudyMaterialData", samples::studyMaterialJson(), roundTrip<StudyMaterialData>},
        {"StoreData", samples::productJson(), roundTrip<StoreData>},
        {"JobData", samples::jobJson(), roundTrip<JobData>},
        {"AudioResponse",
         samples::envelope({"status", "msg", "data", "message", "total"}, tk::Json::array({samples::audioJson()})),
         roundTrip<AudioResponse>},
        {"FeedData", samples::feedJson(), roundTrip<FeedData>},
        {"BlogData", samples::blogJson(), roundTrip<BlogData>},
        {"CaBytesData", samples::caBytesJson(), roundTrip<CaBytesData>},
        {"CaVideosData", samples::caVideoJson(), roundTrip<CaVideosData>},
        {"CaDailyMonthlyData", samples::caDailyMonthlyJson(), roundTrip<CaDailyMonthlyData>},
        {"VerifyPinCodeResponse", samples::json(R"({"status":200,"message":"ok","data":"Delhi"})"),
         roundTrip<VerifyPinCodeResponse>},
        {"FreeCoursesExamData", samples::freeExamJson(), roundTrip<FreeCoursesExamData>},
        {"FreeCourseSubjectData", samples::freeSubjectJson(), roundTrip<FreeCourseSubjectData>},
        {"FreeCourseTopicData", samples::freeTopicJson(), roundTrip<FreeCourseTopicData>},
    };
    for (const auto& [record, json, read] : cases) {
        SCOPED_TRACE(record);
        EXPECT_EQ(read(json), json);
    }
    const CourseLiveData live = CourseLiveData::fromJson(samples::liveClassJson());
    EXPECT_EQ(CourseLiveData::fromJson(live.toJson()), live);
    EXPECT_EQ(live.livestreamLinks.size(), 1);
}

namespace {

// A table naming a key twice is no table to take members by.
struct ReadTwice {
    tk::Json first;
    tk::Json second;
};
constexpr auto kReadTwice =
    std::to_array<RecordField<ReadTwice>>({asReceived<&ReadTwice::first>("id"), asReceived<&ReadTwice::second>("id")});
static_assert(!hasUniqueKeys(kReadTwice));

} // namespace

// A reply handed over to its records reads as one read from a copy, moving
// what the records keep out of it, and fails the same way.
TEST(HomeRecords, ATimetableTakenFromItsReplyReadsAsOneReadFromACopy)
{
    const tk::Json reply = samples::envelope({"status", "msg", "data", "message"},
                                             tk::Json::array({samples::liveClassJson(), samples::liveClassJson()}));
    tk::Json handedOver = reply;
    const VideoTimetableResponse taken = endpoint_result::modelTakenFromBody<VideoTimetableResponse>(handedOver);
    EXPECT_EQ(taken, endpoint_result::modelFromBody<VideoTimetableResponse>(reply));
    ASSERT_EQ(taken.data.size(), 2);
    EXPECT_EQ(taken.data[1].toJson(), CourseLiveData::fromJson(samples::liveClassJson()).toJson());
    EXPECT_TRUE(handedOver["data"][0]["Title"].is_null());

    tk::Json bad = reply;
    bad["data"][1]["low_latency_enabled"] = "1";
    tk::Json badHandedOver = bad;
    const std::optional<std::string> path = ts::formatErrorPath([&] { (void)VideoTimetableResponse::fromJson(bad); });
    EXPECT_EQ(path, "data[1].low_latency_enabled");
    EXPECT_EQ(
        ts::formatErrorPath([&] { (void)endpoint_result::modelTakenFromBody<VideoTimetableResponse>(badHandedOver); }),
        path);
}

TEST(HomeRecords, FailOnAMissingOrMistypedRequiredMember)
{
    const tk::Json recorded = with(samples::freeClassJson("x"), "ypdf_link2", "");
    const struct {
        const char* record;
        std::function<void()> parse;
        std::string path;
    } cases[] = {
        {"SliderResponse without total",
         [] { (void)SliderResponse::fromJson(without(sliderReply(samples::sliderJson()), "total")); }, "total"},
        {"SliderData with a numeric id",
         [] { (void)SliderResponse::fromJson(sliderReply(with(samples::sliderJson(), "id", 1))); }, "data[0].id"},
        {"QuickLinksResponse with msg alone",
         [] {
             (void)QuickLinksResponse::fromJson(samples::envelope({"status", "msg", "data"}, tk::Json::array()));
         },
         "message"},
        {"QuickLinkData with a bad date",
         [] { (void)QuickLinkData::fromJson(with(samples::quickLinkJson(), "datetime", "soon")); }, "datetime"},
        {"AudioResponse without msg",
         [] {
             (void)AudioResponse::fromJson(samples::envelope({"status", "data", "message", "total"}, {}));
         },
         "msg"},
        {"DynamicNotesDataModel without save_flag",
         [] { (void)DynamicNotesDataModel::fromJson(without(samples::dynamicNotesJson(), "save_flag")); }, "save_flag"},
        {"FeedData without video_url", [] { (void)FeedData::fromJson(without(samples::feedJson(), "video_url")); },
         "video_url"},
        {"JobData without title_hi", [] { (void)JobData::fromJson(without(samples::jobJson(), "title_hi")); },
         "title_hi"},
        {"StoreData with a bad date", [] { (void)StoreData::fromJson(with(samples::productJson(), "datetime", "")); },
         "datetime"},
        {"Notes2Pdfdata with a numeric id",
         [] { (void)Notes2Pdfdata::fromJson(with(samples::notes2PdfJson(), "id", 61)); }, "id"},
        {"CourseLiveData without encrypted_links",
         [] { (void)CourseLiveData::fromJson(with(samples::liveClassJson(), "encrypted_links", nullptr)); },
         "encrypted_links"},
        {"CourseLiveData with a text switch",
         [] { (void)CourseLiveData::fromJson(with(samples::liveClassJson(), "low_latency_enabled", "1")); },
         "low_latency_enabled"},
        {"FreeCoursesExamData with a text count",
         [] { (void)FreeCoursesExamData::fromJson(with(samples::freeExamJson(), "totalvideos", "12")); },
         "totalvideos"},
        {"FreeCourseRecordedData without ypdf_link2",
         [] { (void)FreeCourseRecordedData::fromJson(samples::freeClassJson("x")); }, "ypdf_link2"},
        {"FreeCourseLiveUpcomingData with a text strtotime",
         [] { (void)FreeCourseLiveUpcomingData::fromJson(with(samples::freeClassJson("x"), "strtotime", "9")); },
         "strtotime"},
        {"SearchResponseModel with a product that is no object",
         [] {
             (void)SearchResponseModel::fromJson({{"products", tk::Json::array({1})}});
         },
         "products[0]"},
    };
    for (const auto& [record, parse, path] : cases) {
        SCOPED_TRACE(record);
        EXPECT_EQ(ts::formatErrorPath([&] {
                      parse();
                      return 0;
                  }),
                  path);
    }
    EXPECT_EQ(FreeCourseRecordedData::fromJson(recorded).toJson().size(), 17);
}

TEST(HomeRecords, FillTheDefaultsTheirRulesGive)
{
    EXPECT_EQ(Notes2Pdfdata::fromJson(with(samples::notes2PdfJson(), "purchased_status", 1)).purchasedStatus, "1");
    EXPECT_EQ(Notes2Pdfdata::fromJson(tk::Json::object()).purchasedStatus, "null");
    EXPECT_EQ(TestimonialData::fromJson(with(samples::testimonialJson(), "name", nullptr)).name, "");
    EXPECT_EQ(FeedData::fromJson(without(samples::feedJson(), "description")).description, "");

    const SearchProductModel product = SearchProductModel::fromJson(samples::searchProductJson());
    EXPECT_EQ(product.avgRating, 0);
    EXPECT_EQ(product.enableRichSnippets, "0");
    EXPECT_EQ(product.metaTitle, "");
    EXPECT_EQ(product.isPaid, "null");
    EXPECT_EQ(product.featuredDiscounts, tk::Json::array());
    EXPECT_EQ(product.toJson().size(), 40);

    tk::Json coupon = samples::json(R"({"expiry_date":"2030-01-31 23:59:59"})");
    tk::Json productJson = with(samples::productJson(), "mrp", 500);
    productJson["featured_discounts"] = tk::Json::array({coupon, {{"expiry_date", "never"}}});
    const StoreData store = StoreData::fromJson(productJson);
    EXPECT_EQ(store.mrp, "500");
    ASSERT_TRUE(store.featuredDiscounts.has_value());
    EXPECT_EQ(store.featuredDiscounts->size(), 1);
    EXPECT_FALSE(StoreData::fromJson(without(samples::productJson(), "mrp")).mrp.has_value());

    const FreeCourseLiveUpcomingData live = FreeCourseLiveUpcomingData::fromJson(samples::freeClassJson("x"));
    EXPECT_FALSE(live.strtotime.has_value());
    EXPECT_TRUE(live.toJson().at("strtotime").is_null());
}
