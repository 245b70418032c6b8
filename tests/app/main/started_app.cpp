/*
 * Performs the app's whole start inside the initialiser of a function-local static, so it runs
 * once however often tests ask for the surface. startedRoot() goes through startedSurface() first,
 * so either may be called first.
 */
#include "tests/app/main/started_app.h"

#include "app/config/lindmar_flavor_config.h"
#include "app/main/main_common.h"
#include "platform/firebase/crashlytics/firebase_crashlytics.h"
#include "toolkit/engine/engine.h"

#include <QDir>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <QWidget>

namespace fixture {

QWidget& startedSurface()
{
    static QWidget* surface = [] {
        // Test mode comes before the directory lookup, so that standard paths already resolve to
        // test locations when the old reports are removed.
        QStandardPaths::setTestModeEnabled(true);
        QDir(firebase::FirebaseCrashlytics::defaultDirectory(QStringLiteral("lindmar"))).removeRecursively();
        // Set before the config is built and mainCommon() runs.
        qputenv("LINDMAR_API_ROOT", "http://127.0.0.1:9/api/");
        qputenv("LINDMAR_DATABASE_ROOT", "http://127.0.0.1:9/db/");
        (void)buildLindmarFlavorConfig([](QList<NavDrawerItem> items) { return items; }, CourseTabOrdering{});

        // Both live as long as the process, as the engine's do.
        auto* engine = new tk::Engine;
        auto* window = new QWidget;
        new QVBoxLayout(window);
        window->resize(800, 600);
        window->show();
        engine->setSurface(window);
        mainCommon();
        return window;
    }();
    return *surface;
}

QWidget& startedRoot()
{
    (void)startedSurface();
    return *tk::Engine::current()->rootWidget();
}

} // namespace fixture
