#pragma once

#include <QWidget>

struct CourseLiveUpcomingData;

// A course's classes live now ("Live") and still to come ("Upcoming"), one
// card per class in the server's order, on white; the empty panel when
// there are none.
class LiveUpcoming final : public QWidget {
    Q_OBJECT

public:
    explicit LiveUpcoming(const CourseLiveUpcomingData& data, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(LiveUpcoming)
};
