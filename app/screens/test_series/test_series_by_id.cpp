/*
 * Runs two requests in a row on the shared series bloc: build() asks for the series,
 * seriesAnswered() keeps it and asks for its subjects, and subjectsAnswered() opens them in this
 * page's place. What is drawn meanwhile comes from a separate BlocBuilder on the same bloc, so the
 * two callbacks make no widgets themselves.
 */
#include "app/screens/test_series/test_series_by_id.h"

#include "app/blocs/test_series/test_series_bloc.h"
#include "app/screens/courses/course_widgets.h"
#include "app/screens/custom_scaffold.h"
#include "app/screens/test_series/series_opening.h"
#include "app/ui/loading.h"
#include "app/ui/no_data.h"
#include "toolkit/provider/provider_scope.h"
#include "toolkit/widgets/bloc_builder.h"

TestSeriesById::TestSeriesById(QString id, QWidget* parent) : tk::Screen(parent), m_id(std::move(id))
{
    setObjectName(QStringLiteral("TestSeriesById"));
}

TestSeriesById::~TestSeriesById() = default;

QWidget* TestSeriesById::build()
{
    TestSeriesBloc& bloc = tk::read<TestSeriesBloc>(this);
    m_seriesRequest.send(bloc, LoadTestSeriesById{.id = m_id},
                         [this](const TestSeriesState& answer) { seriesAnswered(answer); });
    auto* body = new tk::BlocBuilder<TestSeriesState>(bloc, [](const TestSeriesState& state, QWidget*) -> QWidget* {
        if (std::holds_alternative<TestSeriesSubjectsLoading>(state))
            return new Loading;
        if (const auto* error = std::get_if<TestSeriesSubjectError>(&state))
            return course_widgets::centredText(error->message);
        if (std::holds_alternative<TestSeriesSubjectNoData>(state))
            return new NoData(QStringLiteral("No Data"), NoDataScreenType::defaultType);
        // States with nothing to show here leave the page blank, such as TestSeriesByIdLoaded
        // between the two requests.
        return new QWidget;
    });
    return new CustomScaffold({.body = body, .title = QString()});
}

void TestSeriesById::seriesAnswered(const TestSeriesState& answer)
{
    const auto* loaded = std::get_if<TestSeriesByIdLoaded>(&answer);
    if (!loaded)
        return;
    // Kept before the subjects request goes out, because subjectsAnswered() dereferences it
    // without a check. An answer of another kind has already returned above, and then no subjects
    // are asked for.
    m_testSeriesData = std::make_unique<TestSeriesData>(loaded->series);
    m_subjectsRequest.send(tk::read<TestSeriesBloc>(this), LoadTestSeriesSubjects{.testSeriesId = m_id},
                           [this](const TestSeriesState& subjects) { subjectsAnswered(subjects); });
}

void TestSeriesById::subjectsAnswered(const TestSeriesState& answer)
{
    // None and a failure stay on this page, which shows them.
    if (const auto* loaded = std::get_if<TestSeriesSubjectLoaded>(&answer))
        series_opening::openSubjects(this, *m_testSeriesData, loaded->subjects, false, {.pushReplacement = true});
}
