// Pictures of the three test cards in their main states, as painted on a
// real display, for a person to look at. Written to the folder named by
// LINDMAR_SCREENSHOT_DIR; without it the test only paints.

#include "app/config/placeholder_screens.h"
#include "app/config/screen_factories.h"
#include "app/models/quizzes/test_omr_model.h"
#include "app/ui/test_pdf_card.h"
#include "app/ui/test_subjective_card.h"
#include "app/ui/test_title_card.h"
#include "app/ui/widget_colors.h"
#include "tests/app/config/lindmar_config_fixture.h"
#include "tests/support/fake_clock.h"
#include "tests/support/wait.h"
#include "tests/toolkit/runtime/app_window.h"
#include "toolkit/json/json.h"
#include "toolkit/navigation/navigator.h"
#include "toolkit/navigation/page_route.h"

#include <QDir>
#include <QPixmap>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <chrono>
#include <initializer_list>

namespace {

// The faked time that decides each card's state. At 10:00 on 10 March 2026 a window from 1 March
// to 31 December is open, one that closed on 1 February is over, and one opening on 11 March is
// still to come. Moving this date changes what the pictures show.
const QDateTime kShotNow(QDate(2026, 3, 10), QTime(10, 0));

class TestCardScreenshots : public ::testing::Test {
protected:
    // The clock is set here, before a test body builds its cards, so that their windows are
    // compared with the faked time. The configuration is loaded for its effect alone and its value
    // is dropped.
    TestCardScreenshots()
    {
        (void)fixture::lindmarConfig();
        addPlaceholderScreens(ScreenFactories::shared());
        clock.setNow(kShotNow);
    }

    // The cards one under another on a grey page, painted and saved.
    void capture(const QString& name, std::initializer_list<QWidget*> cards)
    {
        // The page has no parent yet. Adding a card to its layout makes the page the card's
        // parent, so the cards live and die with the page.
        auto* page = new QWidget;
        fillBackground(page, QColor(0xF5, 0xF5, 0xF5));
        auto* column = new QVBoxLayout(page);
        column->setContentsMargins(12, 12, 12, 12);
        column->setSpacing(12);
        for (QWidget* card : cards)
            column->addWidget(card);
        // Takes up the height left over in the 900-pixel window, so the cards stay together at the
        // top instead of being spread down the page.
        column->addStretch();
        // The condition waited for next is never true, so the wait can only end by its 200 ms
        // limit. This gives the pushed page time to be laid out and painted before the grab.
        app.navigator().push(tk::pageRoute(page));
        (void)ts::waitFor([] { return false; }, std::chrono::milliseconds(200));
        const QPixmap picture = app.window().grab();
        EXPECT_FALSE(picture.isNull());
        // An unset variable reads as an empty string, so a variable set to nothing skips the
        // saving too.
        const QString folder = qEnvironmentVariable("LINDMAR_SCREENSHOT_DIR");
        if (!folder.isEmpty()) {
            // Makes missing parent folders as well and accepts a folder that is already there. If
            // it cannot be made, the save below fails the test.
            QDir().mkpath(folder);
            EXPECT_TRUE(picture.save(QDir(folder).filePath(name + QStringLiteral(".png"))));
        }
    }

