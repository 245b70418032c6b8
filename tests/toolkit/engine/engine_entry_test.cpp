/*
 * Runs entry functions through the engine against a shown surface and checks which text ends up on
 * it. An entry that throws must lose the root it had already shown to an error view, and the error
 * must be reported once.
 */
#include "toolkit/engine/engine.h"

#include "tests/support/uncaught_errors.h"
#include "tests/support/widget_lookup.h"
#include "toolkit/async/uncaught_error.h"
#include "toolkit/widgets/error_widget.h"

#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

// An engine with its surface, as the engine view sets it up.
class EngineEntryTest : public ::testing::Test {
protected:
    EngineEntryTest()
    {
        new QVBoxLayout(&surface);
        engine.setSurface(&surface);
        surface.show();
    }
    // The builder is set through a free function and not on the engine, so it would carry over
    // into the next test unless cleared.
    ~EngineEntryTest() override { tk::setErrorWidgetBuilder({}); }

    tk::Engine engine;
    QWidget surface;
};

// Gets as far as showing its root before it fails.
void failingEntry(tk::Engine* engine)
{
    // A root is shown first so that the tests can tell whether the error view replaces it.
    engine->runApp(new QLabel(QStringLiteral("Half started")));
    throw std::runtime_error("the flavor could not be set up");
}

TEST_F(EngineEntryTest, AnEntryThatThrowsShowsTheAppsErrorView)
{
    // Stands before runEntry so that it is in place when the entry throws.
    ts::UncaughtErrors errors;
    tk::setErrorWidgetBuilder([](std::exception_ptr error) {
        return new QLabel(QStringLiteral("Error view: ") + QString::fromStdString(tk::describeError(error)));
    });
    engine.runEntry(failingEntry);

    EXPECT_TRUE(ts::showsText(&surface, QStringLiteral("Error view: the flavor could not be set up")));
    // The root from before the throw must be gone, not just covered by a second widget.
    EXPECT_FALSE(ts::showsText(&surface, QStringLiteral("Half started")));
    EXPECT_EQ(errors.messages(), std::vector<std::string>{"the flavor could not be set up"});
}

TEST_F(EngineEntryTest, BeforeTheAppInstalledAnErrorViewTheErrorsTextShows)
{
    ts::UncaughtErrors errors;
    engine.runEntry(failingEntry);
    EXPECT_TRUE(ts::showsText(&surface, QStringLiteral("the flavor could not be set up")));
    EXPECT_EQ(errors.count(), 1);
}

TEST_F(EngineEntryTest, AnEntryThatSucceedsKeepsItsRoot)
{
    ts::UncaughtErrors errors;
    engine.runEntry([](tk::Engine* engine) { engine->runApp(new QLabel(QStringLiteral("Started"))); });
    EXPECT_TRUE(ts::showsText(&surface, QStringLiteral("Started")));
    EXPECT_EQ(errors.count(), 0);
}

} // namespace
