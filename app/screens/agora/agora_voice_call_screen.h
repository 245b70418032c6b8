#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <memory>

class HandRaiseBloc;
class QAbstractButton;

namespace firebase {
class DataSnapshot;
class ValueListener;
} // namespace firebase

namespace player {
class VideoController;
}

namespace tk {
class Timer;
}

namespace voice {
class RtcEngine;
}

// The call bar of an accepted hand raise: "Connected", the microphone
// button and the hang-up button. It joins the call's room through the voice
// engine, follows the request's status (a status that ends the call ends the
// hand raise, which removes the bar) and the institute's mute switch, and
// silences the class video while the student's microphone is open.
class AgoraVoiceCallScreen final : public QWidget {
    Q_OBJECT

public:
    struct Properties {
        QString liveId;
        QString requestKey;
        QString roomId;
        QString voiceCallToken;
        // The class video, whose volume follows the microphone; none leaves
        // the video alone.
        player::VideoController* videoController = nullptr;
    };

    static constexpr int kAdminMuteNoticeDelayMs = 1000;

    explicit AgoraVoiceCallScreen(Properties properties, QWidget* parent = nullptr);
    ~AgoraVoiceCallScreen() override;
    Q_DISABLE_COPY_MOVE(AgoraVoiceCallScreen)

    // True while the student's microphone is off.
    [[nodiscard]] bool isMuted() const { return m_muted; }
    [[nodiscard]] bool isAdminMuted() const { return m_adminMuted; }
    [[nodiscard]] QAbstractButton* muteButton() const { return m_muteButton; }
    [[nodiscard]] QAbstractButton* disconnectButton() const { return m_disconnectButton; }

private:
    QCoro::Task<> initAgora();
    void onStatus(const firebase::DataSnapshot& snapshot);
    void onAdminMute(const firebase::DataSnapshot& snapshot);
    QCoro::Task<> onMuteTapped();
    void hangUp();
    QCoro::Task<> muteUser(bool muted);
    void muteVideoStream(bool silence);

    Properties m_properties;
    HandRaiseBloc& m_handRaise;
    std::unique_ptr<voice::RtcEngine> m_engine;
    bool m_muted = false;
    bool m_adminMuted = false;
    std::unique_ptr<firebase::ValueListener> m_status;
    std::unique_ptr<firebase::ValueListener> m_adminMute;
    std::unique_ptr<tk::Timer> m_adminMuteNotice;
    QAbstractButton* m_muteButton;
    QAbstractButton* m_disconnectButton;
};
