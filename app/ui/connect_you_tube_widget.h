#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <memory>

class QVBoxLayout;

namespace firebase {
class DataSnapshot;
class ValueListener;
} // namespace firebase

// The membership flavor's panel at the top of its course lists: whether the
// student's YouTube membership is linked to the account, linking it on the
// flavor's subscription site (which reports the result under ytData in the
// app's database) and unlinking it after a confirmation. Every build asks
// the server for the status anew.
class ConnectYouTubeWidget final : public QWidget {
    Q_OBJECT

public:
    explicit ConnectYouTubeWidget(QWidget* parent = nullptr);
    ~ConnectYouTubeWidget() override;
    Q_DISABLE_COPY_MOVE(ConnectYouTubeWidget)

    [[nodiscard]] bool isConnecting() const { return m_connecting; }
    [[nodiscard]] bool isLinked() const { return m_linked; }
    [[nodiscard]] const QString& ytNode() const { return m_ytNode; }

    // The subscription page for `userId` and the one-time `token`: both
    // values percent-encoded, as Base64 holds "+", "/" and "=".
    [[nodiscard]] static QString subscriptionPageAddress(const QString& userId, const QString& token);

    QCoro::Task<> startYoutubeConnection();
    void disconnectYouTube();

private:
    void setUserData();
    // Asks for the status and lays out the blocks from scratch.
    void rebuild();
    QCoro::Task<> loadStatus(int build);
    void showBlocks();
    void watchNode();
    void handleNode(const firebase::DataSnapshot& snapshot);
    QCoro::Task<> onSuccess();
    QCoro::Task<> onFailure();
    QCoro::Task<> confirmDisconnect(QPointer<QWidget> dialog);
    void reloadBonusEpisodes();

    [[nodiscard]] QWidget* linkedBlock();
    [[nodiscard]] QWidget* connectingBlock();
    [[nodiscard]] QWidget* connectBlock();

    QVBoxLayout* m_column;
    QString m_ytNode;
    bool m_connecting = false;
    bool m_linked = false;
    // Set when the last status request failed.
    bool m_statusFailed = false;
    // Counts builds, so that only the newest build's status answer is shown.
    int m_build = 0;
    std::unique_ptr<firebase::ValueListener> m_node;
};
