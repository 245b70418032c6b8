/*
 * Builds one row per link for the mode that the given properties select, and each row's tap leads
 * to the handler of that mode. Download, encrypted and live links are deciphered on the tap, while
 * links of a quality list are used as they are. Handlers that open a player fill the chosen link
 * into a model, pop the sheet and then navigate; the encrypted mode instead pops with the plain
 * link as the result. If the tapped link does not decipher, a message shows and the sheet stays
 * open.
 */
#include "app/ui/video_qualities_popup.h"

#include "app/config/screen_factories.h"
#include "app/helpers/bottom_sheet_helper.h"
#include "app/helpers/cipher_error.h"
#include "app/helpers/page_route.h"
#include "app/helpers/security.h"
#include "app/helpers/ui_helper_messages.h"
#include "app/models/configuration/configuration_model.h"
#include "app/storage/local_repo.h"
#include "app/ui/quality_button.h"
#include "app/ui/text_style_apply.h"
#include "toolkit/navigation/navigator.h"

#include <QLabel>
#include <QUrl>
#include <QVBoxLayout>
#include <QVariant>

#include <algorithm>

namespace {

// Puts `label` → `link` into `links`, in place when the label is there already.
void putQualityLink(VideoQualitiesPopup::QualityLinks& links, const QString& label, const QString& link)
{
    // A linear search over a list, not a map, keeps the labels in the order they were first seen.
    const auto known =
        std::find_if(links.begin(), links.end(), [&label](const auto& entry) { return entry.first == label; });
    if (known != links.end())
        known->second = link;
    else
        links.append({label, link});
}

} // namespace

bool opensTimeShiftPlayer(const QString& link)
{
    // The text test comes first, so the stored configuration is read just for links that contain
    // the word.
    if (!link.trimmed().toLower().contains(u"timeshift"))
        return false;
    const std::optional<ConfigurationModel> configuration = LocalRepo().getConfiguration();
    // Only the exact text "1" switches the player on; any other value counts as off.
    return configuration && configuration->courseRemoteConfig.LIVE_REWIND_IOS == u"1";
}

bool isMp4Url(const QString& link)
{
    const QUrl url(link, QUrl::StrictMode);
    if (!url.isValid())
        return false;
    // path() leaves out the query, so "a/b.MP4?x=1" passes and "a/b.m3u8?f=.mp4" does not.
    return url.path().toLower().endsWith(u".mp4");
}

