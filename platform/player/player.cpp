/*
 * Drives one libmpv instance from the UI thread. The constructor sets options, starts libmpv and
 * subscribes to properties; load checks a resource, sets the options that belong to it and sends
 * loadfile. libmpv's wake-ups queue drainEvents, which empties the event queue, keeps the reported
 * values in m_observed and m_duration, settles seeks and emits the signals. Seek completions and
 * signal handlers may destroy the player, so code that runs after them checks that it is still
 * there.
 */
#include "platform/player/player.h"

#include "toolkit/async/uncaught_error.h"

#include <QGuiApplication>
#include <QLoggingCategory>
#include <QPointer>

#include <mpv/client.h>

#include <algorithm>
#include <atomic>
#include <stdexcept>

Q_LOGGING_CATEGORY(lcPlayer, "lindmar.player")

namespace player {
namespace {

// What FFmpeg may open for one kind of media: a remote stream needs http(s)
// with TLS over TCP, and crypto for AES-encrypted HLS segments; a downloaded
// playlist needs only files and crypto. Nothing else (no pipes, no
// concatenation tricks, no other network protocols).
QStringList allowedProtocols(bool local)
{
    if (local)
        return {QStringLiteral("file"), QStringLiteral("crypto")};
    return {QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("tls"), QStringLiteral("tcp"),
            QStringLiteral("crypto")};
}

const char* logLevelName(LogLevel level)
{
    switch (level) {
    case LogLevel::error:
        return "error";
    case LogLevel::warn:
        return "warn";
    case LogLevel::info:
        return "info";
    case LogLevel::debug:
        return "debug";
    }
    return "warn";
}

// A refusal is only logged: the player goes on with the value the option had before.
void setOption(mpv_handle* handle, const char* name, const char* value)
{
    if (mpv_set_option_string(handle, name, value) < 0)
        qCWarning(lcPlayer, "Player option %s was refused", name);
}

// Sets a string-list or key-value option from nodes, so that no value needs
// libmpv's quoting rules.
void setNodeOption(mpv_handle* handle, const char* name, mpv_node& node)
{
    if (mpv_set_option(handle, name, MPV_FORMAT_NODE, &node) < 0)
        qCWarning(lcPlayer, "Player option %s was refused", name);
}

// The bytes behind a node list must outlive the call that reads them.
class NodeList final {
public:
    explicit NodeList(const QList<QByteArray>& items) : m_items(items)
    {
        // Looping over the member list by non-const reference detaches it from the caller's copy,
        // so the nodes point at bytes this object owns.
        for (QByteArray& item : m_items) {
            mpv_node node{};
            node.format = MPV_FORMAT_STRING;
            node.u.string = item.data();
            m_nodes.push_back(node);
        }
        m_list.num = static_cast<int>(m_nodes.size());
        // Taken only after the last node is in, because a growing vector moves its elements. An
        // empty list gives a count of 0, which clears the option.
        m_list.values = m_nodes.data();
        m_node.format = MPV_FORMAT_NODE_ARRAY;
        m_node.u.list = &m_list;
    }
    // A copy's nodes would still point into the original.
    Q_DISABLE_COPY_MOVE(NodeList)

