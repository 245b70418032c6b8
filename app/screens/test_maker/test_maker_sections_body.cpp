/*
 * Keeps the section list in step with the bloc's state and the search text, and asks for further
 * pages as the user scrolls. State changes and reload flips both go through render, which puts
 * progress, a message or the list into a single slot. showSections decides whether the present
 * list can be extended or must be replaced. The row builder reads m_shown and m_loading when it is
 * called, so those two must be up to date before a list is made or reset.
 */
#include "app/screens/test_maker/test_maker_sections_body.h"

#include "app/blocs/test_maker_sections/test_maker_sections_bloc.h"
#include "app/screens/test_maker/test_maker_card.h"
#include "app/screens/test_maker/test_maker_list_rows.h"
#include "app/screens/test_maker/test_maker_search.h"
#include "app/ui/lazy_list.h"
#include "app/ui/loading.h"
#include "app/ui/no_data.h"
#include "app/ui/offline_text.h"
#include "toolkit/widgets/child_slot.h"

#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

TestMakerSectionsBody::TestMakerSectionsBody(Properties properties, QWidget* parent)
    : QWidget(parent), m_p(std::move(properties)), m_slot(new tk::ChildSlot)
{
    setObjectName(QStringLiteral("TestMakerSectionsBody"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_slot);
    m_stateWatch = m_p.bloc->subscribe([this](const TestMakerSectionsState& state) { render(state); });
    // A flip says only that the search changed, so the sections are taken again from the bloc's
    // current state.
    m_reloadWatch = m_p.reload->flips().subscribe([this](bool) { render(m_p.bloc->state()); });
    render(m_p.bloc->state());
}

TestMakerSectionsBody::~TestMakerSectionsBody() = default;

LazyList* TestMakerSectionsBody::list() const
{
    return m_list;
}

void TestMakerSectionsBody::render(const TestMakerSectionsState& state)
{
    if (const auto* loading = std::get_if<TestMakerSectionsLoading>(&state)) {
        // Loading without sections is the first page; loading with sections is a further page,
        // during which the cards stay on view.
        if (loading->sections.isEmpty()) {
            m_slot->setChild(new Loading);
            return;
        }
        showSections(loading->sections, true);
        return;
    }
    if (const auto* loaded = std::get_if<TestMakerSectionsLoaded>(&state)) {
        showSections(loaded->sections, false);
        return;
    }
    if (std::holds_alternative<TestMakerSectionsNoData>(state))
        m_slot->setChild(new NoData(QStringLiteral("No test series found!"), NoDataScreenType::defaultType));
    else if (std::holds_alternative<TestMakerSectionsError>(state))
        m_slot->setChild(new Offline);
    else
        m_slot->setChild(new QWidget);
}

void TestMakerSectionsBody::showSections(const QList<TestMakerSectionEntry>& sections, bool loading)
{
    const QString text = m_p.search ? m_p.search->text().trimmed() : QString();
    // Without a search every section is listed; a long list is not walked
    // for every page.
    QList<TestMakerSectionEntry> shown = text.isEmpty() ? sections : QList<TestMakerSectionEntry>();
    if (!text.isEmpty()) {
        for (const TestMakerSectionEntry& section : sections)
            if (testMakerSearchMatches(section->sectionTitle, text))
                shown.append(section);
    }
    // While a page is loading, an empty result still gets a list, holding just the progress row,
    // since matches may yet arrive.
    if (shown.isEmpty() && !loading) {
        m_slot->setChild(testMakerNoResults());
        return;
    }
    // A further page only adds rows: the cards made and the scroll position
    // stay, and only the rows after them (the progress row) are made anew.
    const bool extendsShown = m_list && m_slot->child() == m_list && shown.size() >= m_shown.size() &&
                              std::equal(m_shown.begin(), m_shown.end(), shown.begin());
    // Taken before m_shown is overwritten. If 20 cards grow to 40, rows from 20 on are made anew,
    // and the progress row that stood at index 20 gives way to a card.
    const qsizetype unchanged = m_shown.size();
    m_shown = shown;
    m_loading = loading;
    const qsizetype rows = m_shown.size() + (loading ? 1 : 0);
    if (extendsShown) {
        m_list->resetItems(rows, unchanged);
        return;
    }
    m_list = new LazyList(
        rows,
        [this](int index) -> QWidget* {
            if (index < m_shown.size())
                return new TestMakerSectionsCard(
                    {.record = m_shown.at(index), .maximum = m_p.maximum, .selection = m_p.selection});
            // The row after the cards while a further page loads. A list
            // being replaced may still ask for a row it no longer has.
            if (index > m_shown.size() || !m_loading)
                return nullptr;
            auto* progress = new Loading;
            progress->setObjectName(QStringLiteral("testMakerSectionsProgress"));
            return progress;
        },
        Axis::Vertical, false);
    m_list->setObjectName(QStringLiteral("testMakerSectionList"));
    // Connected for each new list, as each has its own scroll bar.
    connect(m_list->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { onScrolled(); });
    m_slot->setChild(m_list);
}

void TestMakerSectionsBody::onScrolled()
{
    // While a page loads, the state is not Loaded, so further scrolling asks for nothing.
    const auto* loaded = std::get_if<TestMakerSectionsLoaded>(&m_p.bloc->state());
    if (!loaded || !loaded->hasMore)
        return;
    const QScrollBar* bar = m_list->verticalScrollBar();
    if (bar->value() < bar->maximum() - kLoadDistance)
        return;
    // The next page starts after all loaded sections, not just those shown: with 40 loaded and 3
    // matching the search, start is "40".
    m_p.bloc->add(
        LoadTestMakerSections{.start = QString::number(loaded->sections.size()), .testSeriesIds = m_p.testSeriesIds});
}
