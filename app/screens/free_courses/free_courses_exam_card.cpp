/*
 * Draws an exam as a tappable box under its category and, on a tap, opens a tabbed page for it.
 * The flavour's configuration decides which tabs exist: one flag controls the two live tabs and
 * another the recorded one. The live tabs read the app-wide bloc, while the recorded tab brings
 * its own.
 */
#include "app/screens/free_courses/free_courses_exam_card.h"

#include "app/config/flavor_config.h"
#include "app/helpers/page_route.h"
#include "app/models/courses/free_courses_exam_data.h"
#include "app/screens/courses/course_style.h"
#include "app/screens/courses/course_widgets.h"
#include "app/screens/free_courses/free_course_live_upcoming.h"
#include "app/screens/free_courses/free_course_style.h"
#include "app/screens/free_courses/free_course_subject.h"
#include "app/ui/image_builder.h"
#include "app/ui/tab_layout.h"
#include "app/ui/tab_pages.h"
#include "app/ui/tappable_card.h"

#include <QLabel>
#include <QVBoxLayout>

// The tabs are added in display order, so with both flags on the page reads Live and Upcoming,
// Recorded, Live. With showLive off only Recorded is left, and with both off the tab list is
// empty. Each tab's widget is made at once, so the recorded tab asks for its subjects as soon as
// this function runs.
QWidget* freeCourseExamPage(const FreeCoursesExamData& exam, bool showLive, bool showRecorded)
{
    std::vector<TabLayout::Tab> tabs;
    if (showLive)
        tabs.push_back({QStringLiteral("Live and Upcoming"), new FreeCourseLiveUpcoming(exam, false)});
    if (showRecorded)
        tabs.push_back({QStringLiteral("Recorded"), new FreeCourseSubject(exam)});
    if (showLive)
        tabs.push_back({QStringLiteral("Live"), new FreeCourseLiveUpcoming(exam, true)});
    auto* page =
        new TabLayout({.title = exam.examName, .nestedHeader = true, .tabs = std::move(tabs), .buttonTabs = true});
    page->setObjectName(QStringLiteral("FreeCourseExamPage"));
    return page;
}

// The exam is copied into the tap handler, since the reference need not outlast the constructor.
// Layout is in two levels: the box centres the logo and name, and an outer column puts the
// category above the box.
FreeCoursesExamCard::FreeCoursesExamCard(const FreeCoursesExamData& exam, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FreeCoursesExamCard"));
    auto* box = new TappableCard([this, exam] {
        // Read at the time of the tap, not when the card is made. A flavour without a free-course
        // configuration gets the defaults of FreeCourseConfig.
        const FreeCourseConfig config = FlavorConfig::instance().freeCourseConfig.value_or(FreeCourseConfig{});
        moveTo(this, freeCourseExamPage(exam, config.showLive, config.showRecorded));
    });
    box->setObjectName(QStringLiteral("examBox"));
    box->setFixedSize(free_course_style::kExamBoxWidth, free_course_style::kExamBoxHeight);
    // The selector is the object name set above, and the two must stay the same or the box loses
    // its border. Naming the box also keeps the style off the logo and label inside it. The radius
    // fills %1, giving "border-radius: 10px".
    box->setStyleSheet(QStringLiteral("#examBox { background: white; border: 1px solid black; border-radius: %1px; }")
                           .arg(free_course_style::kExamBoxRadius));
    auto* boxColumn = new QVBoxLayout(box);
    boxColumn->setContentsMargins(course_style::kSmallGap, course_style::kGap, course_style::kSmallGap,
                                  course_style::kGap);
    // This stretch and the one after the name share the spare height equally, which centres the
    // logo and name in the box.
    boxColumn->addStretch();
    boxColumn->addWidget(new ImageBuilder({.imageUrl = exam.examLogo,
                                           .fit = BoxFit::Contain,
                                           .height = free_course_style::kExamLogoSize,
                                           .width = free_course_style::kExamLogoSize}),
                         0, Qt::AlignHCenter);
    QLabel* name = course_widgets::label(exam.examName, {.color = course_style::kBlack});
    name->setAlignment(Qt::AlignCenter);
    name->setWordWrap(true);
    boxColumn->addWidget(name);
    boxColumn->addStretch();

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(course_style::kGap, course_style::kGap, course_style::kGap, 0);
    column->setSpacing(course_style::kSmallGap);
    column->addWidget(
        course_widgets::label(exam.examCategory, {.fontSize = free_course_style::kCategorySize, .fontWeight = 700}));
    // The box is fixed at 160 wide; without the alignment the layout would centre it in a wider
    // column, away from the category's left edge.
    column->addWidget(box, 0, Qt::AlignLeft);
}
