#pragma once

#include "toolkit/widgets/screen.h"

#include <memory>

class FolderCourseContentBloc;
struct AllCourseData;

// The course screen of a folder course: its tab set, built once by its own
// controller when the screen starts. Leaving it hands the API back to the
// app's own root.
class FolderLevelCoursesDetailScreen final : public tk::Screen {
    Q_OBJECT

public:
    // `hideOverview`: opened from a combo course's "Courses" tab.
    explicit FolderLevelCoursesDetailScreen(const AllCourseData& course, bool hideOverview = false,
                                            QWidget* parent = nullptr);
    ~FolderLevelCoursesDetailScreen() override;
    Q_DISABLE_COPY_MOVE(FolderLevelCoursesDetailScreen)

    [[nodiscard]] const AllCourseData& course() const { return *m_course; }

protected:
    [[nodiscard]] QWidget* build() override;

private:
    std::unique_ptr<AllCourseData> m_course;
    std::unique_ptr<FolderCourseContentBloc> m_bloc;
};
