/*
 * Keeps the pointer to the loaded web library's function table, through which profile data is
 * cleared, and supplies the KaTeX paths from the build settings.
 */
#include "app/web/web_library.h"

#include "app/storage/account_traces.h"
#include "config/build_settings.h"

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
    // Before the library is loaded the pointer is null and the call does nothing.
    if (g_webLibrary)
        g_webLibrary->clearProfileData();
}

KatexFiles KatexFiles::bundled()
{
    return {
        .stylesheet = QString::fromUtf8(settings::kKatexStylesheet),
        .script = QString::fromUtf8(settings::kKatexScript),
        .autoRender = QString::fromUtf8(settings::kKatexAutoRender),
    };
}
