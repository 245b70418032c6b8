#pragma once

#include <QWidget>

#include <functional>

namespace tk {

class EncodableValue;
class MessageCodec;

// Receives the engine's identifier of a platform view just made.
using PlatformViewCreatedCallback = std::function<void(qint64 id)>;

// Shows one platform view. At creation it asks the current engine's registry
// for a view of `viewType`, with `creationParams` encoded by
// `creationParamsCodec`, fills itself with the widget it gets and then tells
// `onPlatformViewCreated` the view's identifier. Without an engine, without a
// factory for the type, or with creation params that cannot be encoded or
// decoded, it stays empty. The platform view is its child and goes with it.
class AppKitView final : public QWidget {
    Q_OBJECT

public:
    AppKitView(const QString& viewType, const EncodableValue& creationParams, const MessageCodec& creationParamsCodec,
               const PlatformViewCreatedCallback& onPlatformViewCreated = {}, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(AppKitView)
};

} // namespace tk
