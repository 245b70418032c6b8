#include "toolkit/engine/engine_view.h"

#include "toolkit/async/uncaught_error.h"
#include "toolkit/engine/app_entry.h"
#include "toolkit/engine/engine.h"

#include <QCoreApplication>
#include <QDir>
#include <QVBoxLayout>

namespace tk {
namespace {

// Where the App library may sit: beside the executable in a build tree, or in
// the library folder of an installed tree.
QStringList appLibraryCandidates()
{
    const QString binDir = QCoreApplication::applicationDirPath();
    return {QDir(binDir).filePath(QStringLiteral("App")), QDir(binDir).filePath(QStringLiteral("../lib/App"))};
}

} // namespace

EngineView::EngineView(QWidget* parent) : QWidget(parent), m_engine(std::make_unique<Engine>())
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_engine->setSurface(this);
    QMetaObject::invokeMethod(
        this, [this] { guarded([this] { startApp(); }); }, Qt::QueuedConnection);
}

EngineView::~EngineView() = default;

PluginRegistrar& EngineView::registrarForPlugin(const QString& pluginKey)
{
    return m_engine->registrarForPlugin(pluginKey);
}

void EngineView::startApp()
{
    QStringList errors;
    for (const QString& candidate : appLibraryCandidates()) {
        m_appLibrary.setFileName(candidate);
        if (m_appLibrary.load())
            break;
        errors << m_appLibrary.errorString();
    }
    if (!m_appLibrary.isLoaded()) {
        showLoadError(QStringLiteral("The App library could not be loaded:\n") + errors.join(QLatin1Char('\n')));
        return;
    }
    const auto entry = reinterpret_cast<AppEntry>(m_appLibrary.resolve(kAppEntrySymbol));
    if (!entry) {
        showLoadError(QStringLiteral("The App library has no entry point: ") + m_appLibrary.errorString());
        return;
    }
    m_engine->runEntry(entry);
}

void EngineView::showLoadError(const QString& message)
{
    qWarning("%s", qUtf8Printable(message));
    m_engine->showStartError(message);
}

} // namespace tk
