#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

#include <memory>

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

// Platform views by type: plugins register a factory under a view type string;
// App asks for a view by type with creation arguments encoded by the standard
// message codec and places the widget it gets in its layout.
class PlatformViewRegistry final {
public:
    PlatformViewRegistry() = default;
    Q_DISABLE_COPY_MOVE(PlatformViewRegistry)

    // A later factory for the same type replaces the earlier one.
    void registerViewFactory(const QString& viewType, std::unique_ptr<PlatformViewFactory> factory);
    [[nodiscard]] bool hasFactory(const QString& viewType) const;

    // nullptr for an unknown type or undecodable arguments. Each view gets a
    // new identifier.
    [[nodiscard]] QWidget* createView(const QString& viewType, const QByteArray& encodedArguments, QWidget* parent);
    [[nodiscard]] QWidget* createView(const QString& viewType, const EncodableValue& arguments, QWidget* parent);

private:
    QHash<QString, std::shared_ptr<PlatformViewFactory>> m_factories;
    qint64 m_nextViewId = 0;
};

} // namespace tk
