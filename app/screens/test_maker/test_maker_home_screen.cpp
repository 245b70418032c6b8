/*
 * Shows the series list of the bloc, filtered by the search text, and passes the chosen ids on to
 * the section chooser. A change of the bloc's state and a flip of the reload flag both lead to
 * renderList, which rebuilds the list from the current state. The selection belongs to the screen
 * rather than to the list, so choices outlast each rebuild, including those of series the search
 * hides.
 */
#include "app/screens/test_maker/test_maker_home_screen.h"

#include "app/blocs/test_maker_home/test_maker_home_bloc.h"
#include "app/helpers/page_route.h"
#include "app/screens/custom_scaffold.h"
#include "app/screens/test_maker/test_maker_card.h"
#include "app/screens/test_maker/test_maker_chooser_frame.h"
#include "app/screens/test_maker/test_maker_chosen_sheet.h"
#include "app/screens/test_maker/test_maker_list_rows.h"
#include "app/screens/test_maker/test_maker_search.h"
#include "app/screens/test_maker/test_maker_sections_screen.h"
#include "app/ui/custom_list_builder.h"
#include "app/ui/loading.h"
#include "app/ui/no_data.h"
#include "app/ui/offline_text.h"
#include "toolkit/provider/provider_scope.h"
#include "toolkit/widgets/child_slot.h"

#include <QStringList>

TestMakerHomeScreen::TestMakerHomeScreen(QWidget* parent) : tk::Screen(parent)
{
    setObjectName(QStringLiteral("TestMakerHomeScreen"));
}

TestMakerHomeScreen::~TestMakerHomeScreen() = default;

QWidget* TestMakerHomeScreen::build()
{
    // The bloc is looked up from this widget, so a provider for it must be in reach when the page
    // is built.
    TestMakerHomeBloc& bloc = tk::read<TestMakerHomeBloc>(this);
    bloc.add(LoadTestSeriesEvent{});
    // The search and the list slot must exist before the frame, which is given both pointers.
    m_search = new TestMakerHomeSearch(m_reload);
    m_list = new tk::ChildSlot;
    m_frame = new TestMakerChooserFrame({.search = m_search,
                                         .list = m_list,
                                         .maximum = kTestMakerMaxChoices,
                                         .onBadge = [this] { openChosenSheet(); },
                                         .onConfirm = [this] { confirm(); }});
    m_stateWatch = bloc.subscribe([this](const TestMakerHomeState&) { renderList(); });
    m_reloadWatch = m_reload.flips().subscribe([this](bool) { renderList(); });
    m_selectionWatch = m_selection.subscribe(
        [this](const QList<TestMakerSeriesEntry>& chosen) { m_frame->showChosenCount(chosen.size()); });
    // Draws the state the bloc has now, without waiting for the next change.
    renderList();
    return new CustomScaffold({.body = m_frame, .title = QString()});
}

void TestMakerHomeScreen::renderList()
{
    m_list->setChild(seriesList(tk::read<TestMakerHomeBloc>(this).state()));
}

// Picks the widget for the state: progress, a message, or the cards that match the search. A state
// that is none of the four handled gives an empty widget, so the slot always receives a child.
QWidget* TestMakerHomeScreen::seriesList(const TestMakerHomeState& state)
{
    if (std::holds_alternative<TestMakerHomeLoading>(state))
        return new Loading;
    if (std::holds_alternative<TestMakerHomeNoData>(state))
        return new NoData(QStringLiteral("No test series found!"), NoDataScreenType::defaultType);
    if (std::holds_alternative<TestMakerHomeError>(state))
        return new Offline;
    const auto* loaded = std::get_if<TestMakerTestSeriesLoaded>(&state);
    if (!loaded)
        return new QWidget;
    QList<TestMakerSeriesEntry> shown;
    const QString text = m_search->text();
    for (const TestMakerSeriesEntry& series : loaded->series)
        if (testMakerSearchMatches(series->name, text))
            shown.append(series);
    if (shown.isEmpty())
        return testMakerNoResults();
    TestMakerSelection<TestMakerTestSeriesData>* selection = &m_selection;
    // The row builder keeps its own copy of the filtered entries, so its indexes fit the list it
    // was made for. The selection is passed as a pointer, so the cards share the screen's one
    // selection.
    auto* list = new CustomListBuilder(shown, [shown, selection](int index) {
        return new TestMakerTestSeriesCard(
            {.record = shown.at(index), .maximum = kTestMakerMaxChoices, .selection = selection});
    });
    list->setObjectName(QStringLiteral("testMakerSeriesList"));
    return list;
}

void TestMakerHomeScreen::openChosenSheet()
{
    if (m_selection.value().isEmpty())
        return;
    // The sheet works on the screen's own selection and reload flag, so a flip made there redraws
    // the list.
    showTestMakerChosenSheet(this, QStringLiteral("    Selected :"), m_selection, m_reload);
}

void TestMakerHomeScreen::confirm()
{
    if (m_selection.value().isEmpty())
        return;
    // Ids are joined in the order the selection holds them: "12" followed by "7" gives "12,7".
    QStringList ids;
    for (const TestMakerSeriesEntry& series : m_selection.value())
        ids.append(series->id);
    moveTo(this, new TestMakerSectionsScreen(ids.join(QLatin1Char(','))));
}
