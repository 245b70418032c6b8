#include "app/web/app_web_profile.h"
#include "app/web/challenge_view.h"
#include "app/web/checkout_view.h"
#include "app/web/fragment_view.h"
#include "app/web/fragment_view_pool.h"
#include "app/web/my_web_page.h"
#include "app/web/player_view.h"
#include "app/web/web_library.h"
#include "app/web/webinar_view.h"

namespace {

// The pooled fragment views hold pages of the profile being retired.
void retireWebProfile()
{
    FragmentViewPool::clear();
    AppWebProfile::retire();
}

} // namespace

// The one symbol the app looks up in the web library.
extern "C" Q_DECL_EXPORT const WebLibrary* lindmar_web_library()
{
    static_assert(std::is_same_v<decltype(&lindmar_web_library), WebLibraryEntry>);
    static const WebLibrary table{
        .version = kWebLibraryVersion,
        .makePageView = &makeMyWebPageView,
        .makeChallengeView = &makeChallengeView,
        .clearProfileData = &retireWebProfile,
        .makeFragmentView = &makeFragmentView,
        .makePlayerView = &makePlayerView,
        .makeEmbeddedPlayerView = &makeEmbeddedPlayerView,
        .runScript = &runPlayerScript,
        .releaseAfterScript = &releasePlayerViewAfterScript,
        .makeCheckoutView = &makeCheckoutView,
        .makeWebinarView = &makeWebinarView,
    };
    return &table;
}
