#include "host/velvo_player/velvo_plugin_loader.h"

#include "host/velvo_player/velvo_player_library.h"
#include "host/velvo_player/velvo_plugin.h"

#include "toolkit/engine/library_loader.h"
#include "toolkit/engine/platform_view_registry.h"
#include "toolkit/engine/plugin_registry.h"
#include "toolkit/engine/standard_message_codec.h"

#include <QLibrary>

#include <memory>
#include <stdexcept>

namespace {

// Stands for the player module's factory until App asks for the first view,
// then loads the module and hands every request to its factory.
class DeferredVelvoViewFactory final : public tk::PlatformViewFactory {
public:
    explicit DeferredVelvoViewFactory(tk::BinaryMessenger& messenger) : m_messenger(messenger) {}

    // The module's factory reads the standard codec too; the arguments are
    // decoded before the module is needed.
    [[nodiscard]] const tk::MessageCodec* createArgsCodec() const override
    {
        return &tk::StandardMessageCodec::instance();
    }

    [[nodiscard]] QWidget* create(qint64 viewId, const tk::EncodableValue& arguments, QWidget* parent) override
    {
        return loaded().create(viewId, arguments, parent);
    }

private:
    tk::PlatformViewFactory& loaded()
    {
        if (m_loaded)
            return *m_loaded;
        QStringList errors;
        QLibrary* const library = tk::loadAppLibrary(QStringLiteral("VelvoPlayer"), errors);
        const auto entry =
            library ? reinterpret_cast<VelvoFactoryEntry>(library->resolve(kVelvoFactorySymbol)) : nullptr;
        if (!entry)
            throw std::runtime_error("The player could not be loaded: " +
                                     (library ? library->errorString() : errors.join(QLatin1Char('\n'))).toStdString());
        m_loaded.reset(entry(m_messenger));
        return *m_loaded;
    }

    tk::BinaryMessenger& m_messenger;
    std::unique_ptr<tk::PlatformViewFactory> m_loaded;
};

} // namespace

void VelvoPluginLoader::registerWith(tk::PluginRegistrar& registrar)
{
    registrar.registerViewFactory(QString::fromLatin1(VelvoPlugin::kViewType),
                                  std::make_unique<DeferredVelvoViewFactory>(registrar.messenger()));
}
