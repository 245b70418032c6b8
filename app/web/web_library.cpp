#include "app/web/web_library.h"

namespace {

const WebLibrary* g_webLibrary = nullptr;

} // namespace

void setLoadedWebLibrary(const WebLibrary* library)
{
    g_webLibrary = library;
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
