#pragma once

#include "app/models/courses/all_course_data.h"
#include "app/models/courses/course_live_upcoming_data.h"
#include "app/models/courses/course_record_data.h"
#include "toolkit/widgets/screen.h"

#include <optional>

// The live page of a course: its live and upcoming classes, and, when it
// has past live classes, those in a second tab. It sends its one load to
// the shared course-list controller when first built and draws only that
// load's states; a failed load shows its failure.
class CourseLiveUpcoming final : public tk::Screen {
    Q_OBJECT

public:
    struct Properties {
        QString courseId;
        bool isFolderCourse = false;
        // A folder course's live and upcoming classes its screen already
        // loaded.
        std::optional<CourseLiveUpcomingData> liveUpcomingData;
        AllCourseData course;
    };

    explicit CourseLiveUpcoming(Properties properties, QWidget* parent = nullptr);

    // The tab a loaded page opens on: none without past classes (no tabs),
    // else the past classes' (1) when nothing is live or to come, else the
    // live and upcoming classes' (0).
    [[nodiscard]] static std::optional<int> firstTab(const CourseLiveUpcomingData& data,
                                                     const QList<CourseRecordData>& pastClasses);
    ~CourseLiveUpcoming() override;
    Q_DISABLE_COPY_MOVE(CourseLiveUpcoming)

protected:
    [[nodiscard]] QWidget* build() override;

private:
    Properties m_p;
};
