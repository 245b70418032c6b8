#include "app/helpers/page_route.h"

#include "tests/toolkit/runtime/app_window.h"
#include "toolkit/navigation/navigator.h"

#include <QLabel>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

QWidget* screen(const QString& name)
{
    auto* page = new QLabel(name);
    page->setObjectName(name);
    return page;
}

// The stack bottom first, each route named after its screen.
std::vector<QString> stack(const tk::Navigator& navigator)
{
    std::vector<QString> names;
    for (const tk::Route* route : navigator.routes())
        names.push_back(route->content()->objectName());
    return names;
}

const QString kHome = QStringLiteral("Home");
const QString kCourse = QStringLiteral("Course");
const QString kNext = QStringLiteral("Next");

// An app showing Home with Course on top; moves start from Course.
class MoveToTest : public ::testing::Test {
protected:
    MoveToTest() { start(); }

    // A fresh app; one navigator holds the root key at a time.
    void start()
    {
        app.reset();
        app = std::make_unique<ts::AppWindow>();
        moveTo(&navigator(), screen(kHome));
        moveTo(top(), screen(kCourse));
    }

    [[nodiscard]] tk::Navigator& navigator() const { return app->navigator(); }
    [[nodiscard]] QWidget* top() const { return navigator().currentRoute()->content(); }

    std::unique_ptr<ts::AppWindow> app;
};

TEST_F(MoveToTest, PushesReplacesOrClearsByItsFlags)
{
    struct Case {
        MoveToOptions options;
        std::vector<QString> stack;
    };
    const Case cases[] = {
        {{}, {kHome, kCourse, kNext}},
        {{.pushReplacement = true}, {kHome, kNext}},
        {{.clearRoute = true}, {kNext}},
        // clearRoute is tested first.
        {{.clearRoute = true, .pushReplacement = true}, {kNext}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << "clearRoute " << test.options.clearRoute << ", pushReplacement "
                                        << test.options.pushReplacement);
        start();
        moveTo(top(), screen(kNext), test.options);

        EXPECT_EQ(stack(navigator()), test.stack);
        EXPECT_NE(dynamic_cast<tk::PageRoute*>(navigator().currentRoute()), nullptr);
        // After a clear the back action has nothing to pop.
        EXPECT_EQ(navigator().canPop(), test.stack.size() > 1);
    }
}

TEST_F(MoveToTest, NoScreenLeavesTheStackAlone)
{
    moveTo(top(), nullptr, {.clearRoute = true});
    EXPECT_EQ(stack(navigator()), (std::vector<QString>{kHome, kCourse}));
}

} // namespace
