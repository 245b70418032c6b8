/*
 * Turns one creation map into a running player, then serves method calls on it. The constructor
 * stores the map's values, builds the player view from them and installs the channel handler last.
 * Calls come in through that handler, which checks that the view still exists before passing them
 * to the current engine. Several paths lead to teardown, so it sets a flag and clears the player
 * pointer; later calls then take the branches for a missing player.
 */
#include "host/velvo_player/velvo_platform_view.h"

#include "platform/player/player_options.h"
#include "platform/player/player_view.h"

#include "toolkit/engine/encodable_value.h"

#include <QDebug>
#include <QEvent>
#include <QPointer>
#include <QUrl>
#include <QVBoxLayout>

#include <cmath>

namespace {

const QString kNoPlayerCode = QStringLiteral("NO_PLAYER");
const QString kNoPlayerMessage = QStringLiteral("Player is not initialized");
const QString kInvalidArgsCode = QStringLiteral("INVALID_ARGS");
const QString kInvalidArgsMessage = QStringLiteral("Invalid timestamp argument");
const QString kDeallocatedCode = QStringLiteral("DEALLOCATED");
const QString kDeallocatedMessage = QStringLiteral("Platform view deallocated");

std::optional<QString> textAt(const tk::EncodableValue& map, QAnyStringView key)
{
    if (const QString* text = map[key].asString())
        return *text;
    return std::nullopt;
}

// The whole text must be one decimal number: no blanks around it, nothing
// after it. Only a positive, finite interval can pace the watermark.
std::optional<double> parseDelay(const QString& text)
{
    if (text.isEmpty() || text.trimmed() != text)
        return std::nullopt;
    bool ok = false;
    const double seconds = text.toDouble(&ok);
    if (!ok || !std::isfinite(seconds) || seconds <= 0)
        return std::nullopt;
    return seconds;
}

// The "timestamp" of a seek's arguments: a map with text keys only.
std::optional<double> timestampOf(const tk::EncodableValue& arguments)
{
    const tk::EncodableMap* map = arguments.asMap();
    if (!map)
        return std::nullopt;
    // One key that is not text refuses the whole map, even when a valid timestamp is present.
    for (const auto& [key, value] : *map) {
        if (!key.asString())
            return std::nullopt;
    }
    const tk::EncodableValue* timestamp = map->findText(u"timestamp");
    return timestamp ? timestamp->asNumber() : std::nullopt;
}

QString stateName(player::Player::State state)
{
    switch (state) {
    case player::Player::State::playing:
        return QStringLiteral("playing");
    case player::Player::State::paused:
        return QStringLiteral("paused");
    case player::Player::State::seeking:
        return QStringLiteral("seeking");
    case player::Player::State::finished:
        return QStringLiteral("finished");
    // Idle shares the answer "unknown" with any value outside the enumeration.
    case player::Player::State::idle:
        break;
    }
    return QStringLiteral("unknown");
}

} // namespace

VelvoPlatformView::VelvoPlatformView(const QRect& frame, qint64 viewId, const tk::EncodableValue& arguments,
                                     tk::BinaryMessenger& messenger, QWidget* parent)
    : QWidget(parent), m_methodChannel(QString::fromLatin1(kChannelName), messenger)
{
    Q_UNUSED(viewId);
    setGeometry(frame);
    // The order matters: setupPlayer uses the fields read here, and the handler goes in only once
    // there is a player to call.
    readCreationMap(arguments);
    setupPlayer();
    setupMethodChannel();
}

VelvoPlatformView::~VelvoPlatformView()
{
    // Runs while the player view still exists, because QWidget deletes its children only after
    // this body.
    teardownPlayer();
}

void VelvoPlatformView::readCreationMap(const tk::EncodableValue& arguments)
{
    // Anything but a map leaves every field at its default; so does a value
    // of the wrong kind under a key.
    if (!arguments.asMap())
        return;
    m_videoUrl = textAt(arguments, u"videoUrl");
    // Only the text "1" counts as downloaded; a missing key, "true" or a number 1 gives false.
    m_isDownloaded = textAt(arguments, u"isDownloaded") == QStringLiteral("1");
    m_name = textAt(arguments, u"title");
    m_watermarkText = textAt(arguments, u"watermark");
    m_referer = textAt(arguments, u"referer").value_or(QString());
    // Text that parseDelay refuses keeps the default: "0.5" gives 0.5 seconds, while "0" or "abc"
    // leaves 2.0.
    if (const auto delayText = textAt(arguments, u"delay"))
        m_delay = parseDelay(*delayText).value_or(m_delay);
}

