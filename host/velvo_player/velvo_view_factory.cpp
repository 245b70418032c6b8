#include "host/velvo_player/velvo_view_factory.h"

#include "host/velvo_player/velvo_platform_view.h"

#include "toolkit/engine/standard_message_codec.h"

const tk::MessageCodec* VelvoViewFactory::createArgsCodec() const
{
    return &tk::StandardMessageCodec::instance();
}

QWidget* VelvoViewFactory::create(qint64 viewId, const tk::EncodableValue& arguments, QWidget* parent)
{
    // The toolkit sizes and places the view.
    return new VelvoPlatformView(QRect(), viewId, arguments, m_messenger, parent);
}