    [[nodiscard]] mpv_node& node() { return m_node; }

private:
    QList<QByteArray> m_items;
    std::vector<mpv_node> m_nodes;
    mpv_node_list m_list{};
    mpv_node m_node{};
};

} // namespace

// A seek from its command to its completion. The command's reply marks it accepted, and the next
// playback restart completes it; the id ties the reply to the seek.
struct Player::PendingSeek {
    quint64 id;
    SeekCompletion completion;
    // libmpv took the seek; it completes when playback restarts.
    bool accepted = false;
};

Player::Player(QObject* parent) : Player(globalPlayerOptions().videoOutput, parent)
{}

Player::Player(VideoOutput videoOutput, QObject* parent)
    : QObject(parent),
      m_handle(mpv_create()),
      m_backgroundPlay(globalPlayerOptions().backgroundPlay),
      m_drainQueued(std::make_shared<std::atomic_bool>(false))
{
    // The destructor does not run when a constructor throws, so each failure here cleans up for
    // itself.
    if (!m_handle)
        throw std::runtime_error("the media player could not be created");
    // Must come before mpv_initialize, which acts on options such as config and load-scripts.
    applyProcessOptions(videoOutput);
    if (mpv_initialize(m_handle) < 0) {
        mpv_terminate_destroy(m_handle);
        throw std::runtime_error("the media player could not be started");
    }
    mpv_request_log_messages(m_handle, logLevelName(globalPlayerOptions().logLevel));
    // "seeking" has no place in Observed, but its changes still lead to stateChanged, after which
    // state() reads it.
    for (const char* property : {"pause", "seeking", "eof-reached", "paused-for-cache"})
        mpv_observe_property(m_handle, 0, property, MPV_FORMAT_FLAG);
    for (const char* property : {"duration", "time-pos", "demuxer-cache-duration", "volume", "speed"})
        mpv_observe_property(m_handle, 0, property, MPV_FORMAT_DOUBLE);

    mpv_set_wakeup_callback(
        m_handle,
        [](void* context) {
            auto* self = static_cast<Player*>(context);
            // exchange returns the old value: the first of ten quick wake-ups gets false and
            // queues a drain, and the other nine get true and do nothing. This runs on libmpv's
            // threads, where libmpv may not be called, so the events are read later on the UI
            // thread.
            if (!self->m_drainQueued->exchange(true))
                QMetaObject::invokeMethod(self, &Player::drainEvents, Qt::QueuedConnection);
        },
        this);

    // Where the platform reports it. X11 and Wayland never do: there the
    // player's view watches its window (PlayerView).
    if (qGuiApp) {
        connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
            if (state == Qt::ApplicationHidden || state == Qt::ApplicationSuspended)
                leaveForeground();
        });
    }
}

Player::~Player()
{
    // After this returns libmpv calls no more wake-ups into this object.
    mpv_set_wakeup_callback(m_handle, nullptr, nullptr);
    // Done while the handle is still open, so a completion can still question the player.
    finishSeeks(false);
    // A renderer made on this handle has to be freed by now.
    mpv_terminate_destroy(m_handle);
}

void Player::applyProcessOptions(VideoOutput videoOutput)
{
    const GlobalPlayerOptions& global = globalPlayerOptions();
    // Nothing from the user's mpv set-up, no scripts, no downloader helpers,
    // no key bindings: the app alone decides what this player does.
    setOption(m_handle, "config", "no");
    setOption(m_handle, "load-scripts", "no");
    setOption(m_handle, "load-stats-overlay", "no");
    setOption(m_handle, "load-osd-console", "no");
    setOption(m_handle, "load-auto-profiles", "no");
    setOption(m_handle, "ytdl", "no");
    setOption(m_handle, "osc", "no");
    setOption(m_handle, "input-default-bindings", "no");
    setOption(m_handle, "input-vo-keyboard", "no");
    setOption(m_handle, "terminal", "no");
    // libmpv's default, held here: a playlist from the network never leads
    // to a local file, nor a local one to the network.
    setOption(m_handle, "load-unsafe-playlists", "no");
    setOption(m_handle, "tls-verify", "yes");
    setOption(m_handle, "hwdec", "no");
    // Stay open at the end, so a finished stream can still be asked about and sought.
    setOption(m_handle, "keep-open", "yes");
    // Without this libmpv would shut down whenever it has no file, as it does between the
    // constructor and the first load.
    setOption(m_handle, "idle", "yes");
    // "libmpv" hands frames to a renderer attached through handle(); "null" throws them away.
    setOption(m_handle, "vo", videoOutput == VideoOutput::view ? "libmpv" : "null");
    if (!global.audioOutput)
        setOption(m_handle, "ao", "null");
    setOption(m_handle, "hr-seek", global.accurateSeek ? "yes" : "default");
    setOption(m_handle, "pause", global.autoplay ? "no" : "yes");
}

