#pragma once

#include "app/models/tests/top_scorers_model.h"

#include <QList>
#include <QWidget>

#include <optional>

// A test's top scorers, a ScorerCard each in list order, at most `maxItems`
// of them when given; "No data found" (the empty-state panel) for none.
// Embedded, the list takes the room of all its rows; full screen, it is a
// page of its own with the common app bar and scrolls.
class TopScorers final : public QWidget {
    Q_OBJECT

public:
    struct Properties {
        QList<TopScorersModel> scorers;
        std::optional<int> maxItems;
        bool fullScreen = false;
    };

    explicit TopScorers(Properties properties, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(TopScorers)

    // The rows shown: `maxItems` when given and below `count`, else `count`.
    [[nodiscard]] static qsizetype getItemCount(qsizetype count, std::optional<int> maxItems);

    [[nodiscard]] qsizetype rowCount() const { return m_rowCount; }

private:
    [[nodiscard]] QWidget* buildUI(const Properties& properties);

    qsizetype m_rowCount = 0;
};
