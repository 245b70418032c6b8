#pragma once

#include <QString>
#include <QWidget>

#include <optional>

struct AllCourseData;
struct MyCourseData;

// One course on the my-courses list (a purchased course) or in the global
// search (a catalogue course, when there is no purchased one). A purchased
// course's "View Course" first moves the API to the course's institute (or
// back to the app's own) and opens nothing when that cannot be done; a
// catalogue course offers "View Details" until bought. `expirySwitch` "1"
// shows the expiry date.
class MyCourseCard final : public QWidget {
    Q_OBJECT

public:
    MyCourseCard(const std::optional<MyCourseData>& myCourse, const std::optional<AllCourseData>& course,
                 const QString& expirySwitch, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(MyCourseCard)

private:
    void purchasedCourse(const MyCourseData& course, const QString& expirySwitch);
    void catalogueCourse(const AllCourseData& course, const QString& expirySwitch);
};
