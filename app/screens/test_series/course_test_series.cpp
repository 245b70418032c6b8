/*
 * Loads a course's test series through a bloc the page owns and shows each state as one body. The
 * constructor makes the bloc but asks for nothing; build() sends the request and gives the bloc to
 * a builder, whose callback turns states into cards, a spinner, a notice or an error text.
 */
#include "app/screens/test_series/course_test_series.h"

#include "app/blocs/courses/purchased_courses/purchased_course_bloc.h"
#include "app/screens/courses/course_widgets.h"
#include "app/screens/custom_scaffold.h"
#include "app/screens/test_series/series_fields.h"
#include "app/screens/test_series/series_list_view.h"
#include "app/ui/loading.h"
#include "app/ui/no_data.h"
#include "app/ui/offline_text.h"
#include "toolkit/widgets/bloc_builder.h"

CourseTestSeries::CourseTestSeries(QString courseId, bool showAppBar, bool isFolderCourse, QWidget* parent)
    : tk::Screen(parent),
      m_courseId(std::move(courseId)),
      m_showAppBar(showAppBar),
      m_isFolderCourse(isFolderCourse),
      m_bloc(std::make_unique<PurchasedCourseBloc>(NetworkHelper())),
      m_opening(this, SeriesOpening::Loader::none)
{
    setObjectName(QStringLiteral("CourseTestSeries"));
}

CourseTestSeries::~CourseTestSeries()
{
    // The destructor body runs before the members are destroyed, so the bloc is closed while it
    // still exists, and the unique_ptr then frees it.
    m_bloc->close();
}

QWidget* CourseTestSeries::build()
{
    m_bloc->add(LoadCourseTestSeries{
        .start = QStringLiteral("-1"), .courseId = m_courseId, .isFolderCourse = m_isFolderCourse});
    auto* body = new tk::BlocBuilder<PurchasedCourseState>(
        *m_bloc, [this](const PurchasedCourseState& state, QWidget*) -> QWidget* {
            if (std::holds_alternative<CourseTestSeriesLoading>(state))
                return new Loading;
            if (const auto* loaded = std::get_if<CourseTestSeriesLoaded>(&state))
                return seriesCardList(
                    series_fields::readable(loaded->testSeries, {.testCount = false, .pdfCount = false}), m_opening);
            if (std::holds_alternative<NoCourseTestSeries>(state))
                return new NoData(QStringLiteral("No data"), NoDataScreenType::defaultType);
            if (const auto* error = std::get_if<PurchasedCourseError>(&state))
                return course_widgets::centredText(error->message);
            // Takes every state not matched above, so a new kind of state shows the offline notice
            // until it gets a branch of its own.
            return new Offline;
        });
    // Without the app bar the list is returned bare, with no scaffold around it, so it can sit
    // inside another page.
    if (!m_showAppBar)
        return body;
    return new CustomScaffold({.body = body, .title = QString()});
}
