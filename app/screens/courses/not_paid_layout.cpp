#include "app/screens/courses/not_paid_layout.h"

#include "app/helpers/page_route.h"
#include "app/helpers/strings.h"
#include "app/models/courses/all_course_data.h"
#include "app/models/courses/course_text.h"
#include "app/screens/courses/course_actions.h"
#include "app/screens/courses/course_details.h"
#include "app/screens/courses/course_style.h"
#include "app/screens/courses/tobrinet_course_helper.h"
#include "app/ui/primary_button.h"
#include "app/ui/secondary_button.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

NotPaidLayout::NotPaidLayout(const AllCourseData& course, QWidget* parent) : QWidget(parent)
{
    const bool isFree = courseText(course.price) == u"-10";
    auto* details = new SecondaryButton({.onPressed = [this, course] { moveTo(this, new CourseDetails(course)); },
                                         .title = QStringLiteral("View Details")});
    auto* second =
        new SecondaryButton({.onPressed =
                                 [this, course, isFree] {
                                     if (isFree)
                                         course_actions::buyCourseForFree(this, course);
                                     else
                                         TobrinetCourseHelper::viewCourse(this, course);
                                 },
                             .title = isFree ? QStringLiteral("Buy for Free") : QStringLiteral("View Demo")});

    auto* row = new QHBoxLayout;
    row->setSpacing(course_style::kGap);
    row->addWidget(details, 1);
    row->addWidget(second, 1);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(course_style::kGap);
    column->addLayout(row);
    // A free course is claimed with "Buy for Free"; it has nothing to buy.
    if (!isFree) {
        column->addWidget(
            new PrimaryButton({.onPressed = [this, course] { course_actions::startPurchase(this, course); },
                               .title = Strings::buy(QStringLiteral(" Now"))}));
    }
}