// Options stay set on the instance from one file to the next. So every one is written on each
// load, empty values included; otherwise the headers or referer of one media would be sent with
// the next.
void Player::applyResourceOptions(const MediaResource& resource)
{
    // libmpv adds the referer to the extra header lines rather than leaving
    // it to FFmpeg, which would skip it beside a Referer line of its own; so
    // an extra Referer header takes the option's place here.
    QList<QByteArray> headers;
    bool headersHoldReferer = false;
    for (const auto& [name, value] : resource.options.headers) {
        headers.append(name.toUtf8() + ": " + value.toUtf8());
        headersHoldReferer = headersHoldReferer || name.compare(QLatin1String("Referer"), Qt::CaseInsensitive) == 0;
    }
    setOption(m_handle, "referrer", headersHoldReferer ? "" : resource.options.referer.toUtf8().constData());
    // A named object, since the node points into it until the option is set.
    NodeList headerList(headers);
    setNodeOption(m_handle, "http-header-fields", headerList.node());

    const QByteArray protocols = allowedProtocols(resource.url.isLocalFile()).join(QLatin1Char(',')).toUtf8();
    // Both layers need the list: the stream layer opens the address itself, the demuxer opens what
    // a playlist names. It goes in as a node map because the value holds commas, and a plain
    // "file,crypto" would be split into two entries.
    for (const char* name : {"demuxer-lavf-o", "stream-lavf-o"}) {
        // The nodes point at these locals, which only have to last until setNodeOption returns.
        QByteArray key("protocol_whitelist");
        QByteArray value(protocols);
        mpv_node valueNode{};
        valueNode.format = MPV_FORMAT_STRING;
        valueNode.u.string = value.data();
        char* keys[] = {key.data()};
        mpv_node_list map{};
        map.num = 1;
        map.values = &valueNode;
        map.keys = keys;
        mpv_node node{};
        node.format = MPV_FORMAT_NODE_MAP;
        node.u.list = &map;
        setNodeOption(m_handle, name, node);
    }
    setOption(m_handle, "force-media-title", resource.name.toUtf8().constData());
}

std::optional<QString> Player::load(const MediaResource& resource)
{
    // Before anything is changed, so after a refusal the current file plays on with its own
    // options.
    if (auto refusal = mediaResourceRefusal(resource, globalPlayerOptions().downloadDirectory)) {
        qCWarning(lcPlayer, "Refused to play media: %s", qUtf8Printable(*refusal));
        return refusal;
    }
    // Has to precede loadfile, because libmpv uses these options as it opens the file.
    applyResourceOptions(resource);
    // A local file goes in as a plain path, where a space stays a space; in a remote address it is
    // sent as %20.
    const QByteArray target =
        (resource.url.isLocalFile() ? resource.url.toLocalFile() : resource.url.toString(QUrl::FullyEncoded)).toUtf8();
    const char* command[] = {"loadfile", target.constData(), "replace", nullptr};
    // Success only means that libmpv took the command. If opening fails later, that arrives as an
    // end-of-file event and is reported through failed().
    if (mpv_command(m_handle, command) < 0)
        return QStringLiteral("the media could not be opened");
    return std::nullopt;
}

void Player::play()
{
    int paused = 0;
    // observed().paused does not change here but when the property's event is drained.
    mpv_set_property(m_handle, "pause", MPV_FORMAT_FLAG, &paused);
}

void Player::pause()
{
    int paused = 1;
    mpv_set_property(m_handle, "pause", MPV_FORMAT_FLAG, &paused);
}

void Player::leaveForeground()
{
    if (!m_backgroundPlay)
        pause();
}

double Player::currentTime() const
{
    double seconds = 0.0;
    // The flag is tested first, so that libmpv is not read at all before playback has started.
    if (!m_playbackStarted || mpv_get_property(m_handle, "time-pos", MPV_FORMAT_DOUBLE, &seconds) < 0)
        return 0.0;
    return seconds;
}

