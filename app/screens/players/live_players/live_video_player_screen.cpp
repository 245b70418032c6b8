#include "app/screens/players/live_players/live_video_player_screen.h"

#include "app/config/default_config.h"
#include "app/helpers/ui_helper_full_screen.h"
#include "app/models/configuration/configuration_model.h"
#include "app/screens/custom_scaffold.h"
#include "app/storage/local_repo.h"
#include "app/ui/loading.h"
#include "app/ui/ratio_box.h"
#include "app/ui/watermark.h"
#include "platform/player/standard_video_controls.h"
#include "platform/player/system_ui.h"
#include "platform/player/video_controller_factory.h"
#include "platform/player/video_player_host.h"
#include "toolkit/bloc/subscription.h"

#include <QGridLayout>
#include <QLabel>
#include <QStackedLayout>
#include <QVBoxLayout>

#include <chrono>
#include <stdexcept>

namespace live_video_player {

constexpr double kLivePlayerAspectRatio = 16.0 / 9.0;

namespace {

using namespace std::chrono_literals;

QLabel* whiteCentredError(const QString& error, QWidget* parent)
{
    auto* label = new QLabel(error, parent);
    label->setObjectName(QStringLiteral("livePlayerError"));
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setStyleSheet(QStringLiteral("color: white;"));
    return label;
}

player::VideoSource liveVideoSource(const LiveVideoPlayerModel& model)
{
    player::VideoSource source{QUrl(LiveVideoPlayerScreen::playableLink(model.url.value_or(QString()))), {}};
    for (const auto& [name, value] : DefaultConfig::getRefererHeader())
        source.headers.append({QString::fromLatin1(name), QString::fromLatin1(value)});
    return source;
}

// The controls over the picture, beneath the layers shown in full screen.
QWidget* liveControls(player::VideoPlayerHost& host, QWidget* parent, const QList<QWidget*>& fullScreenLayers)
{
    auto* layers = new QWidget(parent);
    auto* grid = new QGridLayout(layers);
    grid->setContentsMargins(0, 0, 0, 0);
    auto* watermark = new Watermark(false, layers);
    grid->addWidget(new player::StandardVideoControls(host, layers), 0, 0);
    for (QWidget* layer : fullScreenLayers) {
        grid->addWidget(layer, 0, 0);
        layer->setVisible(host.isFullScreen());
        QObject::connect(&host, &player::VideoPlayerHost::fullScreenChanged, layer,
                         [layer](bool fullScreen) { layer->setVisible(fullScreen); });
    }
    watermark->lower();
    return layers;
}

player::VideoPlayerHostSettings liveHostSettings(const LiveVideoPlayerModel& model)
{
    player::VideoPlayerHostSettings settings;
    settings.autoInitialize = true;
    settings.autoPlay = true;
    settings.aspectRatio = kLivePlayerAspectRatio;
    settings.allowFullScreen = true;
    settings.isLive = model.liveRewindEnable == u"0";
    settings.allowPlaybackSpeedChanging = false;
    settings.progressIndicatorDelay = 6000s;
    settings.controlsBackground = Qt::gray;
    settings.iconColor = Qt::white;
    settings.errorBuilder = &whiteCentredError;
    settings.orientationsOnEnterFullScreen = {player::DeviceOrientation::landscapeLeft,
                                              player::DeviceOrientation::landscapeRight};
    settings.orientationsAfterFullScreen = {player::DeviceOrientation::portraitUp};
    settings.setWindowFullScreen = &UIHelper::setFullScreen;
    const QList<QWidget*> layers = live_player::fullScreenLayers(model, Qt::AlignTop | Qt::AlignRight);
    settings.customControls = [layers](player::VideoPlayerHost& host, QWidget* parent) {
        return liveControls(host, parent, layers);
    };
    return settings;
}

} // namespace

// The video in its 16:9 box, with the preview bar across its top: made with
// the page, its player released with it.
class LiveVideoPlayerWidget final : public QWidget {
public:
    explicit LiveVideoPlayerWidget(const LiveVideoPlayerModel& model)
    {
        setObjectName(QStringLiteral("liveVideoPlayer"));
        auto* stack = new QStackedLayout(this);
        stack->setStackingMode(QStackedLayout::StackAll);
        try {
            m_controller = player::makeVideoController(liveVideoSource(model));
        } catch (const std::exception& failure) {
            stack->addWidget(failureView(QString::fromUtf8(failure.what())));
            return;
        }
        // A live stream that ends starts again.
        m_loop = m_controller->addListener([video = m_controller.get()](const player::VideoPlayerValue& value) {
            if (value.isFinished()) {
                video->seekTo(0);
                video->play();
            }
        });
        m_host = new player::VideoPlayerHost(*m_controller, liveHostSettings(model));
        m_host->setObjectName(QStringLiteral("liveVideoHost"));
        stack->addWidget(m_host);
        if (QWidget* preview = live_player::previewLayer(model)) {
            stack->addWidget(preview);
            preview->raise();
        }
    }

    ~LiveVideoPlayerWidget() override
    {
        // The host draws the controller's picture: it goes first.
        delete m_host;
        m_loop = {};
        if (m_controller)
            m_controller->release();
    }
    Q_DISABLE_COPY_MOVE(LiveVideoPlayerWidget)

    [[nodiscard]] player::VideoController* controller() const { return m_controller.get(); }

private:
    static QWidget* failureView(const QString& reason)
    {
        auto* view = new QWidget;
        view->setAttribute(Qt::WA_StyledBackground);
        view->setStyleSheet(QStringLiteral("background: black;"));
        (new QVBoxLayout(view))->addWidget(whiteCentredError(reason, view));
        return view;
    }

    std::unique_ptr<player::VideoController> m_controller;
    tk::Subscription m_loop;
    player::VideoPlayerHost* m_host = nullptr;
};

} // namespace live_video_player

LiveVideoPlayerScreen::LiveVideoPlayerScreen(LiveVideoPlayerModel model, QWidget* parent)
    : tk::Screen(parent),
      m_model(std::move(model)),
      m_hasConfiguration(LocalRepo().getConfiguration().has_value()),
      m_viewer(live_player::liveIdOf(m_model))
{
    setObjectName(QStringLiteral("LiveVideoPlayerScreen"));
}

LiveVideoPlayerScreen::~LiveVideoPlayerScreen()
{
    // The panel goes before the player: its call bar gives the video its
    // volume back as it goes.
    delete m_panel;
    player::SystemUi::setPreferredOrientations({player::DeviceOrientation::portraitUp});
}

QString LiveVideoPlayerScreen::playableLink(const QString& url)
{
    const bool platformLive =
        url.contains(u"liveclasses") || url.contains(u"browserliveplay") || url.contains(u"liveclasslowdelay");
    const qsizetype query = url.indexOf(u'?');
    return platformLive && query >= 0 ? url.left(query) : url;
}

QWidget* LiveVideoPlayerScreen::build()
{
    if (!m_hasConfiguration)
        return new Loading;
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* player = new live_video_player::LiveVideoPlayerWidget(m_model);
    // In a wide window the picture's full height would leave the class's
    // panel no room: the picture yields down to what the panel needs.
    auto* box = new AspectRatioBox(live_video_player::kLivePlayerAspectRatio, player);
    box->setYields(true);
    column->addWidget(box);
    m_panel = live_player::classPanel(m_model, player->controller());
    column->addWidget(m_panel, 1);
    return new CustomScaffold({.body = page, .safeArea = false});
}
