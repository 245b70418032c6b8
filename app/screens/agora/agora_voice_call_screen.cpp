/*
 * Builds the call bar and ties three sources to it: the two database streams, the student's taps
 * and the voice engine. The constructor lays out the buttons, subscribes to the streams and starts
 * initAgora, which creates the engine and joins the room in the background. Every mute, from the
 * student or the institute, goes through muteUser and then adjusts the class video's volume. The
 * coroutines can outlive the widget, so those that touch it after a suspension hold a QPointer and
 * check it first. Hanging up only writes to the database; the engine is let go by the destructor.
 */
#include "app/screens/agora/agora_voice_call_screen.h"

#include "app/blocs/hand_raise/hand_raise_bloc.h"
#include "app/firebase/background_write.h"
#include "app/firebase/firebase_helper.h"
#include "app/helpers/ui_helper_messages.h"
#include "app/ui/material_icon_font.h"
#include "platform/firebase/database/value_listener.h"
#include "platform/os/permissions.h"
#include "platform/player/video_controller.h"
#include "platform/voice_call/rtc_engine.h"
#include "toolkit/async/detach.h"
#include "toolkit/json/json.h"
#include "toolkit/provider/provider_scope.h"
#include "toolkit/time/clock.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

#include <chrono>

namespace {

// Code points in the font that materialIconFont returns; CallBarButton draws them as text.
constexpr char32_t kCallMicIcon = 0xe029;
constexpr char32_t kCallMicOffIcon = 0xe02b;
constexpr char32_t kCallEndIcon = 0xe0b1;
constexpr int kCallButtonSize = 40;

// A filled circle with a white Material icon.
class CallBarButton final : public QAbstractButton {
public:
    CallBarButton(QColor fill, char32_t glyph) : m_fill(fill), m_glyph(glyph)
    {
        setFixedSize(kCallButtonSize, kCallButtonSize);
        setCursor(Qt::PointingHandCursor);
    }

    // The base class knows nothing of the glyph, so the repaint has to be asked for here.
    void setGlyph(char32_t glyph)
    {
        m_glyph = glyph;
        update();
    }
    [[nodiscard]] char32_t glyph() const { return m_glyph; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // No pen for the circle, or it would get an outline; the text below needs the pen back,
        // since drawText takes its colour from it.
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_fill);
        painter.drawEllipse(rect());
        painter.setPen(Qt::white);
        painter.setFont(materialIconFont(22));
        // The length is given because m_glyph is a single code point with no terminator after it.
        painter.drawText(rect(), Qt::AlignCenter, QString::fromUcs4(&m_glyph, 1));
    }

private:
    QColor m_fill;
    char32_t m_glyph;
};

// Other values leave the call running.
bool endsTheCall(const tk::Json& status)
{
    return status == "Ended" || status == "Blocked" || status == "Rejected";
}

// The engine is let go after the bar: leaving the room is not waited for.
QCoro::Task<> releaseRtcEngine(std::unique_ptr<voice::RtcEngine> engine)
{
    // The engine is owned by this coroutine's frame, so it lives until both steps are done, and
    // the room is left before the engine is released.
    co_await engine->leaveChannel();
    co_await engine->release();
}

} // namespace

// m_handRaise is a reference, so the bloc has to be found in the initializer list.
AgoraVoiceCallScreen::AgoraVoiceCallScreen(Properties properties, QWidget* parent)
    : QWidget(parent), m_properties(std::move(properties)), m_handRaise(tk::read<HandRaiseBloc>(this))
{
    setObjectName(QStringLiteral("agoraVoiceCall"));
    // A plain QWidget subclass draws its style sheet's border only with this attribute. The rule
    // names the object so that the labels and buttons inside get no border of their own.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#agoraVoiceCall { border: 1.5px solid #E0E0E0; border-radius: 10px; }"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(14, 8, 10, 8);
    auto* connected = new QLabel(QStringLiteral("Connected"));
    connected->setStyleSheet(QStringLiteral("font-size: 18px; font-weight: 600; color: #424242;"));
    row->addWidget(connected);
    row->addStretch(1);
    auto* mute = new CallBarButton(Qt::black, kCallMicIcon);
    mute->setObjectName(QStringLiteral("callMuteButton"));
    m_muteButton = mute;
    connect(mute, &QAbstractButton::clicked, this, [this] { tk::detach(onMuteTapped()); });
    row->addWidget(mute);
    row->addSpacing(8);
    m_disconnectButton = new CallBarButton(QColor(0xE5, 0x39, 0x35), kCallEndIcon);
    m_disconnectButton->setObjectName(QStringLiteral("callEndButton"));
    connect(m_disconnectButton, &QAbstractButton::clicked, this, [this] { hangUp(); });
    row->addWidget(m_disconnectButton);

    // The streams are connected after the buttons exist: an admin mute reaches m_muteButton, which
    // has no value before that.
    const FirebaseHelper database;
    m_adminMute = database.handRaiseMuteStream(m_properties.liveId, m_properties.requestKey);
    connect(m_adminMute.get(), &firebase::ValueListener::valueChanged, this,
            [this](const firebase::DataSnapshot& snapshot) { onAdminMute(snapshot); });
    m_status = database.raiseHandStream(m_properties.liveId, m_properties.requestKey);
    connect(m_status.get(), &firebase::ValueListener::valueChanged, this,
            [this](const firebase::DataSnapshot& snapshot) { onStatus(snapshot); });
    tk::detach(initAgora());
}

