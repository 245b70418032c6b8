#pragma once

#include <QWidget>

struct SectionOverviewEntity;

// One section's card on the new result screen: its name beside a blue
// "Marks" badge with the section's score, then "Section Question Stats" and
// three columns (Correct, Incorrect, Unattempted), each the label, the
// count and the time spent ("In 01:05 sec").
class SectionWiseStats final : public QWidget {
    Q_OBJECT

public:
    explicit SectionWiseStats(const SectionOverviewEntity& section, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(SectionWiseStats)
};
