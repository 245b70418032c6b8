#pragma once

#include "toolkit/engine/app_entry.h"
#include "toolkit/engine/plugin_registry.h"

#include <QHash>
#include <QPointer>

#include <memory>

class QWidget;

namespace tk {

class BinaryMessenger;
class PlatformViewRegistry;

// The engine App runs in: the messenger, the platform views, the plugin
// registrars and the surface App's root widget is shown on. One per process,
// made by the host's engine view; App reaches it through `Engine::current()`.
class Engine final : public PluginRegistry {
public:
    Engine();
    ~Engine() override;
    Q_DISABLE_COPY_MOVE(Engine)

    [[nodiscard]] static Engine* current();

    [[nodiscard]] BinaryMessenger& messenger() const;
    [[nodiscard]] PlatformViewRegistry& platformViews() const { return *m_views; }
    [[nodiscard]] PluginRegistrar& registrarForPlugin(const QString& pluginKey) override;

    // The widget App's root is placed in (set by the engine view).
    void setSurface(QWidget* surface);
    // Shows `root` on the surface, replacing what was shown; the surface owns it.
    void runApp(QWidget* root);
    [[nodiscard]] QWidget* rootWidget() const { return m_root; }

    // Calls App's entry point with this engine. An exception escaping it goes
    // to the uncaught-error handler, and the surface shows the error view the
    // app installed for it (the error's text before it installed one) in
    // place of whatever the entry left there.
    void runEntry(AppEntry entry);
    // Shows `message` alone on the surface: the start failed before App could
    // show anything.
    void showStartError(const QString& message);

private:
    std::unique_ptr<PlatformViewRegistry> m_views;
    QHash<QString, std::shared_ptr<PluginRegistrar>> m_registrars;
    QPointer<QWidget> m_surface;
    QPointer<QWidget> m_root;
};

} // namespace tk
