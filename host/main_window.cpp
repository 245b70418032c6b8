/*
 * Builds the window around an engine view, then registers the host's plugins with that same view,
 * which acts as their registry.
 */
#include "host/main_window.h"

#include "host/generated_plugin_registrant.h"
#include "toolkit/engine/engine_view.h"

namespace {

// The frame the window opens with.
constexpr QRect kInitialFrame(335, 390, 800, 600);

} // namespace

MainWindow::MainWindow(const QString& appLibrary, QWidget* parent) : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral("Lindmar"));
    setGeometry(kInitialFrame);

    auto* engineView = new tk::EngineView(appLibrary, this);
    // Taken before the view goes in, then restored after it.
    const QRect frame = geometry();
    setCentralWidget(engineView);
    setGeometry(frame);
    registerGeneratedPlugins(*engineView);
}
