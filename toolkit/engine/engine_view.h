#pragma once

#include "toolkit/engine/plugin_registry.h"

#include <QWidget>

#include <memory>

namespace tk {

class Engine;

// The view the host puts in its window. Making it starts the engine; on the
// next turn of the event loop, after the host has registered its plugins, it
// loads the app library named `appLibrary` (see library_loader.h; "App" in
// Lindmar) and calls its entry point, which shows the app's root inside this
// view.
class EngineView final : public QWidget, public PluginRegistry {
    Q_OBJECT

public:
    explicit EngineView(const QString& appLibrary, QWidget* parent = nullptr);
    ~EngineView() override;
    Q_DISABLE_COPY_MOVE(EngineView)

    [[nodiscard]] PluginRegistrar& registrarForPlugin(const QString& pluginKey) override;
    [[nodiscard]] Engine& engine() const { return *m_engine; }

private:
    void startApp();
    void showLoadError(const QString& message);

    const QString m_appLibrary;
    std::unique_ptr<Engine> m_engine;
};

} // namespace tk
