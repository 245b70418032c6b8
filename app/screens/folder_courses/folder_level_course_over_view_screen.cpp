#include "app/screens/folder_courses/folder_level_course_over_view_screen.h"

#include "app/helpers/ui_helper_noe.h"
#include "app/models/courses/course_text.h"
#include "app/screens/courses/course_validity_text_widget.h"
#include "app/screens/courses/course_widgets.h"
#include "app/screens/folder_courses/course_overview_parts.h"
#include "app/screens/folder_courses/course_overview_price.h"
#include "app/ui/course_html_text.h"
#include "app/ui/course_purchase/price_footer.h"
#include "app/ui/elided_text.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace parts = course_overview_parts;

FolderLevelCourseOverViewScreen::FolderLevelCourseOverViewScreen(const AllCourseData& course, QWidget* parent)
    : tk::Screen(parent), m_course(course)
{
    setObjectName(QStringLiteral("FolderLevelCourseOverViewScreen"));
}

FolderLevelCourseOverViewScreen::~FolderLevelCourseOverViewScreen() = default;

QWidget* FolderLevelCourseOverViewScreen::priceRow() const
{
    const CourseOverviewPrice price = CourseOverviewPrice::of(m_course);
    auto* row = new QWidget;
    row->setObjectName(QStringLiteral("overviewPriceRow"));
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    auto* shown = parts::heading(price.priceText, 20);
    shown->setObjectName(QStringLiteral("overviewPrice"));
    layout->addWidget(shown);
    if (price.strikeText)
        layout->addWidget(parts::struckText(*price.strikeText));
    if (price.discountText)
        layout->addWidget(parts::pill(*price.discountText, 0xFF4CAF50));
    layout->addStretch();
    return row;
}

QWidget* FolderLevelCourseOverViewScreen::details() const
{
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(15, 15, 15, 15);
    column->setSpacing(8);
    auto* name = new ElidedText(courseText(m_course.courseName), {.fontSize = 20, .fontWeight = 700}, 2);
    name->setObjectName(QStringLiteral("overviewCourseName"));
    column->addWidget(name);
    if (CourseOverviewPrice::of(m_course).shown)
        column->addWidget(priceRow());
    column->addWidget(new CourseValidityTextWidget(courseText(m_course.expiryMode), courseText(m_course.validity),
                                                   courseText(m_course.validityType), courseText(m_course.startDate),
                                                   courseText(m_course.endDate)));
    auto* divider = new QFrame;
    divider->setFrameShape(QFrame::HLine);
    divider->setStyleSheet(QStringLiteral("color: #E0E0E0;"));
    column->addWidget(divider);
    column->addWidget(parts::heading(QStringLiteral("Description"), 17));
    column->addWidget(new CourseHtmlText(courseText(m_course.courseDescription)));
    column->addStretch();
    return box;
}

QWidget* FolderLevelCourseOverViewScreen::build()
{
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("overviewContent"));
    content->setStyleSheet(QStringLiteral("#overviewContent { background: #F5F5F5; }"));
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    const QString thumbnail = courseText(m_course.courseThumbnail);
    const QString video = courseText(m_course.courseDemoVideo);
    auto* media = new QWidget;
    auto* inset = new QVBoxLayout(media);
    if (UIHelper::isStringNOE(video)) {
        inset->setContentsMargins(12, 12, 12, 0);
        inset->addWidget(course_widgets::thumbnail(thumbnail, 8));
    } else {
        inset->setContentsMargins(0, 0, 0, 0);
        inset->addWidget(parts::demoVideo(video, thumbnail));
    }
    column->addWidget(media);
    column->addWidget(details(), 1);

    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(course_widgets::verticalScroll(content), 1);
    if (courseText(m_course.isPaid) == u"0")
        layout->addWidget(new PriceFooter(m_course));
    return page;
}
