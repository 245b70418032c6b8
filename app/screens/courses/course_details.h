#pragma once

#include "toolkit/widgets/screen.h"

#include <QString>

#include <memory>

struct AllCourseData;

// The sales page of one classic course: picture, name, description, price
// (with the struck list price when there is a discount), selling points and
// "Buy Now". Opened with a record, which it shows as it is, or with a course
// id, which it asks the course list controller for each time the page is
// built. Leaving it hands the API back to the app's own root, so a course
// opened from a linked institute's card gives the API back.
class CourseDetails final : public tk::Screen {
    Q_OBJECT

public:
    explicit CourseDetails(const AllCourseData& course, QWidget* parent = nullptr);
    // An id that is blank or "-1" names no course: the page then waits for
    // the controller's next course.
    explicit CourseDetails(QString courseId, QWidget* parent = nullptr);
    ~CourseDetails() override;
    Q_DISABLE_COPY_MOVE(CourseDetails)

    // Whether the list price is shown struck through: "mrp" and "price" are
    // both whole numbers and 0 < price < mrp. A price with decimals, or any
    // text that is not a whole number, shows no struck price.
    [[nodiscard]] static bool showMrp(const AllCourseData& course);

protected:
    [[nodiscard]] QWidget* build() override;

private:
    [[nodiscard]] QWidget* courseView(const AllCourseData& course);
    [[nodiscard]] QWidget* priceLine(const AllCourseData& course) const;

    std::unique_ptr<AllCourseData> m_course;
    QString m_courseId;
};
