/*
 * Wraps the native player in a screen part, handing the stored configuration to the parameter
 * builder when build() is called.
 */
#include "app/velvo_player/velvo_view.h"

#include "app/velvo_player/platform_player_builder.h"
#include "toolkit/engine/encodable_value.h"
#include "toolkit/engine/standard_message_codec.h"

VelvoView::VelvoView(VelvoConfig config, tk::PlatformViewCreatedCallback onPlatformViewCreated, QWidget* parent)
    : tk::Screen(parent), m_config(std::move(config)), m_onPlatformViewCreated(std::move(onPlatformViewCreated))
{}

QWidget* VelvoView::build()
{
    // The referer is a plain string here, so the builder's optional always holds a value: an unset
    // one is sent as empty text, not null.
    return new tk::AppKitView(QStringLiteral("VelvoView"),
                              PlatformPlayerBuilder::buildCreationParams(m_config.videoUrl, m_config.downloaded,
                                                                         m_config.title, m_config.watermark,
                                                                         m_config.referer),
                              tk::StandardMessageCodec::instance(), m_onPlatformViewCreated);
}
