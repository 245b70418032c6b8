/*
 * Shared ground for tests of the test maker's pages: a fake server with a list of series and paged
 * sections, and helpers that act as a user would. A test usually opens the series chooser, ticks
 * cards by title, confirms and lands on the section chooser, and each helper waits for the cards
 * of its page before it returns. The helpers look at the current route and the visible cards, so
 * they have to be called in the order of the pages.
 */
#pragma once

#include "app/models/configuration/configuration_model.h"
#include "app/screens/test_maker/test_maker_card.h"
#include "app/screens/test_maker/test_maker_chooser_frame.h"
#include "app/screens/test_maker/test_maker_home_screen.h"
#include "app/screens/test_maker/test_maker_search.h"
#include "app/screens/test_maker/test_maker_sections_body.h"
#include "app/screens/test_maker/test_maker_sections_screen.h"
#include "app/storage/local_repo.h"
#include "tests/app/screens/app_root_fixture.h"

#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <string>

namespace fixture {

inline tk::Json testMakerEnvelope(tk::Json data)
{
    return {{"status", 200}, {"msg", ""}, {"data", std::move(data)}, {"message", "ok"}};
}

inline tk::Json testMakerSeries()
{
    tk::Json series = tk::Json::array();
    const char* const names[] = {"SSC CGL Practice Bank",
                                 "Banking Aptitude Bank",
                                 "NEET Biology Question Bank",
                                 "JEE Main Physics Question Bank",
                                 "UPSC Prelims General Studies",
                                 "Railway NTPC Reasoning",
                                 "CAT Verbal Ability"};
    // Ids count up from 7 in list order, so the first series is "7", the second "8" and the last
    // of the seven "13".
    int id = 7;
    for (const char* name : names)
        series.push_back({{"id", std::to_string(id++)}, {"name", name}, {"logo", ""}});
    return testMakerEnvelope(series);
}

// `count` sections numbered from `first`, each allowing 30 questions.
inline tk::Json testMakerSectionPage(int first, int count)
{
    // A count of zero leaves an empty array, which is how the end of the list is sent.
    tk::Json sections = tk::Json::array();
    for (int i = first; i < first + count; ++i)
        sections.push_back({{"section_id", "s" + std::to_string(i)},
                            {"section_image_link", ""},
                            {"section_title", "Section " + std::to_string(i)},
                            {"max_questions", "30"}});
    return testMakerEnvelope(sections);
}

// The test maker's pages on the app's root, its lists from the fake; a
// configuration is cached, as the splash leaves one.
class TestMakerScreensTest : public AppRootTest {
protected:
    // The base set-up comes first. A test that needs other page sizes can call serveSectionPages
    // again with its own numbers.
    void SetUp() override
    {
        AppRootTest::SetUp();
        server.on("GET", "/api/Test_maker/get_test_series", FakeReply::json(testMakerSeries()));
        serveSectionPages(12, 24);
        (void)LocalRepo().setConfiguration(ConfigurationModel{});
    }

    // Pages of 12 sections up to `total`, then an empty one.
    void serveSectionPages(int pageSize, int total)
    {
        server.on("GET", "/api/Test_maker/test_section", [pageSize, total](const ts::RecordedRequest& request) {
            // A request without "start" is taken as the first page.
            const int start = request.queryValue(u"start").value_or(QStringLiteral("0")).toInt();
            // With 24 sections in pages of 12, start 0 and start 12 give 12 sections each and
            // start 24 gives none. Beyond the end the difference is negative and is raised to 0.
            return FakeReply::json(testMakerSectionPage(start, std::clamp(total - start, 0, pageSize)));
        });
    }

    [[nodiscard]] QWidget* topPage() const { return m_navigator->currentRoute()->content(); }

    // The cards of the top page's list (not of a sheet), in list order.
    [[nodiscard]] QList<TestMakerCardView*> listCards() const
    {
        QList<TestMakerCardView*> cards;
        // Cards on pages hidden underneath are left out by the visibility check, and those of the
        // chosen sheet by their remove button, which list cards lack.
        for (auto* card : window()->findChildren<TestMakerCardView*>())
            if (card->isVisibleTo(window()) && !card->findChild<QToolButton*>(QStringLiteral("testMakerRemove")))
                cards.append(card);
        return cards;
    }

    [[nodiscard]] QStringList listTitles() const
    {
        QStringList titles;
        for (const TestMakerCardView* card : listCards())
            titles.append(card->accessibleName());
        return titles;
    }

    // Ticks the checkbox of the list card titled `title`.
    void tick(const QString& title)
    {
        const QList<TestMakerCardView*> cards = listCards();
        const auto card = std::find_if(cards.begin(), cards.end(),
                                       [&](const TestMakerCardView* each) { return each->accessibleName() == title; });
        // Checked before the iterator is used, with the missing title in the message.
        ASSERT_NE(card, cards.end()) << title.toStdString();
        // The click goes to the middle of the checkbox, in the card's own coordinates, and not to
        // the card's centre.
        QTest::mouseClick(*card, Qt::LeftButton, {}, (*card)->checkboxRect().center());
    }

    [[nodiscard]] TestMakerHomeScreen* openSeriesChooser()
    {
        auto* screen = new TestMakerHomeScreen;
        start(screen);
        // The list comes from a server reply, so the cards appear some time after the start.
        // EXPECT is used because ASSERT cannot stand in a function that returns a value.
        EXPECT_TRUE(ts::waitFor([&] { return !listCards().isEmpty(); }));
        return screen;
    }

    // The series chooser open with "9" and "7" chosen.
    void chooseTwoSeries()
    {
        (void)openSeriesChooser();
        // Ticked against the list order, the second series before the first, so the order of
        // choice can be told from the order of the list.
        tick(QStringLiteral("Banking Aptitude Bank"));
        tick(QStringLiteral("SSC CGL Practice Bank"));
    }

    // "Confirm" on the series chooser: the section chooser, its first page in.
    [[nodiscard]] TestMakerSectionsScreen* confirmSeries()
    {
        EXPECT_TRUE(ts::clickText(window(), QStringLiteral("Confirm")));
        // The page is recognised by its object name before the cast below, which makes no check of
        // its own.
        EXPECT_TRUE(ts::waitFor([&] { return topPage()->objectName() == u"TestMakerSectionsScreen"; }));
        auto* screen = static_cast<TestMakerSectionsScreen*>(topPage());
        EXPECT_TRUE(ts::waitFor([&] { return listCards().size() >= 3; }));
        return screen;
    }

    // The section chooser over the series chooser with "9" and "7" chosen.
    [[nodiscard]] TestMakerSectionsScreen* openSectionChooser()
    {
        chooseTwoSeries();
        return confirmSeries();
    }

    void tapBadge() const
    {
        // Looked up on the top page only, so a badge on the page underneath is not hit.
        auto* badge = topPage()->findChild<QWidget*>(QStringLiteral("testMakerBadge"));
        ASSERT_TRUE(badge);
        QTest::mouseClick(badge, Qt::LeftButton);
    }

    [[nodiscard]] QWidget* sheet() const
    {
        // Searched from the whole window, since the sheet is not part of the page's content; null
        // while no sheet is there.
        return window()->findChild<QWidget*>(QStringLiteral("TestMakerChosenSheet"));
    }
};

} // namespace fixture
