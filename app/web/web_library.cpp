#include "app/web/web_library.h"

#include "app/storage/account_traces.h"

namespace {

const WebLibrary* g_webLibrary = nullptr;

} // namespace

void setLoadedWebLibrary(const WebLibrary* library)
{
    g_webLibrary = library;
    // Pages can exist from now on; every sign-out forgets what they kept.
    if (library)
        AccountTraces::add(QStringLiteral("web pages"), &clearWebProfileData);
}

bool isWebLibraryLoaded()
{
    return g_webLibrary != nullptr;
}

void clearWebProfileData()
{
    if (g_webLibrary)
        g_webLibrary->clearProfileData();
}
