// Pictures of the tab layouts and the in-app web page as they are painted on
// a real display, for a person to look at. Written to the folder named by
// LINDMAR_SCREENSHOT_DIR; without it the test only paints.

#include "app/ui/tab_bar.h"
#include "app/ui/tab_layout.h"
#include "app/ui/tab_pages.h"
#include "tests/app/web/web_page_fixture.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

using webtest::html;

const QStringList kLabels = {QStringLiteral("Videos"), QStringLiteral("Notes"), QStringLiteral("Tests"),
                             QStringLiteral("Live Classes")};

QWidget* pageFor(const QString& label)
{
    auto* page = new QLabel(label + QStringLiteral(" of the course"));
    page->setAlignment(Qt::AlignCenter);
    return page;
}

std::vector<TabLayout::Tab> tabs()
{
    std::vector<TabLayout::Tab> made;
    for (const QString& label : kLabels)
        made.push_back({label, pageFor(label)});
    return made;
}

class Screenshots : public webtest::WebPageTest {
protected:
    void showLayout(TabLayout::Properties properties, const QString& name)
    {
        (void)app.navigator().push(tk::pageRoute(new TabLayout(std::move(properties))));
        capture(name);
        app.navigator().pop();
    }
};

TEST_F(Screenshots, TheTabLayouts)
{
    app.window().resize(400, 700);
    showLayout({.tabs = tabs(), .initialIndex = 1, .toolbarHeight = 20}, QStringLiteral("tab_layout_normal"));
    showLayout({.tabs = tabs(), .toolbarHeight = 20, .buttonTabs = true}, QStringLiteral("tab_layout_buttons"));
    showLayout({.title = QStringLiteral("Test Series"), .nestedHeader = true, .tabs = tabs(), .buttonTabs = true},
               QStringLiteral("tab_layout_nested"));

    // Only a flavor's tab-layout configuration reaches this style, so it is
    // shown on its own over the same pages.
    auto* page = new QWidget;
    page->setStyleSheet(QStringLiteral("background: white;"));
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    auto* pages = new TabPages;
    for (const QString& label : kLabels)
        pages->addWidget(pageFor(label));
    pages->setCurrentIndex(2);
    column->addWidget(makeTabBar(TabBarStyle::segmented, pages, kLabels));
    column->addWidget(pages, 1);
    (void)app.navigator().push(tk::pageRoute(page));
    capture(QStringLiteral("tab_bar_segmented"));
}

TEST_F(Screenshots, TheWebPage)
{
    server.on("GET", "/blog", html(R"(<!doctype html><html><head><title>Blog</title><style>
body { font-family: sans-serif; margin: 24px; color: #222; }
h1 { font-size: 28px; } .card { background: #F5F5F5; border-radius: 8px; padding: 16px; margin: 12px 0; }
</style></head><body><h1>How to prepare for the final test</h1>
<div class="card">Revise one chapter a day and take the chapter quiz after it.</div>
<div class="card">Watch the recorded classes again before the test week.</div>
<p><a href="tel:+911234567890">Call the help desk</a> or <a href="mailto:help@lindmar.example">write to us</a>.</p>
</body></html>)"));
    // A page below, so the app bar offers its back arrow.
    (void)app.navigator().push(tk::pageRoute(new QLabel(QStringLiteral("Home"))));
    MyWebView* screen = open({.url = server.url(QStringLiteral("/blog")).toString()});
    ASSERT_TRUE(waitForTitle(screen, QStringLiteral("Blog")));
    ASSERT_TRUE(ts::waitFor([&] { return !screen->isLoading(); }, webtest::kPageTimeout));
    capture(QStringLiteral("web_page"));
}

} // namespace
