#pragma once

#include "app/models/courses/all_course_data.h"
#include "toolkit/widgets/screen.h"

// The "Overview" tab of a folder course the student has not bought, in the
// default design: the picture or promotional video, the name, the price row,
// the validity, the description, and the buy bar while the course is unpaid.
class FolderLevelCourseOverViewScreen final : public tk::Screen {
    Q_OBJECT

public:
    explicit FolderLevelCourseOverViewScreen(const AllCourseData& course, QWidget* parent = nullptr);
    ~FolderLevelCourseOverViewScreen() override;
    Q_DISABLE_COPY_MOVE(FolderLevelCourseOverViewScreen)

protected:
    [[nodiscard]] QWidget* build() override;

private:
    [[nodiscard]] QWidget* details() const;
    [[nodiscard]] QWidget* priceRow() const;

    AllCourseData m_course;
};
