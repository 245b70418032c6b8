#pragma once

#include <QWidget>

struct TopScorersModel;

// One top scorer: the rank in a red circle, then the name (at most two
// lines) over the marks. The photo is not shown.
class ScorerCard final : public QWidget {
    Q_OBJECT

public:
    explicit ScorerCard(const TopScorersModel& scorer, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(ScorerCard)
};
