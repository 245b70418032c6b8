/*
 * Builds a widget around a platform view entirely in its constructor: it finds the engine, has the
 * registry create the view, puts that in a margin-free layout and reports the identifier. Failure
 * at either of the first two steps returns early and leaves an empty but usable widget.
 */
#include "toolkit/widgets/app_kit_view.h"

#include "toolkit/async/uncaught_error.h"
#include "toolkit/engine/engine.h"
#include "toolkit/engine/platform_view_registry.h"

#include <QVBoxLayout>

#include <optional>

namespace tk {

AppKitView::AppKitView(const QString& viewType, const EncodableValue& creationParams,
                       const MessageCodec& creationParamsCodec,
                       const PlatformViewCreatedCallback& onPlatformViewCreated, QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    Engine* engine = Engine::current();
    if (!engine) {
        qWarning("No engine to make a platform view of type %s", qUtf8Printable(viewType));
        return;
    }
    const std::optional<CreatedView> created =
        engine->platformViews().createView(viewType, creationParams, creationParamsCodec, this);
    if (!created)
        return;
    layout->addWidget(created->widget);
    // A failing callback is reported; the view stays.
    if (onPlatformViewCreated)
        guarded([&] { onPlatformViewCreated(created->id); });
}

} // namespace tk
