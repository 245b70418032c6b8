/*
 * Exercises how a scope makes controllers on demand, shares them with the widgets below it and
 * destroys them. Controllers log to a Lifecycle as they are made and released, so a test can
 * compare the sequence of events even after the objects are gone. provideNamed registers a
 * factory, a tk::read from some widget runs it, and the end of the scope brings the release
 * events. The log is declared before the scope because the controllers still write to it while the
 * scope is torn down.
 */
#include "toolkit/provider/provider_scope.h"

#include "tests/toolkit/runtime/app_window.h"
#include "toolkit/async/completer.h"
#include "toolkit/bloc/bloc.h"
#include "toolkit/navigation/navigator.h"
#include "toolkit/navigation/page_route.h"

#include <QLabel>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace {

// Records when controllers are made and released.
struct Lifecycle {
    // Oldest first. Objects of one test share a log, so the order between different objects shows
    // too.
    std::vector<std::string> events;
};

class Controller {
public:
    Controller(Lifecycle& lifecycle, std::string name) : m_lifecycle(lifecycle), m_name(std::move(name))
    {
        // Reads the member, since the parameter has been moved from by the time the body runs.
        m_lifecycle.events.push_back("made " + m_name);
    }
    ~Controller() { m_lifecycle.events.push_back("released " + m_name); }
    // A copy would log a second release without a matching make.
    Q_DISABLE_COPY_MOVE(Controller)

    [[nodiscard]] const std::string& name() const { return m_name; }

private:
    // Held by reference and written to in the destructor, so the log must outlive the controller.
    Lifecycle& m_lifecycle;
    std::string m_name;
};

// Same behaviour as CoursesController but a type of its own: a scope looks controllers up by type,
// so two types are needed to tell two registrations apart.
struct DashboardController final : Controller {
    using Controller::Controller;
};
struct CoursesController final : Controller {
    using Controller::Controller;
};

template<typename T>
void provideNamed(tk::ProviderScope& scope, Lifecycle& lifecycle, std::string name)
{
    // Registers the factory without running it. The name is captured by copy because the factory
    // runs after this function has returned; the log is the caller's object and can stay a
    // reference.
    scope.provide<T>([&lifecycle, name] { return std::make_unique<T>(lifecycle, name); });
}

TEST(ProviderScope, MakesEachControllerOnItsFirstLookupAndSharesIt)
{
    Lifecycle lifecycle;
    tk::ProviderScope scope;
    provideNamed<DashboardController>(scope, lifecycle, "dashboard");
    provideNamed<CoursesController>(scope, lifecycle, "courses");
    auto* page = new QWidget;
    scope.setChild(page);
    auto* tile = new QLabel(page);
    // Registering alone must make nothing.
    EXPECT_TRUE(lifecycle.events.empty());
    EXPECT_FALSE(scope.isMade<DashboardController>());

    DashboardController& fromPage = tk::read<DashboardController>(page);
    DashboardController& fromTile = tk::read<DashboardController>(tile);

    // The tile sits one level deeper than the page, yet both lookups end at one object, and the
    // log holds a single "made" event.
    EXPECT_EQ(&fromPage, &fromTile);
    EXPECT_TRUE(scope.isMade<DashboardController>());
    EXPECT_FALSE(scope.isMade<CoursesController>());
    EXPECT_EQ(lifecycle.events, (std::vector<std::string>{"made dashboard"}));
}

TEST(ProviderScope, AnInnerScopeShadowsTheOuterOneForWhatItProvides)
{
    Lifecycle lifecycle;
    tk::ProviderScope outer;
    provideNamed<DashboardController>(outer, lifecycle, "outer dashboard");
    provideNamed<CoursesController>(outer, lifecycle, "outer courses");
    auto* inner = new tk::ProviderScope;
    outer.setChild(inner);
    // Dashboards are provided by both scopes, courses by the outer one alone, so a lookup for
    // courses from the widget has to pass through the inner scope.
    provideNamed<DashboardController>(*inner, lifecycle, "inner dashboard");
    auto* widget = new QWidget;
    inner->setChild(widget);

    EXPECT_EQ(tk::read<DashboardController>(widget).name(), "inner dashboard");
    EXPECT_EQ(tk::read<CoursesController>(widget).name(), "outer courses");
    // A lookup that starts at the outer scope looks upwards and so does not see the inner
    // dashboard.
    EXPECT_EQ(tk::read<DashboardController>(&outer).name(), "outer dashboard");
}

TEST(ProviderScope, ReleasesItsControllersWithItNewestFirst)
{
    Lifecycle lifecycle;
    auto screen = std::make_unique<QWidget>();
    auto* scope = new tk::ProviderScope(screen.get());
    provideNamed<DashboardController>(*scope, lifecycle, "dashboard");
    // Registered second but read first. Release must be the reverse of the making order, dashboard
    // then courses; reversing the registration order would give courses first.
    provideNamed<CoursesController>(*scope, lifecycle, "courses");
    (void)tk::read<CoursesController>(scope);
    (void)tk::read<DashboardController>(scope);

    // The scope is a child of the screen, so Qt deletes it along with the screen.
    screen.reset();

    EXPECT_EQ(lifecycle.events,
              (std::vector<std::string>{"made courses", "made dashboard", "released dashboard", "released courses"}));
}

