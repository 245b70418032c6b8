#include "toolkit/widgets/app_lifecycle.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <vector>

namespace {

using tk::AppLifecycle;
using tk::AppLifecycleState;

// The states the application and its window report, in turn, and what the
// app's lifecycle makes of each; "resumed" is told only on coming back.
TEST(AppLifecycle, ApplicationAndWindowStatesMakeTheLifecycle)
{
    AppLifecycle& lifecycle = AppLifecycle::instance();
    lifecycle.handleStateChange(Qt::ApplicationActive);
    lifecycle.handleWindowStateChange(Qt::WindowNoState);
    QSignalSpy resumed(&lifecycle, &AppLifecycle::resumed);
    std::vector<AppLifecycleState> told;
    QObject context;
    QObject::connect(&lifecycle, &AppLifecycle::stateChanged, &context,
                     [&](AppLifecycleState state) { told.push_back(state); });
    struct Step {
        const char* name;
        std::function<void()> report;
        AppLifecycleState state;
    };
    const std::vector<Step> steps = {
        {"focus lost", [&] { lifecycle.handleStateChange(Qt::ApplicationInactive); }, AppLifecycleState::inactive},
        {"minimised", [&] { lifecycle.handleWindowStateChange(Qt::WindowMinimized); }, AppLifecycleState::hidden},
        {"suspended", [&] { lifecycle.handleStateChange(Qt::ApplicationSuspended); }, AppLifecycleState::paused},
        {"active again", [&] { lifecycle.handleStateChange(Qt::ApplicationActive); }, AppLifecycleState::resumed},
        {"hidden", [&] { lifecycle.handleStateChange(Qt::ApplicationHidden); }, AppLifecycleState::hidden},
        {"restored", [&] { lifecycle.handleStateChange(Qt::ApplicationActive); }, AppLifecycleState::resumed},
        {"maximised", [&] { lifecycle.handleWindowStateChange(Qt::WindowMaximized); }, AppLifecycleState::resumed},
    };
    for (const Step& step : steps) {
        step.report();
        EXPECT_EQ(lifecycle.state(), step.state) << step.name;
    }
    EXPECT_EQ(resumed.count(), 2);
    EXPECT_EQ(told.size(), 6U) << "a report that changes nothing is not told";
    lifecycle.handleQuit();
    EXPECT_EQ(lifecycle.state(), AppLifecycleState::detached);
}

} // namespace