bool Player::flag(const char* property) const
{
    int value = 0;
    // A property that cannot be read, such as eof-reached with no file open, counts as false.
    return mpv_get_property(m_handle, property, MPV_FORMAT_FLAG, &value) >= 0 && value;
}

Player::State Player::state() const
{
    if (!m_playbackStarted || flag("idle-active"))
        return State::idle;
    // Asked before "pause", because with keep-open libmpv also pauses at the end: a finished file
    // would otherwise read as paused.
    if (flag("eof-reached"))
        return State::finished;
    // The pending list covers the time between sending a seek and libmpv reporting it.
    if (flag("seeking") || !m_seeks.empty())
        return State::seeking;
    return flag("pause") ? State::paused : State::playing;
}

void Player::seek(double seconds, SeekCompletion completion)
{
    // A new seek cuts every earlier one short.
    finishSeeks(false);
    // Sent along with the command and returned in its reply, where drainEvents looks the seek up.
    const quint64 id = m_nextSeekId++;
    m_seeks.push_back(std::make_unique<PendingSeek>(PendingSeek{id, std::move(completion)}));
    // Always a point and three decimals, whatever the locale: 12.3456 becomes "12.346".
    const QByteArray target = QByteArray::number(seconds, 'f', 3);
    const char* command[] = {"seek", target.constData(), "absolute+exact", nullptr};
    if (!globalPlayerOptions().accurateSeek)
        command[2] = "absolute";
    // No reply follows a command that was not queued, so the seek is completed here.
    if (mpv_command_async(m_handle, id, command) < 0)
        finishSeeks(false);
}

// With false every pending seek is completed as cut short, with true only the accepted ones. They
// are moved out of m_seeks before the first completion runs, because a completion may start a new
// seek and so change that list.
void Player::finishSeeks(bool finished)
{
    std::vector<std::unique_ptr<PendingSeek>> done;
    for (auto it = m_seeks.begin(); it != m_seeks.end();) {
        // A seek that libmpv has not yet answered is left waiting: if seek 8 is sent while the
        // restart after seek 7 is still in the queue, that restart does not complete seek 8.
        if (!finished || (*it)->accepted) {
            done.push_back(std::move(*it));
            it = m_seeks.erase(it);
        } else {
            ++it;
        }
    }
    // A completion may destroy this player; nothing here touches it afterwards.
    for (const auto& seek : done)
        tk::guarded([&] { seek->completion(finished); });
}

void Player::setVolume(double volume)
{
    double value = std::clamp(volume, 0.0, 100.0);
    mpv_set_property(m_handle, "volume", MPV_FORMAT_DOUBLE, &value);
}

void Player::setSpeed(double speed)
{
    double value = std::clamp(speed, 0.01, 100.0);
    mpv_set_property(m_handle, "speed", MPV_FORMAT_DOUBLE, &value);
}

void Player::storeObserved(const mpv_event_property& change)
{
    // The format is checked before the data is read, since a property without a value carries
    // none. Position, duration and flags then fall back to 0 or false, while volume and speed keep
    // their last value, as 0 would be a wrong reading for them.
    const bool isFlag = change.format == MPV_FORMAT_FLAG;
    const bool flagValue = isFlag && *static_cast<int*>(change.data) != 0;
    // A property without a value (no file open) reads as its default.
    const bool isNumber = change.format == MPV_FORMAT_DOUBLE;
    const double number = isNumber ? *static_cast<double*>(change.data) : 0.0;
    const QLatin1StringView name(change.name);
    if (name == QLatin1String("duration"))
        m_duration = number;
    else if (name == QLatin1String("time-pos"))
        m_observed.position = number;
    else if (name == QLatin1String("demuxer-cache-duration"))
        m_observed.bufferedAhead = number;
    else if (name == QLatin1String("paused-for-cache"))
        m_observed.waitingForData = flagValue;
    else if (name == QLatin1String("pause"))
        m_observed.paused = flagValue;
    else if (name == QLatin1String("eof-reached"))
        m_observed.atEnd = flagValue;
    else if (name == QLatin1String("volume") && isNumber)
        m_observed.volume = number;
    else if (name == QLatin1String("speed") && isNumber)
        m_observed.speed = number;
}

