#include "app/ui/av_player/av_player_view.h"

#include "app/ui/av_player/av_player_controller.h"

#include <QLabel>
#include <QVBoxLayout>

AVPlayerView::AVPlayerView(Properties properties, QWidget* parent)
    : QWidget(parent), m_properties(std::move(properties))
{
    if (AVPlayerController* controller = m_properties.controller) {
        controller->seekable = m_properties.seekable;
        controller->liveOnly = m_properties.liveOnly;
        connect(controller, &AVPlayerController::errorChanged, this, [this](const std::optional<QString>& error) {
            if (error && m_properties.onError)
                m_properties.onError(*error);
        });
    }
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("background: black;"));
    auto* column = new QVBoxLayout(this);
    auto* placeholder = new QLabel(QStringLiteral("AVPlayer only supported on iOS"));
    placeholder->setAlignment(Qt::AlignCenter);
    placeholder->setStyleSheet(QStringLiteral("color: white;"));
    column->addWidget(placeholder);
}
