#include "app/ui/class_cards/class_card_screens.h"

#include "app/config/screen_factories.h"
#include "app/models/home/featured_class_data.h"
#include "app/ui/class_cards/caddowmere_live_upcoming_card.h"
#include "app/ui/class_cards/course_recorded_pdf_card.h"
#include "app/ui/class_cards/course_recorded_video_card.h"
#include "app/ui/class_cards/live_tag.h"
#include "app/ui/class_cards/live_upcoming_card.h"
#include "app/ui/class_cards/live_upcoming_card_new.h"
#include "app/ui/class_cards/orlenby_live_upcoming_card.h"
#include "app/ui/class_cards/orlenby_youtube_card.h"
#include "app/ui/class_cards/youtube_card.h"

#include <QVariant>

namespace {

template<typename Card>
void addLiveCard(ScreenFactories& factories, ScreenId id)
{
    // (class record, live now)
    factories.add(id, [](const ScreenRequest& spec) {
        return new Card(spec.arguments.value(0).value<CourseLiveData>(), spec.arguments.value(1).toBool());
    });
}

template<typename Card>
void addYoutubeCard(ScreenFactories& factories, ScreenId id)
{
    // (featured class)
    factories.add(
        id, [](const ScreenRequest& spec) { return new Card(spec.arguments.value(0).value<FeaturedClassData>()); });
}

} // namespace

void addClassCardScreens(ScreenFactories& factories)
{
    addLiveCard<LiveUpcomingCard>(factories, ScreenId::LiveUpcomingCard);
    addLiveCard<LiveUpcomingCardNew>(factories, ScreenId::LiveUpcomingCardNew);
    addLiveCard<CaddowmereLiveUpcomingCard>(factories, ScreenId::CaddowmereLiveUpcomingCard);
    addLiveCard<OrlenbyLiveUpcomingCard>(factories, ScreenId::OrlenbyLiveUpcomingCard);
    addYoutubeCard<YoutubeCard>(factories, ScreenId::YoutubeCard);
    addYoutubeCard<OrlenbyYoutubeCard>(factories, ScreenId::OrlenbyYoutubeCard);
    // (item, purchased, free, folder course, course)
    factories.add(ScreenId::CourseRecordedVideoCard, [](const ScreenRequest& spec) {
        const QVariantList& a = spec.arguments;
        return new CourseRecordedVideoCard({.item = a.value(0).value<CourseRecordData>(),
                                            .course = a.value(4).value<AllCourseData>(),
                                            .isPurchased = a.value(1).toBool(),
                                            .isFree = a.value(2).toBool(),
                                            .isFolderCourse = a.value(3).toBool()});
    });
    // (item, free, purchased, course or none)
    factories.add(ScreenId::CourseRecordedPDFCard, [](const ScreenRequest& spec) {
        const QVariantList& a = spec.arguments;
        const QVariant course = a.value(3);
        return new CourseRecordedPDFCard(
            {.item = a.value(0).value<CourseRecordData>(),
             .isFree = a.value(1).toBool(),
             .isPurchased = a.value(2).toBool(),
             .course = course.isValid() ? std::optional(course.value<AllCourseData>()) : std::nullopt});
    });
    factories.add(ScreenId::LiveTag, [](const ScreenRequest&) { return new LiveTag; });
}
