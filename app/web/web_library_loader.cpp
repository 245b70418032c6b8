#include "app/web/web_library.h"

#include "app/web/web_sandbox.h"

#include "toolkit/engine/library_loader.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QOpenGLContext>
#include <QStringList>

#include <stdexcept>

QT_BEGIN_NAMESPACE
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);
Q_GUI_EXPORT QOpenGLContext* qt_gl_global_share_context();
QT_END_NAMESPACE

namespace {

// Qt WebEngine draws on its own threads in OpenGL contexts shared with the
// application's, through the global share context. Qt Gui makes that context
// at start when Qt::AA_ShareOpenGLContexts is set, which costs the first
// frame the loading of the OpenGL driver; made here, it is paid by the first
// web view instead. It must exist before Qt WebEngine is loaded, which checks
// for it then.
void shareOpenGLContextsForWebEngine()
{
    if (qt_gl_global_share_context())
        return;
    auto* context = new QOpenGLContext(QCoreApplication::instance());
    (void)context->create();
    qt_gl_set_global_share_context(context);
}

const WebLibrary* loadWebLibrary()
{
    if (const std::optional<QString> refusal = webSandboxRefusal(WebSandboxSetup::current()))
        throw std::runtime_error(refusal->toStdString());
    shareOpenGLContextsForWebEngine();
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

} // namespace

const WebLibrary& webLibrary()
{
    // A failed load is tried again on the next call: the file may be back.
    static const WebLibrary* loaded = nullptr;
    if (!loaded) {
        loaded = loadWebLibrary();
        setLoadedWebLibrary(loaded);
    }
    return *loaded;
}
