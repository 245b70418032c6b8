/*
 * Leads from a tapped series to its tests or to its subjects screen. SeriesOpening::open sends a
 * subjects request and chooses the screen from the answer, while the free functions do the
 * navigation and can be called on their own. The order in open matters: the API root is switched
 * before the request, and the loader is closed before a page is opened.
 */
#include "app/screens/test_series/series_opening.h"

#include "app/blocs/test_series/test_series_bloc.h"
#include "app/config/api_root_switch.h"
#include "app/helpers/ui_helper_messages.h"
#include "app/screens/test_series/main_test_title.h"
#include "app/screens/test_series/test_series_subjects.h"
#include "app/ui/test_card_parts.h"
#include "toolkit/navigation/navigator.h"
#include "toolkit/provider/provider_scope.h"

namespace series_opening {

void openTests(const QWidget* context, const TestSeriesData& series, const QString& subjectId, bool isTestPass,
               MoveToOptions options)
{
    moveTo(context,
           new MainTestTitle(test_card::shownValue(series.logo), test_card::shownValue(series.title), series, subjectId,
                             isTestPass),
           options);
}

void openSubjects(const QWidget* context, const TestSeriesData& series,
                  const QList<TestSeriesSubjectDataModel>& subjects, bool isTestPass, MoveToOptions options)
{
    if (subjects.size() == 1) {
        openTests(context, series, subjects.front().subjectid, isTestPass, options);
        return;
    }
    moveTo(context,
           new TestSeriesSubjects(test_card::shownValue(series.logo), test_card::shownValue(series.title), series,
                                  subjects, isTestPass),
           options);
}

} // namespace series_opening

SeriesOpening::SeriesOpening(const QWidget* screen, Loader loader, Area area, OpenTests openTests)
    : m_screen(screen), m_loader(loader), m_area(area), m_openTests(std::move(openTests))
{
    // The default captures this object, which works because a SeriesOpening can be neither copied
    // nor moved.
    if (!m_openTests) {
        m_openTests = [this](const QWidget* context, const TestSeriesData& series, const QString& subjectId) {
            series_opening::openTests(context, series, subjectId, isTestPass());
        };
    }
}

SeriesOpening::~SeriesOpening() = default;

void SeriesOpening::open(const TestSeriesData& series)
{
    if (isTestPass())
        switchToTestPassRoot();
    if (m_loader == Loader::shown)
        UIHelper::showLoaderDialog(m_screen);
    // Kept as a copy because the answer may come after the caller's series is gone. A further call
    // replaces it, just as send replaces the pending answer.
    m_selectedItem = std::make_unique<TestSeriesData>(series);
    m_request.send(tk::read<TestSeriesBloc>(m_screen),
                   LoadTestSeriesSubjects{.testSeriesId = test_card::shownValue(series.id)},
                   [this](const TestSeriesState& answer) {
                       // The loader must go first: once a new page is pushed, this pop would meet
                       // that page instead.
                       if (m_loader == Loader::shown)
                           tk::Navigator::of(m_screen).pop();
                       const auto* loaded = std::get_if<TestSeriesSubjectLoaded>(&answer);
                       // A single loaded subject goes through m_openTests instead of openSubjects,
                       // so an opener given to the constructor is used for it. front() is reached
                       // only with exactly one subject; without a loaded result, kAllSubjects is
                       // used.
                       if (loaded && loaded->subjects.size() != 1)
                           series_opening::openSubjects(m_screen, *m_selectedItem, loaded->subjects, isTestPass());
                       else
                           m_openTests(m_screen, *m_selectedItem,
                                       loaded ? loaded->subjects.front().subjectid : series_opening::kAllSubjects);
                   });
}
