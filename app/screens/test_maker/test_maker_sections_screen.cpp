/*
 * Wires the section chooser together around two shared objects, the selection and the reload flag.
 * build() asks the bloc for the first sections, then makes the search, the list body and the
 * frame, handing each the pointers it needs. The frame reports its badge and its confirm button
 * through callbacks, and both callbacks act on what the selection holds at that moment.
 */
#include "app/screens/test_maker/test_maker_sections_screen.h"

#include "app/blocs/test_maker_sections/test_maker_sections_bloc.h"
#include "app/helpers/page_route.h"
#include "app/screens/custom_scaffold.h"
#include "app/screens/test_maker/test_maker_chooser_frame.h"
#include "app/screens/test_maker/test_maker_chosen_sheet.h"
#include "app/screens/test_maker/test_maker_configuration_input_screen.h"
#include "app/screens/test_maker/test_maker_search.h"
#include "app/screens/test_maker/test_maker_sections_body.h"
#include "toolkit/provider/provider_scope.h"

TestMakerSectionsScreen::TestMakerSectionsScreen(QString testSeriesIds, QWidget* parent)
    : tk::Screen(parent), m_testSeriesIds(std::move(testSeriesIds))
{
    setObjectName(QStringLiteral("TestMakerSectionsScreen"));
}

TestMakerSectionsScreen::~TestMakerSectionsScreen() = default;

QWidget* TestMakerSectionsScreen::build()
{
    TestMakerSectionsBloc& bloc = tk::read<TestMakerSectionsBloc>(this);
    bloc.add(LoadTestMakerSections{.start = QStringLiteral("0"), .testSeriesIds = m_testSeriesIds});
    // The order of making matters: the body takes the search's pointer, and the frame takes both.
    m_search = new TestSectionsSearch(m_reload);
    m_body = new TestMakerSectionsBody({.bloc = &bloc,
                                        .reload = &m_reload,
                                        .selection = &m_selection,
                                        .maximum = kTestMakerMaxChoices,
                                        .testSeriesIds = m_testSeriesIds,
                                        .search = m_search});
    m_frame = new TestMakerChooserFrame({.search = m_search,
                                         .list = m_body,
                                         .maximum = kTestMakerMaxChoices,
                                         .onBadge = [this] { openChosenSheet(); },
                                         .onConfirm = [this] { confirm(); }});
    // The callback dereferences m_frame, so the watch starts only after the frame has been made.
    m_selectionWatch = m_selection.subscribe(
        [this](const QList<TestMakerSectionEntry>& chosen) { m_frame->showChosenCount(chosen.size()); });
    return new CustomScaffold({.body = m_frame, .title = QString()});
}

void TestMakerSectionsScreen::openChosenSheet()
{
    // With nothing chosen, the badge does nothing and no sheet opens.
    if (m_selection.value().isEmpty())
        return;
    showTestMakerChosenSheet(this, QStringLiteral("    Selected sections:"), m_selection, m_reload);
}

void TestMakerSectionsScreen::confirm()
{
    if (m_selection.value().isEmpty()) {
        UIHelper::showMessage(this, QStringLiteral("Please select atleast one section to continue."));
        return;
    }
    // Each entry in the selection wraps a record, and the loop copies the records out in the order
    // of choosing. The next page gets a list of its own, so later changes to the selection here do
    // not alter it.
    QList<TestMakerSectionData> sections;
    for (const TestMakerSectionEntry& section : m_selection.value())
        sections.append(*section);
    moveTo(this, new TestMakerConfigurationInputScreen(std::move(sections), m_testSeriesIds));
}
