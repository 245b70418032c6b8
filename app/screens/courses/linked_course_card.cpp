#include "app/screens/courses/linked_course_card.h"

#include "app/blocs/courses/linked_courses/linked_course_switch.h"
#include "app/config/api_root_switch.h"
#include "app/config/screen_factories.h"
#include "app/helpers/page_route.h"
#include "app/helpers/strings.h"
#include "app/models/courses/all_course_data.h"
#include "app/models/courses/course_text.h"
#include "app/screens/courses/course_actions.h"
#include "app/screens/courses/course_details.h"
#include "app/screens/courses/course_style.h"
#include "app/screens/courses/course_subjects.h"
#include "app/screens/courses/course_widgets.h"
#include "app/screens/courses/feature_widget.h"
#include "app/ui/primary_button.h"
#include "app/ui/secondary_button.h"
#include "app/ui/tab_layout.h"
#include "app/ui/tab_pages.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

LinkedCourseCard::LinkedCourseCard(const AllCourseData& course, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("LinkedCourseCard"));
    auto* frame = new QWidget;
    frame->setObjectName(QStringLiteral("linkedCourseCard"));
    course_widgets::paintAsCard(frame, course_style::kGap);
    auto* column = new QVBoxLayout(frame);
    column->setContentsMargins(8, 8, 8, 8);
    column->setSpacing(0);
    column->addWidget(course_widgets::thumbnail(courseText(course.courseThumbnail), course_style::kGap));
    column->addSpacing(course_style::kGap);
    column->addWidget(course_widgets::label(courseText(course.courseName),
                                            {.fontSize = course_style::kLinkedCourseNameSize, .fontWeight = 700}));
    column->addSpacing(course_style::kGap);
    const bool isFolderCourse = courseFlag(course.folderWiseCourse);
    if (!isFolderCourse) {
        for (const tk::Json* feature : {&course.courseFeature1, &course.courseFeature2, &course.courseFeature3,
                                        &course.courseFeature4, &course.courseFeature5})
            column->addWidget(FeatureWidget::linkedCourseFeature(courseText(*feature)));
    }
    const bool notBought = courseText(course.isPaid) == u"0";
    if (notBought) {
        auto* priceRow = new QHBoxLayout;
        priceRow->addWidget(course_widgets::label(
            Strings::rupeeSymbol(), {.color = course_style::kDeepOrange, .fontSize = course_style::kPriceSize}));
        priceRow->addWidget(
            course_widgets::label(courseText(course.price), {.fontSize = course_style::kPriceSize, .fontWeight = 700}));
        priceRow->addStretch();
        column->addLayout(priceRow);
    }
    column->addSpacing(course_style::kGap);
    column->addWidget(notBought ? notPaidLayout(course) : paidLayout(course));

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(course_style::kGap, course_style::kGap, course_style::kGap, 0);
    outer->addWidget(frame);
}

void LinkedCourseCard::viewCourse(const QWidget* context, const AllCourseData& course)
{
    if (!switchToLinkedCourse(course))
        return;
    if (courseFlag(course.folderWiseCourse)) {
        if (courseText(course.type) == u"COURSE")
            course_actions::openFolderCourse(context, course);
        return;
    }
    const QString id = courseText(course.id);
    TabLayout::Properties page{.nestedHeader = true};
    page.tabs.push_back({QStringLiteral("Recorded"), new CourseSubjects(id, courseFlag(course.isPaid), course)});
    page.tabs.push_back({QStringLiteral("Live"),
                         ScreenFactories::shared().make(
                             {ScreenId::CourseLiveUpcoming, {id, false, QVariant(), QVariant::fromValue(course)}})});
    moveTo(context, new TabLayout(std::move(page)));
}

QWidget* LinkedCourseCard::paidLayout(const AllCourseData& course)
{
    return new PrimaryButton(
        {.onPressed = [this, course] { viewCourse(this, course); }, .title = QStringLiteral("View Course")});
}

QWidget* LinkedCourseCard::notPaidLayout(const AllCourseData& course)
{
    auto* buttons = new QWidget;
    auto* column = new QVBoxLayout(buttons);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(course_style::kGap);
    if (!courseFlag(course.folderWiseCourse)) {
        column->addWidget(new SecondaryButton({.onPressed =
                                                   [this, course] {
                                                       if (switchToLinkedCourse(course))
                                                           moveTo(this, new CourseDetails(course));
                                                   },
                                               .title = QStringLiteral("View Details")}));
    }
    const bool isFree = courseText(course.price) == u"-10";
    column->addWidget(
        new SecondaryButton({.onPressed =
                                 [this, course, isFree] {
                                     if (!isFree)
                                         viewCourse(this, course);
                                     else if (switchToLinkedCourse(course))
                                         course_actions::buyCourseForFree(this, course);
                                 },
                             .title = isFree ? QStringLiteral("Buy for Free") : QStringLiteral("View Demo")}));
    column->addWidget(new PrimaryButton({.onPressed =
                                             [this, course] {
                                                 restoreBaseUrl();
                                                 course_actions::startPurchase(this, course, true);
                                             },
                                         .title = Strings::buy(QStringLiteral(" Now"))}));
    return buttons;
}
