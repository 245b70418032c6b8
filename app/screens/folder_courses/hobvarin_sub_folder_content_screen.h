#pragma once

#include "app/models/courses/all_course_data.h"
#include "app/models/courses/course_record_data.h"

#include <QWidget>

// The Hobvarin flavor's folder: four tabs, "All", "Lectures", "Notes" and
// "Tests", each a sub-folder list of the folder with a controller of its
// own, unfiltered or filtered to videos, PDFs and tests.
class HobvarinSubFolderContentScreen final : public QWidget {
    Q_OBJECT

public:
    HobvarinSubFolderContentScreen(const CourseRecordData& folder, const AllCourseData& course,
                                   QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(HobvarinSubFolderContentScreen)
};
