#include "app/screens/courses/my_course_card.h"

#include "app/blocs/courses/linked_courses/linked_course_switch.h"
#include "app/helpers/page_route.h"
#include "app/helpers/ui_helper_layout.h"
#include "app/models/courses/all_course_data.h"
#include "app/models/courses/course_text.h"
#include "app/models/courses/my_course_data.h"
#include "app/screens/courses/course_actions.h"
#include "app/screens/courses/course_details.h"
#include "app/screens/courses/course_style.h"
#include "app/screens/courses/course_widgets.h"
#include "app/screens/courses/tobrinet_course_helper.h"
#include "app/ui/primary_button.h"
#include "toolkit/media/media_query.h"

#include <QVBoxLayout>

namespace {

constexpr double kButtonHeightShare = 0.04;

// The card's frame and its column: the picture, the name and the expiry
// line, to which the caller adds the button.
QVBoxLayout* myCourseCardColumn(QWidget* card, const QString& thumbnail, const QString& name, const QString& expiryDate,
                                const QString& expirySwitch)
{
    auto* frame = new QWidget;
    frame->setObjectName(QStringLiteral("myCourseCard"));
    course_widgets::paintAsCard(frame, course_style::kCardRadius);
    auto* column = new QVBoxLayout(frame);
    column->setContentsMargins(course_style::kGap, course_style::kGap, course_style::kGap, course_style::kGap);
    column->setSpacing(course_style::kGap);
    column->addWidget(course_widgets::thumbnail(thumbnail, course_style::kCardRadius));
    column->addWidget(course_widgets::label(
        name, {.color = course_style::kDarkGrey, .fontSize = course_style::kCourseNameSize, .fontWeight = 700}));
    if (expirySwitch == u"1" && !expiryDate.isEmpty())
        column->addWidget(course_widgets::label(QStringLiteral("Expiry Date - ") + expiryDate, {}));

    const EdgeInsets margin = UIHelper::getCardMargin(card);
    auto* outer = new QVBoxLayout(card);
    outer->setContentsMargins(int(margin.left), int(margin.top), int(margin.right), int(margin.bottom));
    outer->addWidget(frame);
    return column;
}

} // namespace

MyCourseCard::MyCourseCard(const std::optional<MyCourseData>& myCourse, const std::optional<AllCourseData>& course,
                           const QString& expirySwitch, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("MyCourseCard"));
    if (myCourse)
        purchasedCourse(*myCourse, expirySwitch);
    else
        catalogueCourse(course.value_or(AllCourseData{}), expirySwitch);
}

void MyCourseCard::purchasedCourse(const MyCourseData& course, const QString& expirySwitch)
{
    QVBoxLayout* column = myCourseCardColumn(this, courseText(course.courseThumbnail), courseText(course.courseName),
                                             courseText(course.expiryDate), expirySwitch);
    column->addWidget(new PrimaryButton({.onPressed =
                                             [this, course] {
                                                 if (!handleLinkedCourse(course))
                                                     return;
                                                 const AllCourseData opened = AllCourseData::fromMyCourseData(course);
                                                 if (courseFlag(opened.folderWiseCourse))
                                                     course_actions::openFolderCourse(this, opened);
                                                 else
                                                     TobrinetCourseHelper::viewCourse(this, opened);
                                             },
                                         .title = QStringLiteral("View Course")}));
}

void MyCourseCard::catalogueCourse(const AllCourseData& course, const QString& expirySwitch)
{
    QVBoxLayout* column = myCourseCardColumn(this, courseText(course.courseThumbnail), courseText(course.courseName),
                                             courseText(course.expiryDate), expirySwitch);
    const bool isBought = courseText(course.isPaid) != u"0";
    const double height = tk::MediaQuery::of(this).size.height() * kButtonHeightShare;
    column->addWidget(
        new PrimaryButton({.onPressed =
                               [this, course, isBought] {
                                   if (isBought)
                                       TobrinetCourseHelper::viewCourse(this, course);
                                   else
                                       moveTo(this, new CourseDetails(courseText(course.id)));
                               },
                           .title = isBought ? QStringLiteral("View Course") : QStringLiteral("View Details"),
                           .height = height}));
}
