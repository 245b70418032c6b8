/*
 * Keeps one factory per view type and makes views on request. Both createView() overloads end in
 * the same path: the one given a value encodes it to bytes, and the other looks up the factory,
 * decodes the bytes with the factory's own codec, takes an identifier and calls create(). An
 * unknown type or unusable arguments give a warning and nullopt.
 */
#include "toolkit/engine/platform_view_registry.h"

#include "toolkit/async/uncaught_error.h"
#include "toolkit/engine/codec_error.h"
#include "toolkit/engine/encodable_value.h"
#include "toolkit/engine/message_codec.h"

#include <QDebug>
#include <QWidget>

namespace tk {

void PlatformViewRegistry::registerViewFactory(const QString& viewType, std::unique_ptr<PlatformViewFactory> factory)
{
    // The table holds the factory as a shared pointer, so replacing it while createView() holds a
    // copy does not destroy it.
    m_factories.insert(viewType, std::move(factory));
}

bool PlatformViewRegistry::hasFactory(const QString& viewType) const
{
    return m_factories.contains(viewType);
}

std::optional<CreatedView> PlatformViewRegistry::createView(const QString& viewType, const QByteArray& encodedArguments,
                                                            QWidget* parent)
{
    // A copy: the factory may register a replacement for itself while it creates.
    const std::shared_ptr<PlatformViewFactory> factory = m_factories.value(viewType);
    if (!factory) {
        qWarning("No platform view factory for type %s", qUtf8Printable(viewType));
        return std::nullopt;
    }
    EncodableValue arguments;
    if (const MessageCodec* codec = factory->createArgsCodec()) {
        try {
            arguments = codec->decode(encodedArguments);
        } catch (const CodecError& malformed) {
            qWarning("Creation arguments of platform view %s: %s", qUtf8Printable(viewType), malformed.what());
            return std::nullopt;
        }
    }
    // Taken only once the arguments have decoded and not given back when no view is made, so
    // identifiers may have gaps but do not repeat.
    const qint64 viewId = m_nextViewId++;
    QWidget* view = nullptr;
    guarded([&] { view = factory->create(viewId, arguments, parent); });
    if (!view)
        return std::nullopt;
    return CreatedView{view, viewId};
}

std::optional<CreatedView> PlatformViewRegistry::createView(const QString& viewType, const EncodableValue& arguments,
                                                            const MessageCodec& codec, QWidget* parent)
{
    QByteArray encoded;
    try {
        encoded = codec.encode(arguments);
    } catch (const CodecError& unencodable) {
        qWarning("Creation arguments of platform view %s: %s", qUtf8Printable(viewType), unencodable.what());
        return std::nullopt;
    }
    return createView(viewType, encoded, parent);
}

} // namespace tk
