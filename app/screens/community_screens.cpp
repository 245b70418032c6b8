#include "app/screens/community_screens.h"

#include "app/config/screen_factories.h"
#include "app/screens/help/help_and_feedback.h"
#include "app/screens/instant_doubts/instant_doubts.h"
#include "app/screens/social_links/social_media_widget.h"
#include "app/screens/testimonials/testimonials.h"
#include "app/screens/testimonials/write_testimonial.h"

void addCommunityScreens(ScreenFactories& factories)
{
    // (on the dashboard: the dashboard passes true, the drawer nothing)
    factories.add(ScreenId::SocialMediaWidget,
                  [](const ScreenRequest& spec) { return new SocialMediaWidget(spec.arguments.value(0).toBool()); });
    factories.add(ScreenId::HelpAndFeedback, [](const ScreenRequest&) { return new HelpAndFeedback; });
    factories.add(ScreenId::Testimonials, [](const ScreenRequest&) { return new Testimonials; });
    factories.add(ScreenId::WriteTestimonial, [](const ScreenRequest&) { return new WriteTestimonial; });
    // (the tile's title; its switch asks for the app bar, which the page always has)
    factories.add(ScreenId::InstantDoubts,
                  [](const ScreenRequest& spec) { return new InstantDoubts(spec.arguments.value(0).toString()); });
}
