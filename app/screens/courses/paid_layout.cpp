#include "app/screens/courses/paid_layout.h"

#include "app/models/courses/all_course_data.h"
#include "app/models/courses/course_text.h"
#include "app/screens/courses/course_actions.h"
#include "app/screens/courses/tobrinet_course_helper.h"
#include "app/ui/primary_button.h"

#include <QVBoxLayout>

PaidLayout::PaidLayout(const AllCourseData& course, QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new PrimaryButton({.onPressed =
                                             [this, course] {
                                                 if (courseFlag(course.folderWiseCourse))
                                                     course_actions::openFolderCourse(this, course);
                                                 else
                                                     TobrinetCourseHelper::viewCourse(this, course);
                                             },
                                         .title = QStringLiteral("View Course")}));
}