AgoraVoiceCallScreen::~AgoraVoiceCallScreen()
{
    // Gives the class video its sound back, in case the bar goes while the microphone is open.
    muteVideoStream(false);
    // A destructor cannot wait, so the engine moves into a detached coroutine. If it is still
    // being created, m_engine is empty and initAgora releases it instead.
    if (m_engine)
        tk::detach(releaseRtcEngine(std::move(m_engine)));
}

QCoro::Task<> AgoraVoiceCallScreen::initAgora()
{
    const QPointer<AgoraVoiceCallScreen> self(this);
    // Whatever the answer, the call goes on: the institute may still hear
    // the student once the microphone is allowed.
    (void)os::requestMicrophonePermission();
    std::unique_ptr<voice::RtcEngine> engine = co_await voice::createAgoraRtcEngine();
    // The bar went while the engine was being created; no member owns the engine yet, so it is
    // released here.
    if (!self) {
        co_await engine->release();
        co_return;
    }
    // From here on the destructor is what lets the engine go.
    m_engine = std::move(engine);
    voice::RtcEngine& joining = *m_engine;
    // Copied into the coroutine's frame, so that joining does not read the bar's members after a
    // suspension.
    const QString roomId = m_properties.roomId;
    const QString token = m_properties.voiceCallToken;
    co_await joining.initialize();
    co_await joining.enableAudio();
    co_await joining.setBroadcasterRole();
    co_await joining.joinChannel(roomId, token);
}

void AgoraVoiceCallScreen::onStatus(const firebase::DataSnapshot& snapshot)
{
    if (endsTheCall(snapshot.value()))
        m_handRaise.add(EndHandRaise{});
}

void AgoraVoiceCallScreen::onAdminMute(const firebase::DataSnapshot& snapshot)
{
    // Lifting the admin mute only clears the flag: the microphone stays off until the student taps
    // the button.
    m_adminMuted = snapshot.value() == true;
    if (!m_adminMuted)
        return;
    // The pointer is passed as a parameter, not captured: parameters are kept in the coroutine's
    // frame, while captures would die with the temporary lambda.
    tk::detach([](QPointer<AgoraVoiceCallScreen> self) -> QCoro::Task<> {
        co_await self->muteUser(true);
        if (self)
            self->muteVideoStream(false);
    }(this));
    m_adminMuteNotice = tk::singleShot(std::chrono::milliseconds(kAdminMuteNoticeDelayMs), [this] {
        if (isVisible())
            UIHelper::showMessage(this, QStringLiteral("You have been muted by the Admin"));
    });
}

QCoro::Task<> AgoraVoiceCallScreen::onMuteTapped()
{
    const QPointer<AgoraVoiceCallScreen> self(this);
    // Turning the microphone off is open to the student at any time; the admin mute is looked at
    // only when turning it on.
    if (!m_muted) {
        co_await muteUser(true);
        if (self)
            muteVideoStream(false);
    } else if (m_adminMuted) {
        UIHelper::showMessage(this, QStringLiteral("You have been muted by Admin"));
    } else {
        co_await muteUser(false);
        if (self)
            muteVideoStream(true);
    }
}

void AgoraVoiceCallScreen::hangUp()
{
    const FirebaseHelper database;
    writeInBackground("Ending the voice call", database.endHandRaiseCall(m_properties.liveId, m_properties.requestKey));
}

// Stops the outgoing stream first, then switches flag and icon, then the local audio and the
// publishing. For muted = true the engine gets muteLocalAudioStream(true), enableLocalAudio(false)
// and publishMicrophone(false).
QCoro::Task<> AgoraVoiceCallScreen::muteUser(bool muted)
{
    const QPointer<AgoraVoiceCallScreen> self(this);
    // Before the engine exists only the flag changes; the engine joins with
    // the microphone open, as every call starts.
    if (m_engine) {
        voice::RtcEngine& engine = *m_engine;
        co_await engine.muteLocalAudioStream(muted);
        if (!self)
            co_return;
    }
    m_muted = muted;
    // The cast holds because the constructor puts a CallBarButton there; the header knows only the
    // base class.
    static_cast<CallBarButton*>(m_muteButton)->setGlyph(muted ? kCallMicOffIcon : kCallMicIcon);
    if (!m_engine)
        co_return;
    voice::RtcEngine& engine = *m_engine;
    const bool open = !muted;
    co_await engine.enableLocalAudio(open);
    if (!self)
        co_return;
    co_await engine.publishMicrophone(open);
}

// True turns the class video down to 0, false back to full volume, so callers pass the opposite of
// the microphone's muted state.
void AgoraVoiceCallScreen::muteVideoStream(bool silence)
{
    if (m_properties.videoController)
        m_properties.videoController->setVolume(silence ? 0.0 : 1.0);
}
