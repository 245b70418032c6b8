#include "tests/support/fake_clock.h"
#include "tests/support/widget_lookup.h"
#include "tests/toolkit/runtime/app_window.h"
#include "tests/toolkit/runtime/route_recorder.h"
#include "toolkit/async/detach.h"
#include "toolkit/navigation/navigator.h"
#include "toolkit/navigation/page_route.h"
#include "toolkit/navigation/route_observer.h"
#include "toolkit/overlay/bottom_sheet_route.h"
#include "toolkit/overlay/messenger.h"
#include "toolkit/time/animation.h"
#include "toolkit/widgets/screen.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

// A three-page app in the style App's screens are written in: pages built in
// build(), navigation through the navigator, a sheet that answers with a
// value and a page that reports back to its opener through its pop.
namespace {

using namespace std::chrono_literals;

QWidget* column(QString title, std::vector<QWidget*> parts)
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(new QLabel(title));
    for (QWidget* part : parts)
        layout->addWidget(part);
    return page;
}

QPushButton* button(const QString& text, QObject* context, std::function<void()> onTap)
{
    auto* result = new QPushButton(text);
    QObject::connect(result, &QPushButton::clicked, context, std::move(onTap));
    return result;
}

class LanguageScreen final : public tk::Screen {
protected:
    QWidget* build() override
    {
        return column(QStringLiteral("Language"),
                      {button(QStringLiteral("Choose"), this, [this] { tk::detach(choose(this)); })});
    }

private:
    static QCoro::Task<> choose(QPointer<LanguageScreen> self)
    {
        QWidget* sheet = column(QStringLiteral("Pick one"), {button(QStringLiteral("Hindi"), self, [self] {
                                    tk::Navigator::of(self).pop(QStringLiteral("hi"));
                                })});
        const std::optional<QString> picked = co_await tk::showModalBottomSheet<QString>(self, sheet);
        if (!self || !picked)
            co_return;
        tk::Messenger::of(self).showSnackBar({QStringLiteral("Language set to ") + *picked, 2s});
        tk::Navigator::of(self).pop(*picked);
    }
};

class CoursesScreen final : public tk::Screen {
public:
    explicit CoursesScreen(tk::RouteObserver& observer)
        : m_subscription(observer.subscribe(
              this, {[this] { m_heard.push_back("covered"); }, [this] { m_heard.push_back("uncovered"); }}))
    {}

    [[nodiscard]] const std::vector<std::string>& heard() const { return m_heard; }

protected:
    QWidget* build() override
    {
        return column(QStringLiteral("Courses") +
                          (m_language.isEmpty() ? QString() : QStringLiteral(" in ") + m_language),
                      {button(QStringLiteral("Settings"), this, [this] { tk::detach(openLanguage(this)); })});
    }

private:
    static QCoro::Task<> openLanguage(QPointer<CoursesScreen> self)
    {
        const std::optional<QString> language =
            co_await tk::Navigator::of(self).push<QString>(tk::pageRoute(new LanguageScreen));
        if (!self || !language)
            co_return;
        self->setState([&] { self->m_language = *language; });
    }

    QString m_language;
    std::vector<std::string> m_heard;
    tk::Subscription m_subscription;
};

class HomeScreen final : public tk::Screen {
public:
    explicit HomeScreen(tk::RouteObserver& observer) : m_observer(observer) {}

    [[nodiscard]] CoursesScreen* courses() const { return m_courses; }

protected:
    QWidget* build() override
    {
        return column(QStringLiteral("Home"), {button(QStringLiteral("Courses"), this, [this] {
                          m_courses = new CoursesScreen(m_observer);
                          tk::Navigator::of(this).push(tk::pageRoute(m_courses));
                      })});
    }

private:
    tk::RouteObserver& m_observer;
    QPointer<CoursesScreen> m_courses;
};

TEST(DemoApp, PushesThreePagesPicksFromASheetAndPopsWithTheResult)
{
    ts::FakeClock clock;
    ts::AppWindow app;
    tk::setAnimationsEnabled(true);
    ts::RouteRecorder recorder;
    tk::RouteObserver observer;
    app.navigator().addObserver(&recorder);
    app.navigator().addObserver(&observer);
    const auto settle = [&clock] { clock.advance(tk::PageRoute::kTransitionDuration); };

    auto* home = new HomeScreen(observer);
    app.navigator().push(tk::pageRoute(home));
    ASSERT_TRUE(ts::clickText(&app.window(), QStringLiteral("Courses")));
    settle();
    ASSERT_TRUE(ts::clickText(&app.window(), QStringLiteral("Settings")));
    settle();
    ASSERT_TRUE(ts::clickText(&app.window(), QStringLiteral("Choose")));
    EXPECT_TRUE(ts::showsText(&app.window(), QStringLiteral("Pick one")));
    ASSERT_TRUE(ts::clickText(&app.window(), QStringLiteral("Hindi")));

    // The language page is on its way down; the snack bar is up.
    EXPECT_TRUE(ts::showsText(&app.window(), QStringLiteral("Language set to hi")));
    settle();
    EXPECT_TRUE(ts::showsText(&app.window(), QStringLiteral("Courses in hi")));
    EXPECT_FALSE(ts::showsText(&app.window(), QStringLiteral("Language")));
    clock.advance(2s);
    EXPECT_FALSE(ts::showsText(&app.window(), QStringLiteral("Language set to hi")));

    ASSERT_NE(home->courses(), nullptr);
    EXPECT_EQ(home->courses()->heard(), (std::vector<std::string>{"covered", "uncovered"}));
    EXPECT_EQ(recorder.events(), (std::vector<std::string>{
                                     "push Home over nothing",
                                     "push Courses over Home",
                                     "push Language over Courses",
                                     "push Pick one over Language",
                                     "pop Pick one to Language",
                                     "pop Language to Courses",
                                 }));
    app.navigator().removeObserver(&observer);
    app.navigator().removeObserver(&recorder);
}

} // namespace
