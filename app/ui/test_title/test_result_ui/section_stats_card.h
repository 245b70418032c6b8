#pragma once

#include <QWidget>

struct SectionOverviewEntity;

// One section on the classic overview: its name, "Section Marks" with the
// score and the cut-off score, "Section Question Stats" with the three
// counts, and the section's time grid.
class SectionStatsCard final : public QWidget {
    Q_OBJECT

public:
    explicit SectionStatsCard(const SectionOverviewEntity& section, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(SectionStatsCard)
};
