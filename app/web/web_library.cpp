#include "app/web/web_library.h"

#include "toolkit/engine/library_loader.h"

#include <QLibrary>
#include <QStringList>

#include <stdexcept>

namespace {

const WebLibrary* loadWebLibrary()
{
    QStringList errors;
    QLibrary* const library = tk::loadAppLibrary(QStringLiteral("AppWeb"), errors);
    const auto entry = library ? reinterpret_cast<WebLibraryEntry>(library->resolve(kWebLibraryEntrySymbol)) : nullptr;
    const WebLibrary* table = entry ? entry() : nullptr;
    if (table && table->version == kWebLibraryVersion)
        return table;
    if (library)
        errors << library->fileName() + QStringLiteral(": not a web library of this build");
    throw std::runtime_error("The web views could not be loaded:\n" + errors.join(QLatin1Char('\n')).toStdString());
}

const WebLibrary* g_webLibrary = nullptr;

} // namespace

const WebLibrary& webLibrary()
{
    // A failed load is tried again on the next call: the file may be back.
    if (!g_webLibrary)
        g_webLibrary = loadWebLibrary();
    return *g_webLibrary;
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