void VelvoPlatformView::setupPlayer()
{
    m_playerView = new player::PlayerView(this);
    m_playerView->setUpWatermark(m_watermarkText.value_or(QString()), m_delay);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_playerView);

    player::GlobalPlayerOptions& options = player::globalPlayerOptions();
    options.backgroundPlay = false;
    options.autoplay = true;
    options.accurateSeek = true;

    // The referer goes to this player's own requests only.
    player::PlayerOptions playerOptions;
    playerOptions.referer = m_referer;

    // Returning without a resource still leaves a player view in place, and the constructor goes
    // on to install the handler.
    if (!m_videoUrl) {
        qInfo("Video URL is nil");
        return;
    }
    QUrl url;
    if (m_isDownloaded) {
        url = QUrl::fromLocalFile(*m_videoUrl);
    } else {
        // A remote address needs a scheme, so "video.mp4" is refused here, while the same text
        // marked as downloaded becomes a local file URL.
        url = QUrl(*m_videoUrl, QUrl::StrictMode);
        if (!url.isValid() || url.isRelative()) {
            qInfo("Invalid remote video URL");
            return;
        }
    }
    m_playerView->setResource(player::MediaResource{url, playerOptions, m_name.value_or(QString())});
}

void VelvoPlatformView::teardownPlayer()
{
    if (m_isTornDown)
        return;
    // Set before the player is touched, so a second entry, such as the destructor after "dispose",
    // returns at once.
    m_isTornDown = true;
    if (player::PlayerView* view = m_playerView) {
        if (player::Player* engine = view->player())
            engine->pause();
        view->reset();
        // Out of this view first, which also stops the watermark.
        view->setParent(nullptr);
        // With its parent gone, nothing else would delete the view. Deferring the deletion lets
        // any of its code still on the stack finish first.
        view->deleteLater();
    }
    m_playerView = nullptr;
}

bool VelvoPlatformView::event(QEvent* event)
{
    // The base class handles the event first. Moving to another parent also sends ParentChange,
    // but parentWidget() is then set and the player keeps running.
    const bool handled = QWidget::event(event);
    // Taken out of its parent: the player goes for good.
    if (event->type() == QEvent::ParentChange && !parentWidget())
        teardownPlayer();
    return handled;
}

void VelvoPlatformView::setupMethodChannel()
{
    // The handler can outlive this view, so it holds a QPointer, which becomes null on
    // destruction, rather than a bare this.
    m_methodChannel.setMethodCallHandler(
        [view = QPointer<VelvoPlatformView>(this)](const tk::MethodCall& call, tk::MethodResult result) {
            if (!view) {
                result.error(kDeallocatedCode, kDeallocatedMessage);
                return;
            }
            view->handleMethodCall(call, std::move(result));
        });
}

void VelvoPlatformView::handleMethodCall(const tk::MethodCall& call, tk::MethodResult result)
{
    const QString& method = call.method;
    // Null after teardown, so each branch above the NO_PLAYER check must cope without an engine.
    player::Player* engine = m_playerView ? m_playerView->player() : nullptr;
    // Succeeds on repeated calls too, since teardown does nothing the second time.
    if (method == QLatin1String("dispose")) {
        teardownPlayer();
        result.success(true);
        return;
    }
    if (method == QLatin1String("disposeAndGetTime")) {
        // Read before teardown, which resets the player and drops the pointer. Without an engine
        // the answer is -1.0, which callers can tell from a position such as 42.5.
        const double position = engine ? engine->currentTime() : -1.0;
        teardownPlayer();
        result.success(position);
        return;
    }
    if (method == QLatin1String("pause")) {
        if (engine)
            engine->pause();
        result.success(true);
        return;
    }
    // Everything below may use the engine freely. An unknown method also gets NO_PLAYER when there
    // is no engine, and notImplemented only when there is one.
    if (!engine) {
        result.error(kNoPlayerCode, kNoPlayerMessage);
        return;
    }
    if (method == QLatin1String("getCurrentPlaybackTime")) {
        result.success(engine->currentTime());
    } else if (method == QLatin1String("getVideoDuration")) {
        result.success(engine->duration());
    } else if (method == QLatin1String("play")) {
        engine->play();
        result.success(true);
    } else if (method == QLatin1String("getPlayerState")) {
        result.success(stateName(engine->state()));
    } else if (method == QLatin1String("seekToTimestamp")) {
        // Checked before the seek starts, so bad arguments are answered here and the completion
        // callback never answers the same call again.
        const std::optional<double> timestamp = timestampOf(call.arguments);
        if (!timestamp) {
            result.error(kInvalidArgsCode, kInvalidArgsMessage);
            return;
        }
        // Answered when the seek completes, on the UI thread.
        m_playerView->seek(*timestamp, [result](bool finished) { result.success(finished); });
    } else {
        result.notImplemented();
    }
}
