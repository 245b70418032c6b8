/*
 * Builds the empty-content panel, the offline panel and the two back controls as real widgets,
 * then checks the text and picture they show and what a click does to the navigator. The panels
 * are examined on their own, while the back controls are pushed as whole pages, so a click on one
 * acts on the route that holds it.
 */
#include "app/ui/go_back.h"
#include "app/ui/go_back_buton.h"
#include "app/ui/no_data.h"
#include "app/ui/offline_text.h"

#include "tests/app/ui/flavor_fixture.h"
#include "tests/support/widget_lookup.h"
#include "tests/toolkit/runtime/app_window.h"
#include "toolkit/navigation/navigator.h"
#include "toolkit/navigation/page_route.h"

#include <QLabel>
#include <QTest>

#include <algorithm>
#include <functional>

namespace {

using StateViewsTest = FlavorTest;

TEST_F(StateViewsTest, NoDataShowsItsOwnTextWhateverTheCallerSays)
{
    const std::pair<const char*, NoDataScreenType> cases[] = {{"No tests found ! ", NoDataScreenType::defaultType},
                                                              {"No downloads", NoDataScreenType::downloads},
                                                              {"", NoDataScreenType::notification}};
    for (const auto& [message, type] : cases) {
        NoData panel(QString::fromUtf8(message), type);
        EXPECT_EQ(ts::shownTexts(&panel), QStringList{QStringLiteral("No content available")});
        const QList<QLabel*> labels = panel.findChildren<QLabel*>();
        // The picture is told from the message by being the first label without text, so its
        // presence is asserted before the iterator is used.
        const auto picture = std::ranges::find_if(labels, [](const QLabel* label) { return label->text().isEmpty(); });
        ASSERT_NE(picture, labels.end());
        EXPECT_FALSE((*picture)->pixmap().isNull());
        EXPECT_EQ((*picture)->size(), QSize(200, 200));
    }
}

TEST_F(StateViewsTest, OfflineSaysUhOh)
{
    Offline offline;
    EXPECT_EQ(ts::shownTexts(&offline), QStringList{QStringLiteral("Uh Oh!")});
}

TEST_F(StateViewsTest, TheBackControlsPopTheNavigatorOnceButNeverItsOnlyPage)
{
    // Factories are listed instead of widgets because each control is needed twice, once for each
    // page.
    const std::pair<const char*, std::function<QWidget*()>> controls[] = {
        {"GoBack", [] { return new GoBack; }},
        {"GoBackButon", [] { return new GoBackButon; }},
    };
    for (const auto& [name, make] : controls) {
        SCOPED_TRACE(name);
        // A new window for each control starts the route count afresh, so two pushes and one pop
        // leave exactly one.
        ts::AppWindow app;
        QWidget* first = make();
        (void)app.navigator().push(tk::pageRoute(first));
        QWidget* second = make();
        (void)app.navigator().push(tk::pageRoute(second));

        // The top page is clicked first. After the pop, `second` is not touched again, and the
        // click on `first` meets a navigator with nothing left to go back to.
        QTest::mouseClick(second, Qt::LeftButton);
        ASSERT_EQ(app.navigator().routes().size(), 1U);
        EXPECT_EQ(app.navigator().currentRoute()->content(), first);

        QTest::mouseClick(first, Qt::LeftButton);
        EXPECT_EQ(app.navigator().routes().size(), 1U);
    }
}

TEST_F(StateViewsTest, GoBackIsALabelledLink)
{
    GoBack back;
    EXPECT_EQ(ts::shownTexts(&back), QStringList{QStringLiteral("Back")});
}

} // namespace
