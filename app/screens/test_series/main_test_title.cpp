/*
 * Shows the tests of one series, on tabs when more than one kind is available. Building the screen
 * posts a load request to the shared bloc and returns a builder that shows the loading view until
 * a loaded state arrives, then hands that state to loaded(). There the reply and the configuration
 * decide which tabs remain, and their number decides between a plain page and a tab layout. The
 * constructor's values stay fixed afterwards and are passed on to whichever child screens get
 * built.
 */
#include "app/screens/test_series/main_test_title.h"

#include "app/blocs/test_titles/test_title_bloc.h"
#include "app/config/screen_factories.h"
#include "app/models/tests/test_series_data.h"
#include "app/screens/custom_scaffold.h"
#include "app/screens/test_series/test_pdf.h"
#include "app/screens/test_series/test_subjective.h"
#include "app/screens/test_series/test_title.h"
#include "app/ui/loading.h"
#include "app/ui/tab_layout.h"
#include "app/ui/test_card_parts.h"
#include "toolkit/provider/provider_scope.h"
#include "toolkit/text/dart_text.h"
#include "toolkit/widgets/bloc_builder.h"

#include <algorithm>

namespace {

// The item type the Telegram groups of a test series are listed under.
const QString kTelegramSeriesItemType = QStringLiteral("3");

// The Telegram tab has no list in the reply, so being configured is enough to keep it.
bool tabHasTests(TestRemoteConfig::Tab tab, const TestTitleResponseModel& response)
{
    switch (tab) {
    case TestRemoteConfig::Tab::tests:
        return !response.testTitles.isEmpty();
    case TestRemoteConfig::Tab::testPdfs:
        return !response.testPdf.isEmpty();
    case TestRemoteConfig::Tab::subjectiveTests:
        return !response.testSubjective.isEmpty();
    case TestRemoteConfig::Tab::telegram:
        return true;
    }
    return false;
}

} // namespace

MainTestTitle::MainTestTitle(QString logo, QString title, const TestSeriesData& series, QString subjectId,
                             bool fromTestPass, QWidget* parent)
    : tk::Screen(parent),
      m_logo(std::move(logo)),
      m_title(std::move(title)),
      m_series(std::make_unique<TestSeriesData>(series)),
      m_seriesId(test_card::shownValue(series.id)),
      m_subjectId(std::move(subjectId)),
      m_fromTestPass(fromTestPass)
{
    setObjectName(QStringLiteral("MainTestTitle"));
}

// Defined here because the header only forward-declares TestSeriesData, and the unique_ptr needs
// the complete type to delete it.
MainTestTitle::~MainTestTitle() = default;

QList<MainTestTitle::Tab> MainTestTitle::populateTabs(const TestTitleResponseModel& response,
                                                      const std::optional<TestRemoteConfig>& config,
                                                      const TestSeriesData& series)
{
    // Without a remote configuration, a default-constructed one supplies the tabs.
    const QList<Tab> configured = config.value_or(TestRemoteConfig{}).testSeriesTabs();
    QList<Tab> tabs;
    std::copy_if(configured.begin(), configured.end(), std::back_inserter(tabs),
                 [&response](const Tab& tab) { return tabHasTests(tab.kind, response); });
    const auto isTests = [](const Tab& tab) { return tab.kind == TestRemoteConfig::Tab::tests; };
    // The added tab is copied from the configured ones, so it keeps its configured title. With
    // PDFs configured before tests and a reply holding only PDFs, a series marked "0" gets tests,
    // then PDFs.
    if (tk::dartText(series.isPaid) == u"0" && std::none_of(tabs.begin(), tabs.end(), isTests))
        tabs.prepend(*std::find_if(configured.begin(), configured.end(), isTests));
    return tabs;
}

QWidget* MainTestTitle::build()
{
    // Each run of build() sends a new request, while a state change reruns only the lambda below
    // and sends nothing.
    auto& bloc = tk::read<TestTitleBloc>(this);
    bloc.add(LoadTestTitle{.start = QStringLiteral("-1"), .testSeriesId = m_seriesId, .subjectId = m_subjectId});
    return new tk::BlocBuilder<TestTitleState>(bloc, [this](const TestTitleState& state, QWidget*) {
        if (const auto* done = std::get_if<TestTitleLoaded>(&state))
            return loaded(*done);
        return standardPage(new Loading);
    });
}

QWidget* MainTestTitle::loaded(const TestTitleLoaded& state)
{
    const QList<Tab> tabs = populateTabs(state.response, state.testRemoteConfig, *m_series);
    // Reached when the series is not marked "0" and no configured tab was filled: the tests screen
    // then appears with an empty list.
    if (tabs.isEmpty())
        return standardPage(tabScreen(TestRemoteConfig::Tab::tests, state.response));
    if (tabs.size() == 1)
        return standardPage(tabScreen(tabs.front().kind, state.response));
    std::vector<TabLayout::Tab> pages;
    for (const Tab& tab : tabs)
        pages.push_back({.label = tab.title, .page = tabScreen(tab.kind, state.response)});
    return new TabLayout({.title = m_title,
                          .nestedHeader = true,
                          .tabs = std::move(pages),
                          .marqueeTitle = m_title.size() > kStillTitleLength,
                          .buttonTabs = true});
}

QWidget* MainTestTitle::tabScreen(TestRemoteConfig::Tab tab, const TestTitleResponseModel& response)
{
    // The tests case leaves the switch for the final return, which also serves a value outside the
    // enumerators, so a widget is always returned.
    switch (tab) {
    case TestRemoteConfig::Tab::tests:
        break;
    case TestRemoteConfig::Tab::testPdfs:
        return new TestPdf(m_logo, *m_series, response.testPdf);
    case TestRemoteConfig::Tab::subjectiveTests:
        return new TestSubjective(*m_series, response.testSubjective);
    case TestRemoteConfig::Tab::telegram:
        // The arguments are positional: series id first, then item type.
        return ScreenFactories::shared().make({ScreenId::Telegram, {m_seriesId, kTelegramSeriesItemType}});
    }
    return new TestTitle({.logo = m_logo,
                          .series = *m_series,
                          .tests = response.testTitles,
                          .subjectId = m_subjectId,
                          .seriesId = m_seriesId,
                          .fromTestPass = m_fromTestPass});
}

QWidget* MainTestTitle::standardPage(QWidget* body) const
{
    return new CustomScaffold({.body = body, .title = m_title});
}
