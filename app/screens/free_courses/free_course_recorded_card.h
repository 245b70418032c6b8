#pragma once

#include <QWidget>

struct FreeCourseRecordedData;

// One recorded free class, 130 high: its picture beside its title, "Watch "
// and "View PDF" (when it has a PDF). Only the buttons act.
class FreeCourseRecordedCard final : public QWidget {
    Q_OBJECT

public:
    explicit FreeCourseRecordedCard(const FreeCourseRecordedData& item, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(FreeCourseRecordedCard)
};
