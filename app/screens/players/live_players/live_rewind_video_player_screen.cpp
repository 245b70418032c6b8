#include "app/screens/players/live_players/live_rewind_video_player_screen.h"

#include "app/models/configuration/configuration_model.h"
#include "app/screens/custom_scaffold.h"
#include "app/storage/local_repo.h"
#include "app/ui/av_player/av_player_controls.h"
#include "app/ui/av_player/av_player_widget.h"
#include "app/ui/loading.h"
#include "platform/player/system_ui.h"

#include <QDebug>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace live_rewind_player {
namespace {

constexpr double kRewindPlayerAspectRatio = 16.0 / 9.0;

// Lays its one child out at the fitted 16:9 size, top-left.
class FittedBox final : public QWidget {
public:
    explicit FittedBox(QWidget* child) : m_child(child)
    {
        child->setParent(this);
        QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
    }

    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override { return int(width / kRewindPlayerAspectRatio); }

protected:
    // Centred in what is left over.
    void resizeEvent(QResizeEvent*) override
    {
        const QSize fitted = LiveRewindVideoPlayerScreen::fittedPlayerSize(size());
        m_child->setGeometry(QRect(QPoint((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted));
    }

private:
    QWidget* m_child;
};

QWidget* holder(QWidget* page, int stretch)
{
    auto* holding = new QWidget;
    auto* column = new QVBoxLayout(holding);
    column->setContentsMargins(0, 0, 0, 0);
    static_cast<QVBoxLayout*>(page->layout())->addWidget(holding, stretch);
    return holding;
}

} // namespace
} // namespace live_rewind_player

LiveRewindVideoPlayerScreen::LiveRewindVideoPlayerScreen(LiveVideoPlayerModel model, QWidget* parent)
    : tk::Screen(parent),
      m_model(std::move(model)),
      m_hasConfiguration(LocalRepo().getConfiguration().has_value()),
      m_viewer(live_player::liveIdOf(m_model))
{
    setObjectName(QStringLiteral("LiveRewindVideoPlayerScreen"));
}

LiveRewindVideoPlayerScreen::~LiveRewindVideoPlayerScreen()
{
    player::SystemUi::setPreferredOrientations({player::DeviceOrientation::portraitUp});
}

QSize LiveRewindVideoPlayerScreen::fittedPlayerSize(QSize available)
{
    const double width = available.width();
    const double height = width / live_rewind_player::kRewindPlayerAspectRatio;
    if (height <= available.height())
        return {available.width(), int(height)};
    return {int(available.height() * live_rewind_player::kRewindPlayerAspectRatio), available.height()};
}

QWidget* LiveRewindVideoPlayerScreen::build()
{
    if (!m_hasConfiguration)
        return new Loading;
    auto* playerPart = new QWidget;
    auto* stack = new QStackedLayout(playerPart);
    stack->setStackingMode(QStackedLayout::StackAll);
    stack->addWidget(new AVPlayerWidget({
        .url = m_model.url.value_or(QString()),
        .seekable = m_model.liveRewindEnable == u"1",
        .liveOnly = m_model.liveRewindEnable == u"0",
        .onReady = [] {},
        .onError = [](const QString& error) { qWarning().noquote() << QStringLiteral("Player Error: ") + error; },
        .onFullScreenChanged = [this](bool fullScreen) { setFullScreen(fullScreen); },
        .overlays = live_player::fullScreenLayers(m_model, Qt::AlignTop | Qt::AlignLeft),
    }));
    if (QWidget* preview = live_player::previewLayer(m_model)) {
        stack->addWidget(preview);
        preview->raise();
    }
    m_playerBox = new live_rewind_player::FittedBox(playerPart);

    auto* normal = new QWidget;
    auto* column = new QVBoxLayout(normal);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_normalHolder = live_rewind_player::holder(normal, 0);
    column->addWidget(live_player::classPanel(m_model, nullptr), 1);

    auto* fullScreen = new QWidget;
    fullScreen->setObjectName(QStringLiteral("liveRewindFullScreen"));
    fullScreen->setAttribute(Qt::WA_StyledBackground);
    fullScreen->setStyleSheet(QStringLiteral("#liveRewindFullScreen { background: black; }"));
    new QVBoxLayout(fullScreen);
    fullScreen->layout()->setContentsMargins(0, 0, 0, 0);
    m_fullScreenHolder = live_rewind_player::holder(fullScreen, 1);

    auto* pages = new QWidget;
    m_pages = new QStackedLayout(pages);
    m_pages->addWidget(new CustomScaffold({.body = normal, .safeArea = false}));
    m_pages->addWidget(fullScreen);
    setFullScreen(m_fullScreen);
    return pages;
}

void LiveRewindVideoPlayerScreen::setFullScreen(bool fullScreen)
{
    m_fullScreen = fullScreen;
    if (!m_pages || !m_playerBox)
        return;
    QWidget* target = fullScreen ? m_fullScreenHolder : m_normalHolder;
    target->layout()->addWidget(m_playerBox);
    m_playerBox->show();
    m_pages->setCurrentIndex(fullScreen ? 1 : 0);
}