    // Declared before the window, so it is in place when the window is built and outlives it.
    ts::FakeClock clock;
    ts::AppWindow app{QSize(420, 900)};
};

// Gives a free, open-to-all, untried test. Whatever is in `extra` replaces the default of the same
// name, so {"free_flag", "0"} alone turns it into a test for buyers.
TestTitleData shotTest(const char* title, const char* opens, const char* closes, tk::Json extra = tk::Json::object())
{
    tk::Json json = {
        {"id", "t1"},         {"title", title},        {"free_flag", "1"},      {"time", "60+60+60"},
        {"questions", "75"},  {"marks", "300"},        {"is_completed", false}, {"is_test_attempted", false},
        {"date_time", opens}, {"enddatetime", closes}, {"pdf_url", ""},         {"remaining_attempt", "3"}};
    json.update(extra);
    return TestTitleData::fromJson(json);
}

// Serves two kinds of card: the PDF card gets the type "pdf" or "omr", the subjective card an
// empty one.
TestPDFData shotPaper(const char* title, const char* type, const char* freeFlag, const char* opens, const char* closes)
{
    return TestPDFData::fromJson({{"id", "p1"},
                                  {"title", title},
                                  {"type", type},
                                  {"free_flag", freeFlag},
                                  {"time", "180"},
                                  {"questions", "90"},
                                  {"marks", "360"},
                                  {"date_time", opens},
                                  {"enddatetime", closes},
                                  {"pdf_url", "https://cdn.example.com/p.pdf"}});
}

// Priced at 999 and not paid for, so it counts as not bought. Papers with the free flag "1" stay
// usable under it, and those with "0" are locked.
const TestSeriesData kUnbought = TestSeriesData::fromJson({{"id", "301"}, {"offer_price", "999"}, {"is_paid", "0"}});

TEST_F(TestCardScreenshots, EachCardKind)
{
    // From top to bottom: open with a PDF, locked, opening a day after the faked now, and ended
    // after a completed attempt.
    capture(QStringLiteral("test_title_cards"),
            {new TestTitleCard({.test = shotTest("Full Mock Test 1", "2026-03-01 09:00:00", "2026-12-31 21:00:00",
                                                 {{"pdf_url", "https://cdn.example.com/t.pdf"}}),
                                .bought = true}),
             new TestTitleCard({.test = shotTest("Full Mock Test 2 (for buyers)", "2026-03-01 09:00:00",
                                                 "2026-12-31 21:00:00", {{"free_flag", "0"}}),
                                .bought = false}),
             new TestTitleCard({.test = shotTest("All-India Mock (Live)", "2026-03-11 10:00:00", "2026-03-11 13:00:00"),
                                .bought = true}),
             new TestTitleCard({.test = shotTest("Diagnostic Test", "2026-01-01 09:00:00", "2026-02-01 09:00:00",
                                                 {{"is_test_attempted", true}, {"is_completed", true}}),
                                .bought = true})});

    // An attempt begun but not finished, which makes the OMR card offer to resume. Its id is the
    // one shotPaper gives each paper.
    TestOmrModel halfDone;
    halfDone.id = QStringLiteral("p1");
    halfDone.completed = QStringLiteral("0");
    capture(
        QStringLiteral("test_pdf_cards"),
        {new TestPdfCard(
             {.test = shotPaper("Formula Sheet — Mechanics", "pdf", "1", "2026-03-01 09:00:00", "2026-12-31 21:00:00"),
              .series = kUnbought}),
         new TestPdfCard(
             {.test = shotPaper("OMR Practice Paper 1", "omr", "1", "2026-03-01 09:00:00", "2026-12-31 21:00:00"),
              .omrAttempt = halfDone,
              .series = kUnbought}),
         new TestPdfCard(
             {.test = shotPaper("OMR Paper 2 (for buyers)", "omr", "0", "2026-03-01 09:00:00", "2026-12-31 21:00:00"),
              .series = kUnbought}),
         new TestPdfCard({.test = shotPaper("OMR Paper 3", "omr", "1", "2026-03-11 10:00:00", "2026-03-12 10:00:00"),
                          .series = kUnbought})});

    // From top to bottom: open, ended, locked for want of a purchase, and opening tomorrow.
    capture(QStringLiteral("test_subjective_cards"),
            {new TestSubjectiveCard({.test = shotPaper("Long-answer Practice: Optics", "", "1", "2026-03-01 09:00:00",
                                                       "2026-12-31 21:00:00"),
                                     .series = kUnbought}),
             new TestSubjectiveCard(
                 {.test = shotPaper("Essay: Thermodynamics", "", "1", "2026-01-01 09:00:00", "2026-02-01 09:00:00"),
                  .series = kUnbought}),
             new TestSubjectiveCard(
                 {.test = shotPaper("Case Study (for buyers)", "", "0", "2026-03-01 09:00:00", "2026-12-31 21:00:00"),
                  .series = kUnbought}),
             new TestSubjectiveCard(
                 {.test = shotPaper("Essay: Waves", "", "1", "2026-03-11 10:00:00", "2026-03-12 10:00:00"),
                  .series = kUnbought})});
}

} // namespace
