#pragma once

#include "toolkit/engine/method_channel.h"

#include <QString>
#include <QWidget>

#include <optional>

namespace player {
class PlayerView;
}

namespace tk {
class BinaryMessenger;
class EncodableValue;
} // namespace tk

// The native video view App places by the type "VelvoView": it hosts one
// player view that plays a remote stream or a downloaded file with the
// moving watermark and the seek buttons, and answers App's calls on the
// channel "velvo/method_channel". Its player is torn down exactly once: on
// "dispose", "disposeAndGetTime", removal from its parent, or destruction.
//
// Every view installs its handler under the one channel name, so the most
// recently created view answers every call; a handler whose view is gone
// answers DEALLOCATED.
class VelvoPlatformView final : public QWidget {
    Q_OBJECT

public:
    static constexpr char kChannelName[] = "velvo/method_channel";

    VelvoPlatformView(const QRect& frame, qint64 viewId, const tk::EncodableValue& arguments,
                      tk::BinaryMessenger& messenger, QWidget* parent);
    ~VelvoPlatformView() override;
    Q_DISABLE_COPY_MOVE(VelvoPlatformView)

    // The hosted player view; nullptr after teardown.
    [[nodiscard]] player::PlayerView* playerView() const { return m_playerView; }
    [[nodiscard]] const std::optional<QString>& videoUrl() const { return m_videoUrl; }
    [[nodiscard]] bool isDownloaded() const { return m_isDownloaded; }
    [[nodiscard]] const std::optional<QString>& name() const { return m_name; }
    [[nodiscard]] const std::optional<QString>& watermarkText() const { return m_watermarkText; }
    [[nodiscard]] const QString& referer() const { return m_referer; }
    [[nodiscard]] double delay() const { return m_delay; }
    [[nodiscard]] bool isTornDown() const { return m_isTornDown; }

protected:
    bool event(QEvent* event) override;

private:
    void readCreationMap(const tk::EncodableValue& arguments);
    void setupPlayer();
    void teardownPlayer();
    void setupMethodChannel();
    void handleMethodCall(const tk::MethodCall& call, tk::MethodResult result);

    player::PlayerView* m_playerView = nullptr;
    std::optional<QString> m_videoUrl;
    bool m_isDownloaded = false;
    std::optional<QString> m_name;
    std::optional<QString> m_watermarkText;
    QString m_referer;
    double m_delay = 2.0;
    tk::MethodChannel m_methodChannel;
    bool m_isTornDown = false;
};
