#pragma once

#include "toolkit/widgets/screen.h"

// The live classes of every course the user bought, live and upcoming
// together, one live class card each: live when the class's "live_status"
// is "1". Each build asks the shared timetable controller again, which shows
// its last list until the new load starts.
class VideoTimetable final : public tk::Screen {
    Q_OBJECT

public:
    explicit VideoTimetable(QString title, QWidget* parent = nullptr);
    ~VideoTimetable() override;
    Q_DISABLE_COPY_MOVE(VideoTimetable)

protected:
    [[nodiscard]] QWidget* build() override;

private:
    QString m_title;
};
