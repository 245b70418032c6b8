#pragma once

class QWebEnginePage;
class QWebEngineProfile;

// The profile of the app's web pages. It is off the record, so cookies and
// site storage never reach the disk, but they outlive a page: a page opened
// after a sign-out would still be signed in to the sites the previous user
// visited. So every sign-out retires the profile (the web library's
// clearProfileData): its cookies, cache and visited links go at once, the
// profile with its site storage as soon as its last page has gone, and pages
// made afterwards get a fresh one. UI thread only.
class AppWebProfile final {
public:
    AppWebProfile() = delete;

    // The profile to make a page on.
    [[nodiscard]] static QWebEngineProfile* current();
    // Keeps `page`'s profile alive until `page` goes; every page made on
    // current() must be tracked.
    static void track(QWebEnginePage* page);
    // What a sign-out does; nothing before the first page.
    static void retire();
};
