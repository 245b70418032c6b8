/*
 * Checks the widgets that act on a controller's states: a builder that turns a state into a child
 * widget, a listener that runs a callback, and a screen whose page is built apart from those
 * states. Most states enter through `push`, which bypasses the event handlers, so the result can
 * be checked right after the call; the catalogue screen sends real load events under a fake clock.
 * `describe` supplies both the label texts and the names in the expected lists. Controllers are
 * declared before the widgets that refer to them and so outlive them at scope exit.
 */
#include "toolkit/widgets/bloc_builder.h"

#include "tests/support/fake_clock.h"
#include "tests/support/uncaught_errors.h"
#include "tests/support/wait.h"
#include "tests/support/widget_lookup.h"
#include "tests/toolkit/runtime/items_bloc.h"
#include "toolkit/widgets/bloc_listener.h"
#include "toolkit/widgets/error_widget.h"
#include "toolkit/widgets/reuse.h"
#include "toolkit/widgets/screen.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

namespace {

using namespace std::chrono_literals;
using ts::ItemsBloc;
using ts::ItemsInitial;
using ts::ItemsLoaded;
using ts::ItemsLoading;
using ts::ItemsState;

// A state that is neither loaded nor loading reads "Idle", so a shown record cannot be told from
// the initial state by this text.
QString describe(const ItemsState& state)
{
    if (const auto* loaded = std::get_if<ItemsLoaded>(&state))
        return QStringLiteral("Loaded %1").arg(loaded->id);
    return std::holds_alternative<ItemsLoading>(state) ? QStringLiteral("Loading") : QStringLiteral("Idle");
}

// A label updated in place from each state.
QWidget* buildLabel(const ItemsState& state, QWidget* current)
{
    // Hands back `current` if it is already a label and makes a new one otherwise. Returning the
    // same pointer is what lets the builder keep its child.
    auto* label = tk::reuse<QLabel>(current);
    label->setText(describe(state));
    return label;
}

TEST(BlocBuilder, BuildsFromTheCurrentStateAndUpdatesTheSameWidget)
{
    ItemsBloc bloc;
    // Pushed before the builder exists, so the first build has to read the controller's current
    // state rather than wait for a change.
    bloc.push(ItemsLoaded{1});
    tk::BlocBuilder builder(bloc, buildLabel);
    builder.show();
    QWidget* first = builder.child();
    EXPECT_TRUE(ts::showsText(&builder, QStringLiteral("Loaded 1")));

    bloc.push(ItemsLoaded{2});

    EXPECT_TRUE(ts::showsText(&builder, QStringLiteral("Loaded 2")));
    EXPECT_EQ(builder.child(), first);
}

TEST(BlocBuilder, AWidgetOfAnotherKindReplacesTheOldOneWhichGoesLater)
{
    ItemsBloc bloc;
    tk::BlocBuilder builder(bloc, [](const ItemsState& state, QWidget* current) -> QWidget* {
        if (std::holds_alternative<ItemsLoaded>(state))
            return tk::reuse<QPushButton>(current, QStringLiteral("Open"));
        return buildLabel(state, current);
    });
    builder.show();
    // A guarded pointer turns null when the label is deleted, so the test can watch for that
    // without touching freed memory.
    const QPointer<QWidget> label = builder.child();

    bloc.push(ItemsLoaded{1});

    EXPECT_TRUE(ts::showsText(&builder, QStringLiteral("Open")));
    EXPECT_FALSE(ts::showsText(&builder, QStringLiteral("Idle")));
    // The old label is out of sight at once but is deleted later, so this has to wait for it.
    EXPECT_TRUE(ts::waitFor([&label] { return label.isNull(); }));
}

TEST(BlocBuilder, BuildWhenSeesThePreviouslyReceivedState)
{
    // Rebuild only when the id grows; the filter is given every state
    // received, filtered or not, as `previous`.
    ItemsBloc bloc;
    std::vector<std::pair<QString, QString>> asked;
    int builds = 0;
    tk::BlocBuilder builder(
        bloc,
        [&builds](const ItemsState& state, QWidget* current) {
            ++builds;
            return buildLabel(state, current);
        },
        [&asked](const ItemsState& previous, const ItemsState& current) {
            asked.emplace_back(describe(previous), describe(current));
            const auto* before = std::get_if<ItemsLoaded>(&previous);
            const auto* now = std::get_if<ItemsLoaded>(&current);
            // A first loaded state has no earlier id to compare with and passes.
            return now && (!before || now->id > before->id);
        });
    builder.show();

    for (const int id : {1, 3, 2, 4})
        bloc.push(ItemsLoaded{id});

    // One build comes from construction and three from ids 1, 3 and 4. Id 2 is refused because it
    // is below 3, yet it becomes `previous`, so 4 is then compared with 2.
    EXPECT_EQ(builds, 1 + 3);
    EXPECT_TRUE(ts::showsText(&builder, QStringLiteral("Loaded 4")));
    const std::vector<std::pair<QString, QString>> expected{
        {"Idle", "Loaded 1"}, {"Loaded 1", "Loaded 3"}, {"Loaded 3", "Loaded 2"}, {"Loaded 2", "Loaded 4"}};
    EXPECT_EQ(asked, expected);
}

TEST(BlocBuilder, StopsListeningWhenDestroyed)
{
    ItemsBloc bloc;
    int builds = 0;
    auto builder = std::make_unique<tk::BlocBuilder<ItemsState>>(bloc, [&builds](const ItemsState& s, QWidget* c) {
        ++builds;
        return buildLabel(s, c);
    });
    builder.reset();
    bloc.push(ItemsLoaded{1});
    // The single build is the one made in the constructor; the builder was never shown.
    EXPECT_EQ(builds, 1);
}

TEST(BlocListener, HearsEachLaterStateThatPassesListenWhen)
{
    struct Case {
        const char* name;
        tk::BlocListener<ItemsState>::Filter listenWhen;
        std::vector<QString> expected;
    };
    // Both cases receive Idle, Loading, Loaded 1, Loaded 2. With the filter, Loaded 1 passes
    // because it follows Loading, and Loaded 2 fails because it follows Loaded 1.
    const Case cases[] = {
        {"no filter", {}, {"Idle", "Loading", "Loaded 1", "Loaded 2"}},
        {"only loaded after loading",
         [](const ItemsState& previous, const ItemsState& current) {
             return std::holds_alternative<ItemsLoading>(previous) && std::holds_alternative<ItemsLoaded>(current);
         },
         {"Loaded 1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Subscribed while Loading is current, which is not heard.
        ItemsBloc bloc;
        bloc.push(ItemsLoading{});
        std::vector<QString> heard;
        QObject owner;
        // The owner deletes the listener. Being declared last, it goes before the list and the
        // controller that the listener refers to.
        new tk::BlocListener(
            bloc, [&heard](const ItemsState& state) { heard.push_back(describe(state)); }, c.listenWhen, &owner);

        bloc.push(ItemsInitial{});
        bloc.push(ItemsLoading{});
        bloc.push(ItemsLoaded{1});
        bloc.push(ItemsLoaded{2});

        EXPECT_EQ(heard, c.expected);
    }
}

TEST(BlocListener, GoesWithItsOwner)
{
    ItemsBloc bloc;
    int heard = 0;
    auto owner = std::make_unique<QObject>();
    new tk::BlocListener<ItemsState>(
        bloc, [&heard](const ItemsState&) { ++heard; }, {}, owner.get());
    owner.reset();
    bloc.push(ItemsLoaded{1});
    EXPECT_EQ(heard, 0);
}

// A screen that sends its load event each time its page is built, and shows
// the controller's states through a builder.
class CatalogueScreen final : public tk::Screen {
public:
    explicit CatalogueScreen(ItemsBloc& bloc) : m_bloc(bloc) {}

    void refresh() { setState(); }
    [[nodiscard]] int pageBuilds() const { return m_pageBuilds; }

protected:
    QWidget* build() override
    {
        ++m_pageBuilds;
        // The build number doubles as the load's id. Sending from `build` ties the number of
        // requests to the number of page builds, which is what the test measures.
        m_bloc.add(ts::LoadItems{m_pageBuilds, 100ms});
        return new tk::BlocBuilder(m_bloc, buildLabel);
    }

private:
    ItemsBloc& m_bloc;
    int m_pageBuilds = 0;
};

TEST(Screen, StateRepaintsDoNotBuildThePageSoItsLoadIsSentOnce)
{
    ts::FakeClock clock;
    ItemsBloc bloc;
    CatalogueScreen screen(bloc);
    // Constructing the screen builds no page, so no load is sent until it is shown.
    EXPECT_EQ(bloc.requests(), 0);

    screen.show();
    clock.advance(100ms);
    // These states change the label inside the builder, and the resize only lays the page out
    // again; neither may call `build`.
    for (const int id : {7, 8, 9})
        bloc.push(ItemsLoaded{id});
    screen.resize(300, 200);

    EXPECT_TRUE(ts::showsText(&screen, QStringLiteral("Loaded 9")));
    EXPECT_EQ(screen.pageBuilds(), 1);
    EXPECT_EQ(bloc.requests(), 1);

    // `setState` does build the page anew, which sends load 2. The clock is not advanced after it,
    // so the new page stays at Loading.
    screen.refresh();
    EXPECT_EQ(screen.pageBuilds(), 2);
    EXPECT_EQ(bloc.requests(), 2);
    EXPECT_TRUE(ts::showsText(&screen, QStringLiteral("Loading")));
}

} // namespace

TEST(Screen, AFailedPageBuildIsReportedAndReplacedByTheErrorWidget)
{
    class FailingScreen final : public tk::Screen {
    protected:
        QWidget* build() override { throw std::runtime_error("no page today"); }
    };
    const ts::UncaughtErrors errors;
    // The builder is global to the process, so the test clears it at the end to keep later tests
    // from getting this label.
    tk::setErrorWidgetBuilder([](std::exception_ptr error) {
        return new QLabel(QString::fromStdString("failed: " + tk::describeError(error)));
    });

    FailingScreen screen;
    screen.show();

    EXPECT_TRUE(ts::showsText(&screen, QStringLiteral("failed: no page today")));
    // The hook gets the bare message, while the prefix in the label shows that the text came
    // through the custom builder.
    EXPECT_EQ(errors.messages(), std::vector<std::string>{"no page today"});
    tk::setErrorWidgetBuilder({});
}
