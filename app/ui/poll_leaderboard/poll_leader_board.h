#pragma once

#include <QString>
#include <QWidget>

#include <memory>

namespace firebase {
class DataSnapshot;
class ValueListener;
} // namespace firebase

// The underlined link "View Leaderboard" in the live chat's options, shown
// only while the institute has switched the quick polls' leaderboard on
// (the boolean true; any other value, or none, hides it). A tap opens the
// leaderboard dialog, which a tap outside closes.
class PollLeaderBoard final : public QWidget {
    Q_OBJECT

public:
    explicit PollLeaderBoard(QString chatKey, QWidget* parent = nullptr);
    ~PollLeaderBoard() override;
    Q_DISABLE_COPY_MOVE(PollLeaderBoard)

    [[nodiscard]] const QString& chatKey() const { return m_chatKey; }
    [[nodiscard]] bool isLeaderBoardEnabled() const { return m_enabled; }

    // Opens the leaderboard dialog, as a tap on the link does.
    void openLeaderBoard();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void onSwitch(const firebase::DataSnapshot& snapshot);

    QString m_chatKey;
    bool m_enabled = false;
    std::unique_ptr<firebase::ValueListener> m_switch;
};
