#pragma once

#include "app/models/live/poll_data.h"
#include "toolkit/json/json.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

class PollOptionsTile;
class PollTimer;
class QVBoxLayout;

namespace firebase {
class DataSnapshot;
class ValueListener;
} // namespace firebase

namespace tk {
class Timer;
} // namespace tk

// A live class's quick poll: the question the institute asks now, one vote
// per student, then every option's share and, for a poll with correct
// answers, which options were right. Shown while the class has an active
// poll whose counts exist; hidden otherwise, and always for an empty live
// id, which is never asked for.
//
// Two forms: over the video in full screen (`isOverlay`: a dark box with the
// options side by side, expanded whenever a new question arrives) and docked
// in the live chat (a tile in the flavor's colour with the options stacked,
// expanded as the student last left it).
//
// The vote (on a tapped option) is kept on the device only once the
// database has counted it, so a failed count leaves voting open; a poll
// voted on before comes back with its choice when the class is opened
// again, and a new question drops the old vote.
class Poll final : public QWidget {
    Q_OBJECT

public:
    Poll(QString liveId, bool isOverlay, QWidget* parent = nullptr);
    ~Poll() override;
    Q_DISABLE_COPY_MOVE(Poll)

    [[nodiscard]] const QString& liveId() const { return m_liveId; }
    [[nodiscard]] bool isOverlay() const { return m_isOverlay; }
    // The poll shown now, with its counts; none while nothing shows.
    [[nodiscard]] const std::optional<PollData>& shownPoll() const { return m_shown; }
    // The student's vote on the shown poll.
    [[nodiscard]] std::optional<qint64> shownChoice() const { return m_choice; }
    [[nodiscard]] bool isExpanded() const { return m_expanded; }
    [[nodiscard]] const QList<PollOptionsTile*>& optionTiles() const { return m_tiles; }
    // Its wrapped question would make its layout's full height its least in
    // a column (a column takes such a height as given): the poll may shrink
    // to its options' single lines instead, when its panel is short.
    [[nodiscard]] bool hasHeightForWidth() const override { return false; }
    // When the shown poll arrived, in milliseconds since the epoch: the
    // start of the student's answering time.
    [[nodiscard]] qint64 startTimeMs() const { return m_startTimeMs; }

    // Expands or collapses the poll's tile.
    void setExpanded(bool expanded);

    // What a tap on option `index` does: nothing once a choice shows or while
    // a vote is on its way; else the tile collapses after 2 seconds and, when
    // the institute accepts votes, the vote is counted (and scored for a poll
    // with correct answers), then kept.
    QCoro::Task<> vote(qint64 index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void watch();
    void onActivePoll(const firebase::DataSnapshot& snapshot);
    void onAnswers(const firebase::DataSnapshot& snapshot);
    void forgetLocalVote();
    // Shows the poll as the two values have it now: the whole panel for a new
    // question, only the tiles for new counts.
    void showPoll();
    void clearPanel();
    void buildPanel(const PollData& poll);
    void updateTiles(const PollData& poll);
    void showExpansion();
    // The overlay box takes 62 % of the window's width, and the tiles follow
    // the window's size.
    void fitToWindow();
    [[nodiscard]] std::optional<tk::Json> leaderboardEntry(const PollData& poll, qint64 index) const;

    QString m_liveId;
    bool m_isOverlay;
    std::unique_ptr<firebase::ValueListener> m_activePoll;
    std::unique_ptr<firebase::ValueListener> m_answers;
    // The active poll with the counts merged in; none before its first
    // value and while no poll runs.
    std::optional<tk::Json> m_pollMap;
    // The counts node's last value; none before the first and while absent.
    std::optional<tk::Json> m_counts;
    std::optional<PollData> m_localVote;
    std::optional<PollData> m_shown;
    std::optional<qint64> m_choice;
    qint64 m_startTimeMs = 0;
    bool m_expanded = false;
    bool m_voting = false;
    std::unique_ptr<tk::Timer> m_collapse;

    QVBoxLayout* m_column;
    QWidget* m_panel = nullptr;
    QWidget* m_body = nullptr;
    QList<PollOptionsTile*> m_tiles;
};
