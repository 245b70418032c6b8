/*
 * Hands out one shared web profile, counts the live pages on each profile and puts off deleting a
 * retired one until its count is zero. The count is right only if track() is called for each page
 * made on current().
 */
#include "app/web/app_web_profile.h"

#include <QCoreApplication>
#include <QWebEngineCookieStore>
#include <QWebEnginePage>
#include <QWebEngineProfile>

#include <map>
#include <set>

namespace {

struct AppWebProfiles {
    QWebEngineProfile* current = nullptr;
    // Live pages per profile, retired ones included.
    std::map<QWebEngineProfile*, int> pages;
    std::set<QWebEngineProfile*> retired;
};

AppWebProfiles& appWebProfiles()
{
    static AppWebProfiles profiles;
    return profiles;
}

// A profile goes after its pages, never under one.
void deleteWhenUnused(QWebEngineProfile* profile)
{
    AppWebProfiles& profiles = appWebProfiles();
    // A profile that never had a page gets a zero entry here and is deleted straight away.
    if (profiles.pages[profile] > 0) {
        profiles.retired.insert(profile);
        return;
    }
    profiles.pages.erase(profile);
    profiles.retired.erase(profile);
    profile->deleteLater();
}

} // namespace

QWebEngineProfile* AppWebProfile::current()
{
    AppWebProfiles& profiles = appWebProfiles();
    if (!profiles.current) {
        // No storage name: off the record.
        profiles.current = new QWebEngineProfile(QCoreApplication::instance());
    }
    return profiles.current;
}

void AppWebProfile::track(QWebEnginePage* page)
{
    QWebEngineProfile* profile = page->profile();
    ++appWebProfiles().pages[profile];
    // Captures only the profile, as the page is already being destroyed when this runs. With two
    // pages open at retirement, the first to go leaves 1 and the second leaves 0, which deletes
    // the profile.
    QObject::connect(page, &QObject::destroyed, profile, [profile] {
        AppWebProfiles& profiles = appWebProfiles();
        --profiles.pages[profile];
        if (profiles.retired.contains(profile))
            deleteWhenUnused(profile);
    });
}

void AppWebProfile::retire()
{
    AppWebProfiles& profiles = appWebProfiles();
    // Cleared first, so the next current() makes a new profile even while old pages hold this one.
    QWebEngineProfile* profile = std::exchange(profiles.current, nullptr);
    if (!profile)
        return;
    profile->cookieStore()->deleteAllCookies();
    profile->clearHttpCache();
    profile->clearAllVisitedLinks();
    deleteWhenUnused(profile);
}
