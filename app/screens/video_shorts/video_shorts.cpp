#include "app/screens/video_shorts/video_shorts.h"

#include "app/blocs/video_shorts/video_shorts_bloc.h"
#include "app/models/configuration/configuration_model.h"
#include "app/screens/custom_scaffold.h"
#include "app/screens/video_shorts/shorts_pager.h"
#include "app/screens/video_shorts/shorts_player.h"
#include "app/storage/local_repo.h"
#include "app/ui/loading.h"
#include "app/ui/no_data.h"
#include "app/ui/offline_text.h"
#include "platform/player/picture_fit.h"
#include "toolkit/provider/provider_scope.h"
#include "toolkit/widgets/bloc_builder.h"

namespace {

// Width over height of a short.
constexpr double kShortsAspectRatio = 0.5625;

// The largest 9:16 area that fits the page, centred: on a desktop window the
// full width would reach far below the window.
class ShortsArea final : public QWidget {
public:
    explicit ShortsArea(QWidget* content) : m_content(content) { m_content->setParent(this); }

protected:
    void resizeEvent(QResizeEvent*) override { m_content->setGeometry(player::aspectFit(size(), kShortsAspectRatio)); }

private:
    QWidget* m_content;
};

} // namespace

VideoShorts::VideoShorts(int initialPage, QWidget* parent) : tk::Screen(parent), m_initialPage(initialPage)
{
    setObjectName(QStringLiteral("VideoShorts"));
}

ShortsPager* VideoShorts::pager() const
{
    return m_pager;
}

QWidget* VideoShorts::build()
{
    VideoShortsBloc& bloc = tk::read<VideoShortsBloc>(this);
    bloc.add(LoadShorts{});
    auto* content = new tk::BlocBuilder<VideoShortsState>(
        bloc, [this](const VideoShortsState& state, QWidget*) { return body(state); });
    return new CustomScaffold({.body = content, .title = QString()});
}

QWidget* VideoShorts::body(const VideoShortsState& state)
{
    if (std::holds_alternative<VideoShortsError>(state))
        return new Offline;
    if (std::holds_alternative<VideoShortsNoData>(state))
        return new NoData(QStringLiteral("No Shorts"), NoDataScreenType::defaultType);
    if (const auto* loaded = std::get_if<VideoShortsLoaded>(&state))
        return new ShortsArea(shortsPager(loaded->shorts));
    return new QWidget;
}

QWidget* VideoShorts::shortsPager(const QList<VideoShortData>& shorts)
{
    // Without a cached configuration the shorts cannot be sent with the
    // platform's Referer: the spinner stays.
    const std::optional<ConfigurationModel> configuration = LocalRepo().getConfiguration();
    if (!configuration)
        return new Loading;
    const QString referer = configuration->basicRemoteConfig.PLAYER_REFERAL_CODE.value_or(QString());
    m_pager = new ShortsPager(
        int(shorts.size()),
        [shorts, referer](int index, ShortsPager& pager) {
            // An item without a link is handed on as the text "null" and
            // fails to prepare like any bad link.
            return new ShortsPlayer(shorts.at(index).videoUrl.value_or(QStringLiteral("null")), referer, &pager);
        },
        m_initialPage);
    return m_pager;
}
