#include "app/web/challenge_view.h"
#include "app/web/my_web_page.h"
#include "app/web/web_library.h"

#include <QWebEngineCookieStore>
#include <QWebEngineProfile>

namespace {

// Every page of the app is on the default profile, which keeps its data in
// memory only.
void clearDefaultProfileData()
{
    QWebEngineProfile* profile = QWebEngineProfile::defaultProfile();
    profile->cookieStore()->deleteAllCookies();
    profile->clearHttpCache();
    profile->clearAllVisitedLinks();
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
        .clearProfileData = &clearDefaultProfileData,
    };
    return &table;
}
