#pragma once

#include <QString>

#include <memory>

namespace tk {

class BinaryMessenger;
class PlatformViewFactory;
class PlatformViewRegistry;

// What one plugin gets to register itself: the messenger for its channels and
// the place to register its platform-view factories.
class PluginRegistrar final {
public:
    PluginRegistrar(QString pluginKey, BinaryMessenger& messenger, PlatformViewRegistry& views);
    Q_DISABLE_COPY_MOVE(PluginRegistrar)

    [[nodiscard]] const QString& pluginKey() const { return m_pluginKey; }
    [[nodiscard]] BinaryMessenger& messenger() const { return m_messenger; }
    void registerViewFactory(const QString& viewType, std::unique_ptr<PlatformViewFactory> factory);

private:
    QString m_pluginKey;
    BinaryMessenger& m_messenger;
    PlatformViewRegistry& m_views;
};

// Hands out one registrar per plugin key; asking twice for a key gives the same one.
class PluginRegistry {
public:
    virtual ~PluginRegistry() = default;
    [[nodiscard]] virtual PluginRegistrar& registrarForPlugin(const QString& pluginKey) = 0;
};

} // namespace tk