VideoQualitiesPopup::VideoQualitiesPopup(Properties properties, QWidget* parent)
    : QWidget(parent), m_properties(std::move(properties))
{
    setObjectName(QStringLiteral("VideoQualitiesPopup"));
    setAutoFillBackground(true);
    setStyleSheet(QStringLiteral("VideoQualitiesPopup { background: white; }"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 16, 0, 16);
    column->setSpacing(0);
    auto* title = new QLabel(QStringLiteral("Select Quality"));
    applyTextStyle(title, {.fontSize = 17, .fontWeight = 600});
    title->setContentsMargins(20, 0, 20, 8);
    column->addWidget(title);

    switch (mode()) {
    case Mode::live:
        for (const CourseRecordedLiveStreamLink& stream :
             m_properties.liveStreamLinks.value_or(QList<CourseRecordedLiveStreamLink>{})) {
            // Streams labelled "fast server", in any letter case, get no row. Each lambda holds
            // its own copy of the stream, since the loop's list is gone by the time of a tap.
            if (!stream.quality.contains(u"fast server", Qt::CaseInsensitive))
                addRow(column, stream.quality, [this, stream] { openLiveStream(stream); });
        }
        break;
    case Mode::qualityList: {
        // Safe to dereference: modeOf() gives this mode only when the list is set. The same holds
        // for the encrypted links below.
        const QList<RecordedVideoQualityModel>& qualities = *m_properties.qualityLinks;
        // Rows run from the last entry to the first: a list of 240p, 480p, 720p shows 720p on top.
        // The other modes keep the given order.
        for (auto quality = qualities.crbegin(); quality != qualities.crend(); ++quality)
            addRow(column, quality->quality, [this, chosen = *quality] { openQuality(chosen); });
        break;
    }
    case Mode::encryptedLinks:
        for (const CourseRecordedEncryptedLink& link : *m_properties.encryptedLinks)
            addRow(column, link.quality, [this, link] { returnEncryptedLink(link); });
        break;
    case Mode::downloadLinks:
        for (const CourseRecordedDownloadLink& link :
             m_properties.downloadLinks.value_or(QList<CourseRecordedDownloadLink>{}))
            addRow(column, link.quality, [this, link] { openDownloadLink(link); });
        break;
    }
    column->addStretch();
}

tk::RouteFuture<QString> VideoQualitiesPopup::show(const QWidget* context, Properties properties)
{
    // The builder owns the properties, so the caller's need not outlive this call, and the popup
    // gets a copy of them.
    return BottomSheetHelper().showCustomBottomSheet<QString>(
        context, true, [properties = std::move(properties)] { return new VideoQualitiesPopup(properties); });
}

VideoQualitiesPopup::Mode VideoQualitiesPopup::modeOf(const Properties& properties)
{
    // The order of the tests is the priority, and being set is what counts, not having entries. A
    // quality list that is set but empty still wins over download links and shows no rows.
    if (properties.liveVideoPlayerModel)
        return Mode::live;
    if (properties.qualityLinks)
        return Mode::qualityList;
    if (properties.encryptedLinks)
        return Mode::encryptedLinks;
    return Mode::downloadLinks;
}

QList<QualityButton*> VideoQualitiesPopup::rows() const
{
    return findChildren<QualityButton*>();
}

void VideoQualitiesPopup::addRow(QLayout* column, const QString& label, std::function<void()> onTap)
{
    column->addWidget(new QualityButton(label, std::move(onTap)));
}

std::optional<QString> VideoQualitiesPopup::decipher(const QString& path) const
{
    try {
        // The cipher's exception is turned into an empty result here, so handlers need one test
        // and can return before anything is popped.
        return Security::decrypt(path);
    } catch (const CipherError& error) {
        UIHelper::showMessage(this, QString::fromUtf8(error.what()));
        return std::nullopt;
    }
}

void VideoQualitiesPopup::openDownloadLink(const CourseRecordedDownloadLink& link)
{
    const std::optional<QString> url = decipher(link.path);
    if (!url)
        return;
    // This branch runs before the other links are deciphered, because the native player is given
    // just the chosen link and no list of qualities.
    if (m_properties.allowNativePlayer && !isMp4Url(*url)) {
        // The navigator is looked up from the sheet before the pop, and the new route then starts
        // from the navigator, not from the closed sheet. The other handlers that open a player
        // keep the same order.
        tk::Navigator& navigator = tk::Navigator::of(this);
        const VideoPlayerModel model = m_properties.videoPlayerModel.value_or(VideoPlayerModel{}).copyWith(*url);
        navigator.pop();
        moveTo(&navigator,
               ScreenFactories::shared().make(
                   {ScreenId::Velvo,
                    {QVariant::fromValue(model), QVariant(), false,
                     m_properties.videoData ? QVariant::fromValue(*m_properties.videoData) : QVariant(),
                     m_properties.folderWiseCourse,
                     m_properties.courseData ? QVariant::fromValue(*m_properties.courseData) : QVariant()}}));
        return;
    }
    // An entry that does not decipher has no place among the qualities to switch to.
    QualityLinks qualityLinks;
    // Set whenever this runs, since the tapped row came from this list. Failures of the other
    // entries are dropped without a message; just the tapped link's failure is shown.
    for (const CourseRecordedDownloadLink& each : *m_properties.downloadLinks) {
        try {
            putQualityLink(qualityLinks, each.quality, Security::decrypt(each.path));
        } catch (const CipherError&) {}
    }
    openRecordedPlayer(*url, qualityLinks);
}

void VideoQualitiesPopup::openQuality(const RecordedVideoQualityModel& quality)
{
    QualityLinks qualityLinks;
    // Goes through the list in its given order, not the reversed order of the rows. If a label
    // comes twice, the later link is the one the player can switch to, while the tapped link is
    // still the one that opens.
    for (const RecordedVideoQualityModel& each : *m_properties.qualityLinks)
        putQualityLink(qualityLinks, each.quality, each.link);
    openRecordedPlayer(quality.link, qualityLinks);
}

void VideoQualitiesPopup::openRecordedPlayer(const QString& url, const QualityLinks& qualityLinks)
{
    tk::Navigator& navigator = tk::Navigator::of(this);
    // Without a model from the caller, a default one carries the link.
    const VideoPlayerModel model = m_properties.videoPlayerModel.value_or(VideoPlayerModel{}).copyWith(url);
    navigator.pop();
    moveTo(&navigator,
           ScreenFactories::shared().make(
               {ScreenId::RecordedVideoPlayer,
                {QVariant::fromValue(model), m_properties.folderWiseCourse, m_properties.isPortrait,
                 m_properties.videoData ? QVariant::fromValue(*m_properties.videoData) : QVariant(),
                 QVariant::fromValue(qualityLinks),
                 m_properties.courseData ? QVariant::fromValue(*m_properties.courseData) : QVariant(), false}}));
}

void VideoQualitiesPopup::returnEncryptedLink(const CourseRecordedEncryptedLink& link)
{
    // Popping with a value is what completes the future from show() with the plain link.
    if (const std::optional<QString> url = decipher(link.path))
        tk::Navigator::of(this).pop(*url);
}

void VideoQualitiesPopup::openLiveStream(const CourseRecordedLiveStreamLink& stream)
{
    const std::optional<QString> url = decipher(stream.path);
    if (!url)
        return;
    tk::Navigator& navigator = tk::Navigator::of(this);
    // The live model is set here, because live rows exist only in live mode, which its presence
    // selects.
    const LiveVideoPlayerModel model = m_properties.liveVideoPlayerModel->copyWith(*url);
    navigator.pop();
    ScreenId player = ScreenId::LiveVideoPlayerScreen;
    bool replaces = m_properties.replaceRoute;
    // The time-shift test comes first, so such a link opens that player even if the model has
    // rewind enabled. `replaceRoute` applies to the time-shift and the plain live player. For
    // example, with `replaceRoute` on and rewind "1", an ordinary link is pushed, while a
    // time-shift link replaces the route.
    if (opensTimeShiftPlayer(*url)) {
        player = ScreenId::NewLivePlayer;
    } else if (model.liveRewindEnable == u"1") {
        player = ScreenId::LiveRewindVideoPlayerScreen;
        // The rewind player is always pushed.
        replaces = false;
    }
    moveTo(&navigator, ScreenFactories::shared().make({player, {QVariant::fromValue(model)}}),
           {.pushReplacement = replaces});
}
