#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

#include <memory>
#include <optional>

class QWidget;

namespace tk {

class EncodableValue;
class MessageCodec;

// Makes the host-side view of one platform-view type.
class PlatformViewFactory {
public:
    virtual ~PlatformViewFactory() = default;
    // The codec that decodes the creation arguments; nullptr hands them over
    // as an empty value.
    [[nodiscard]] virtual const MessageCodec* createArgsCodec() const = 0;
    [[nodiscard]] virtual QWidget* create(qint64 viewId, const EncodableValue& arguments, QWidget* parent) = 0;
};

// A view the registry made: the factory's widget, never null, and the
// identifier the factory was given for it.
struct CreatedView {
    QWidget* widget;
    qint64 id;
};

// Platform views by type: plugins register a factory under a view type string;
// App asks for a view by type with creation arguments encoded by a message
// codec the factory's codec can read (as a rule the standard one) and places
// the widget it gets in its layout.
class PlatformViewRegistry final {
public:
    PlatformViewRegistry() = default;
    Q_DISABLE_COPY_MOVE(PlatformViewRegistry)

    // A later factory for the same type replaces the earlier one.
    void registerViewFactory(const QString& viewType, std::unique_ptr<PlatformViewFactory> factory);
    [[nodiscard]] bool hasFactory(const QString& viewType) const;

    // nullopt for an unknown type, undecodable arguments or a factory that
    // made no view. Each view gets a new identifier.
    [[nodiscard]] std::optional<CreatedView> createView(const QString& viewType, const QByteArray& encodedArguments,
                                                        QWidget* parent);
    // Encodes `arguments` with `codec` first; arguments it cannot carry give nullopt.
    [[nodiscard]] std::optional<CreatedView> createView(const QString& viewType, const EncodableValue& arguments,
                                                        const MessageCodec& codec, QWidget* parent);

private:
    QHash<QString, std::shared_ptr<PlatformViewFactory>> m_factories;
    qint64 m_nextViewId = 0;
};

} // namespace tk
