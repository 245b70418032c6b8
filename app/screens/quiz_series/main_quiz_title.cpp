/*
 * Loads a series' tests for one subject and shows them by kind. The constructor sends the request
 * at once to a controller this page owns, build() follows that controller's state, and loaded()
 * turns the reply into tabs, or into one bare list when the reply holds nothing.
 */
#include "app/screens/quiz_series/main_quiz_title.h"

#include "app/blocs/test_titles/test_title_bloc.h"
#include "app/models/tests/test_series_data.h"
#include "app/screens/custom_scaffold.h"
#include "app/screens/test_series/test_pdf.h"
#include "app/screens/test_series/test_subjective.h"
#include "app/screens/test_series/test_title.h"
#include "app/ui/loading.h"
#include "app/ui/tab_layout.h"
#include "app/ui/test_card_parts.h"
#include "toolkit/widgets/bloc_builder.h"

MainQuizTitle::MainQuizTitle(QString logo, QString title, const TestSeriesData& series, QString subjectId,
                             QWidget* parent)
    : tk::Screen(parent),
      m_logo(std::move(logo)),
      m_title(std::move(title)),
      m_series(std::make_unique<TestSeriesData>(series)),
      m_seriesId(test_card::shownValue(series.id)),
      m_subjectId(std::move(subjectId)),
      m_bloc(std::make_unique<TestTitleBloc>(NetworkHelper()))
{
    setObjectName(QStringLiteral("MainQuizTitle"));
    // Uses the members, not the parameters: subjectId has been moved from, and the id sent is the
    // shown form of series.id.
    m_bloc->add(LoadTestTitle{.start = QStringLiteral("-1"), .testSeriesId = m_seriesId, .subjectId = m_subjectId});
}

// Defined here because the header only forward-declares the types its unique_ptrs delete.
MainQuizTitle::~MainQuizTitle() = default;

QWidget* MainQuizTitle::build()
{
    return new tk::BlocBuilder<TestTitleState>(*m_bloc, [this](const TestTitleState& state, QWidget*) -> QWidget* {
        if (const auto* done = std::get_if<TestTitleLoaded>(&state))
            return loaded(*done);
        return new CustomScaffold({.body = new Loading, .title = m_title});
    });
}

QWidget* MainQuizTitle::loaded(const TestTitleLoaded& state)
{
    const TestTitleResponseModel& reply = state.response;
    // A lambda, so the list is made only on the branch that shows it: as the first tab, or alone
    // when there are no tabs at all.
    const auto testTitle = [&] {
        return new TestTitle({.logo = m_logo,
                              .series = *m_series,
                              .tests = reply.testTitles,
                              .subjectId = m_subjectId,
                              .seriesId = m_seriesId});
    };
    // Only kinds with entries get a tab; a reply with PDFs alone gives a single tab.
    std::vector<TabLayout::Tab> tabs;
    if (!reply.testTitles.isEmpty())
        tabs.push_back({.label = QStringLiteral("Test Title"), .page = testTitle()});
    if (!reply.testPdf.isEmpty())
        tabs.push_back({.label = QStringLiteral("Test Pdf"), .page = new TestPdf(m_logo, *m_series, reply.testPdf)});
    if (!reply.testSubjective.isEmpty())
        tabs.push_back(
            {.label = QStringLiteral("Test Subjective"), .page = new TestSubjective(*m_series, reply.testSubjective)});
    if (tabs.empty())
        return new CustomScaffold({.body = testTitle(), .title = m_title});
    return new TabLayout({.title = m_title, .nestedHeader = true, .tabs = std::move(tabs)});
}
