#pragma once

#include "toolkit/json/json_fwd.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <memory>

class QGridLayout;
class QLabel;

namespace firebase {
class DataSnapshot;
class ValueListener;
} // namespace firebase

// The "Leaderboard" dialog of a live class's quick polls: the ten best
// entries, live, in ten numbered cells of two columns filled row by row,
// highest score first and, on equal scores, the quicker answer first. A
// cell shows the first word of the student's name and the score in points;
// a cell without an entry, and the points of an entry whose score does not
// read as a number, show dashes.
class PollLeaderBoardDialog final : public QWidget {
    Q_OBJECT

public:
    static constexpr int kCells = 10;

    explicit PollLeaderBoardDialog(QString chatKey, QWidget* parent = nullptr);
    ~PollLeaderBoardDialog() override;
    Q_DISABLE_COPY_MOVE(PollLeaderBoardDialog)

    struct Cell {
        QString name;
        QString points;

        friend bool operator==(const Cell&, const Cell&) = default;
    };
    // The ten cells for the entries of a delivered leaderboard (a map of
    // entries, or null), in cell order.
    [[nodiscard]] static QList<Cell> cellsFor(const tk::Json& leaderboard);

    // The cells shown; empty before the first delivery.
    [[nodiscard]] const QList<Cell>& cells() const { return m_cells; }

private:
    void showEntries(const firebase::DataSnapshot& snapshot);

    std::unique_ptr<firebase::ValueListener> m_entries;
    QList<Cell> m_cells;
    QWidget* m_body;
    QGridLayout* m_grid = nullptr;
};
