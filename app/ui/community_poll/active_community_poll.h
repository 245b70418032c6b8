#pragma once

#include "app/models/live/poll_data.h"
#include "toolkit/json/json.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

class QVBoxLayout;
class CommunityPollOptionsTile;

namespace firebase {
class DataSnapshot;
class ValueListener;
} // namespace firebase

// A community poll's options, one tile each, read from the app's own
// database when made: the poll, the student's earlier vote, and its counts,
// followed live when `isLive` and read once otherwise. Until the poll and
// the vote are read, and while the poll or its counts are absent, a spinner
// stands in; a poll that cannot be read leaves the space empty. A tap votes
// once: the vote counts by the database's increment and is kept once
// counted, so later taps, and taps while it is sent, change nothing.
class ActiveCommunityPoll final : public QWidget {
    Q_OBJECT

public:
    enum class Showing { nothing, loading, options };

    ActiveCommunityPoll(QString pollId, bool isLive, QWidget* parent = nullptr);
    ~ActiveCommunityPoll() override;
    Q_DISABLE_COPY_MOVE(ActiveCommunityPoll)

    [[nodiscard]] Showing showing() const { return m_showing; }
    [[nodiscard]] std::optional<qint64> chosenIndex() const { return m_chosen; }
    [[nodiscard]] QList<CommunityPollOptionsTile*> tiles() const { return m_tiles; }
    // Votes for option `index`, as a tap on its tile does.
    void vote(qint64 index);

private:
    QCoro::Task<> load();
    QCoro::Task<> sendVote(qint64 index);
    // The counts' snapshot merged into the poll read, as tiles.
    void buildActivePollBody(const firebase::DataSnapshot& counts);
    void display(Showing showing);
    void showTiles();

    QString m_pollId;
    bool m_isLive;
    tk::Json m_pollMap;
    std::optional<PollData> m_poll;
    std::optional<qint64> m_chosen;
    bool m_voting = false;
    Showing m_showing = Showing::nothing;
    std::unique_ptr<firebase::ValueListener> m_counts;
    QWidget* m_spinner;
    QWidget* m_optionsBox;
    QVBoxLayout* m_optionsColumn;
    QList<CommunityPollOptionsTile*> m_tiles;
};