TEST(ProviderScope, ReportsWhatCannotBeProvided)
{
    Lifecycle lifecycle;
    tk::ProviderScope scope;
    provideNamed<DashboardController>(scope, lifecycle, "dashboard");
    // This factory asks for the very type it is making. The lookup has to end in an exception
    // instead of calling the factory again without end.
    scope.provide<CoursesController>([&scope]() -> std::unique_ptr<CoursesController> {
        (void)tk::read<CoursesController>(&scope);
        // Gives the lambda a value to return; the exception from the read leaves before this
        // point.
        return nullptr;
    });
    QWidget outside;

    EXPECT_THROW((void)tk::read<DashboardController>(&outside), tk::ProviderNotFound);
    EXPECT_THROW((void)tk::read<CoursesController>(&scope), std::logic_error);
    // A second registration of the same type in one scope is refused, even though the first
    // factory has not run yet.
    EXPECT_THROW(provideNamed<DashboardController>(scope, lifecycle, "again"), std::logic_error);
}

TEST(ProviderScope, AScreenNotYetPushedFindsWhatTheRootProvides)
{
    Lifecycle lifecycle;
    const ts::AppWindow app;
    provideNamed<DashboardController>(app.scope(), lifecycle, "dashboard");
    app.navigator().push(tk::pageRoute(new QLabel(QStringLiteral("Home"))));

    // It has no parent, so walking up from it meets no scope. In the test above such a widget gets
    // ProviderNotFound; here the app window's scope must be found instead, giving the same object
    // as a lookup from the pushed route.
    QWidget screenBeingMade;
    DashboardController& found = tk::read<DashboardController>(&screenBeingMade);

    EXPECT_EQ(&found, &tk::read<DashboardController>(app.navigator().currentRoute()->content()));
}

} // namespace

namespace {

// A screen that reports, as it goes, whether its controller is still alive.
class UsingScreen final : public QWidget {
public:
    UsingScreen(QWidget* parent, Lifecycle& lifecycle, const Controller& controller)
        : QWidget(parent), m_lifecycle(lifecycle), m_controller(controller)
    {}
    // Reads the controller's name while being destroyed, so the controller has to be alive until
    // the screen is gone.
    ~UsingScreen() override { m_lifecycle.events.push_back("screen left " + m_controller.name()); }
    Q_DISABLE_COPY_MOVE(UsingScreen)

private:
    Lifecycle& m_lifecycle;
    const Controller& m_controller;
};

struct StartWaiting {
    friend bool operator==(const StartWaiting&, const StartWaiting&) = default;
};

// Its member resumes the waiting handler while the controller is destroyed.
class WaitingBloc final : public tk::Bloc<std::variant<StartWaiting>, int> {
public:
    explicit WaitingBloc(std::vector<bool>& doneSeen) : Bloc(0)
    {
        // Parks at the co_await until the bloc's destructor completes the reply, then notes
        // whether its emitter was already closed.
        on<StartWaiting>([this, &doneSeen](StartWaiting, tk::Emitter<int> emit) -> QCoro::Task<> {
            co_await m_reply->future();
            doneSeen.push_back(emit.isDone());
        });
    }
    // Runs before the Bloc base is destroyed, so a close done by the base destructor would come
    // too late for a handler resumed here.
    ~WaitingBloc() override { m_reply->complete(); }
    Q_DISABLE_COPY_MOVE(WaitingBloc)

private:
    std::unique_ptr<tk::Completer<>> m_reply = std::make_unique<tk::Completer<>>();
};

} // namespace

TEST(ProviderScope, ReleasesTheScreensBelowItBeforeTheirControllers)
{
    Lifecycle lifecycle;
    {
        // The inner block ends the scope while the log is still there to be checked.
        tk::ProviderScope scope;
        provideNamed<DashboardController>(scope, lifecycle, "dashboard");
        auto* page = new QWidget;
        scope.setChild(page);
        // The read is an argument, so the controller is made before the screen that refers to it.
        // The page owns the screen.
        new UsingScreen(page, lifecycle, tk::read<DashboardController>(page));
    }
    EXPECT_EQ(lifecycle.events,
              (std::vector<std::string>{"made dashboard", "screen left dashboard", "released dashboard"}));
}

TEST(ProviderScope, AControllerBeingDestroyedIsClosedForItsHandlers)
{
    std::vector<bool> doneSeen;
    {
        tk::ProviderScope scope;
        scope.provide<WaitingBloc>([&doneSeen] { return std::make_unique<WaitingBloc>(doneSeen); });
        auto* page = new QWidget;
        scope.setChild(page);
        tk::read<WaitingBloc>(page).add(StartWaiting{});
    }
    // One entry shows that the handler did resume, and its value that the emitter was done by
    // then.
    EXPECT_EQ(doneSeen, std::vector<bool>{true});
}