QString Player::optionValue(const QString& name) const
{
    // The "options/" prefix reaches the option even where a property has the same name. libmpv
    // allocates the text, so it is copied and then given back with mpv_free.
    char* value = mpv_get_property_string(m_handle, ("options/" + name).toUtf8().constData());
    if (!value)
        return {};
    QString text = QString::fromUtf8(value);
    mpv_free(value);
    return text;
}

void Player::drainEvents()
{
    // Cleared before the queue is read: a wake-up during the loop then queues another drain.
    // Cleared afterwards, it could swallow that wake-up and leave an event lying.
    m_drainQueued->store(false);
    const QPointer<Player> alive(this);
    while (alive) {
        // A timeout of 0 returns at once, with MPV_EVENT_NONE when the queue is empty, so the UI
        // thread never waits here. The event is only valid until the next call.
        mpv_event* event = mpv_wait_event(m_handle, 0);
        switch (event->event_id) {
        case MPV_EVENT_NONE:
            return;
        case MPV_EVENT_LOG_MESSAGE: {
            const auto* message = static_cast<mpv_event_log_message*>(event->data);
            const QString text = QString::fromUtf8(message->text).trimmed();
            // Lower levels are more severe, so this takes in errors and fatal messages too.
            if (message->log_level <= MPV_LOG_LEVEL_WARN)
                qCWarning(lcPlayer, "%s: %s", message->prefix, qUtf8Printable(text));
            else
                qCDebug(lcPlayer, "%s: %s", message->prefix, qUtf8Printable(text));
            break;
        }
        case MPV_EVENT_COMMAND_REPLY: {
            const quint64 id = event->reply_userdata;
            // A seek that was cut short has left the list, so its late reply matches nothing and
            // is dropped.
            for (auto it = m_seeks.begin(); it != m_seeks.end(); ++it) {
                if ((*it)->id != id)
                    continue;
                if (event->error >= 0) {
                    (*it)->accepted = true;
                } else {
                    // Taken out of the list before its completion runs, which may start another
                    // seek or destroy the player.
                    const std::unique_ptr<PendingSeek> failed = std::move(*it);
                    m_seeks.erase(it);
                    tk::guarded([&] { failed->completion(false); });
                }
                break;
            }
            break;
        }
        case MPV_EVENT_FILE_LOADED:
            Q_EMIT fileLoaded();
            break;
        case MPV_EVENT_PLAYBACK_RESTART:
            // Set before the completions run, so that currentTime() and state() already answer
            // from libmpv inside them. This event also follows the first start of a file, not just
            // a seek.
            m_playbackStarted = true;
            finishSeeks(true);
            if (alive)
                Q_EMIT stateChanged();
            break;
        case MPV_EVENT_START_FILE:
        case MPV_EVENT_END_FILE: {
            // Start and end alike return the player to idle: values of the old file must not show
            // for the next, and seeks in it can no longer arrive.
            m_playbackStarted = false;
            m_duration = 0.0;
            m_observed.position = 0.0;
            finishSeeks(false);
            // Only the end event carries this structure; the start event's data is of another
            // type.
            const auto* end =
                event->event_id == MPV_EVENT_END_FILE ? static_cast<mpv_event_end_file*>(event->data) : nullptr;
            // The event's memory belongs to the handle, so alive is tested before end is read.
            if (alive && end && end->reason == MPV_END_FILE_REASON_ERROR)
                Q_EMIT failed(QString::fromUtf8(mpv_error_string(end->error)));
            if (alive)
                Q_EMIT stateChanged();
            break;
        }
        case MPV_EVENT_PROPERTY_CHANGE:
            // Stored before the signal, so that handlers already read the new value.
            storeObserved(*static_cast<mpv_event_property*>(event->data));
            Q_EMIT stateChanged();
            break;
        default:
            break;
        }
    }
}

} // namespace player
