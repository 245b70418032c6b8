// Test fragments as the exam and result screens will show them, on a real
// display: maths at its measured height, a plain fragment in its downloaded
// font, the fallback when KaTeX cannot load, a cached fragment at once.
// Pictures go to the folder named by LINDMAR_SCREENSHOT_DIR.

#include "app/helpers/font_helper.h"
#include "app/ui/html_height_cache.h"
#include "app/ui/plain_html_view.h"
#include "app/ui/test_html_loader.h"
#include "app/ui/test_html_widget_selector.h"
#include "app/web/web_library.h"
#include "tests/support/qt_printers.h"
#include "tests/support/wait.h"
#include "tools/loopback-http/fake_http_server.h"

#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QLabel>
#include <QPixmap>
#include <QTextBlock>
#include <QTextCursor>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <optional>

namespace {

using namespace std::chrono_literals;

// An upper limit, not a fixed delay: a wait ends as soon as its condition holds, so the full
// minute passes only when a measurement fails to come.
constexpr std::chrono::milliseconds kFirstPageTimeout{60000};

// Holds both kinds of maths, inline between \( and \) and a display formula between $$. The text
// is also the key of the height cache, so both loaders of the test must be given exactly this
// string.
const QString kMathsQuestion = QStringLiteral("<p>If \\(x^2 - 5x + 6 = 0\\), which of these is a root?</p>"
                                              "$$x = \\frac{-b \\pm \\sqrt{b^2 - 4ac}}{2a}$$<p>Choose one option.</p>");

// A white page of a question's width with the views under test in a column.
class TestHtmlScreens : public ::testing::Test {
protected:
    TestHtmlScreens()
    {
        // The member initializers have already made the page and its layout when this body runs.
        page->setStyleSheet(QStringLiteral("background: white;"));
        column->setContentsMargins(16, 16, 16, 16);
        column->setSpacing(8);
        // With 16 pixels of margin on each side, a width of 520 leaves the views 520 - 32 = 488,
        // and cached heights are looked up by that width.
        page->resize(520, 640);
        page->show();
    }

    ~TestHtmlScreens() override
    {
        // Destroys the views first. Left to the member's own destructor, they would still be alive
        // while the profile is cleared, since members go after this body. The layout goes with the
        // page, so `column` must not be used from here on.
        page.reset();
        // The pooled views go with the profile, as at a sign-out.
        clearWebProfileData();
    }

    // Passes ownership to the page through its layout and returns the same pointer in its concrete
    // type, so that a test can go on asking the view about its state.
    template<typename View>
    View* add(View* view)
    {
        column->addWidget(view);
        return view;
    }

    void heading(const QString& text)
    {
        auto* label = add(new QLabel(text));
        label->setStyleSheet(QStringLiteral("color: #777; font-size: 12px;"));
    }

    void capture(const QString& name)
    {
        // The stretch takes the spare height, so the views stay together at the top. It remains in
        // the column, so views added later would land below it; call this last in a test.
        column->addStretch();
        (void)ts::waitFor([] { return false; }, 1500ms);
        const QPixmap picture = page->grab();
        EXPECT_FALSE(picture.isNull());
        // Without the variable the picture must still be paintable, but no file is written. With
        // it, a failed save fails the test.
        const QString folder = qEnvironmentVariable("LINDMAR_SCREENSHOT_DIR");
        if (!folder.isEmpty()) {
            QDir().mkpath(folder);
            EXPECT_TRUE(picture.save(QDir(folder).filePath(name + QStringLiteral(".png"))));
        }
    }

    // Must stay declared before `column`, whose initializer uses it.
    std::unique_ptr<QWidget> page = std::make_unique<QWidget>();
    // Made with the page as its parent, so it is the page's layout and is deleted with it.
    QVBoxLayout* column = new QVBoxLayout(page.get());
};

TEST_F(TestHtmlScreens, MathsTakesItsMeasuredHeightAndShowsAgainAtOnce)
{
    heading(QStringLiteral("Measured:"));
    auto* first = add(new TestHtmlLoader(kMathsQuestion, QStringLiteral("transparent")));
    // The first page starts the web engine, which can take longer than the
    // fallback delay; the measurement replaces the fallback when it comes.
    std::optional<double> cached;
    // The width is read anew at each poll, because layout may still change it and a height counts
    // only for its own width.
    ASSERT_TRUE(ts::waitFor(
        [&] {
            cached = HtmlHeightCache::instance().getHeight(kMathsQuestion, first->width());
            return cached.has_value();
        },
        kFirstPageTimeout));
    // KaTeX's fonts can land after the first measurement; the page measures
    // again then.
    (void)ts::waitFor([] { return false; }, 1s);
    // Read again because the second measurement may have replaced the first. A missing entry
    // becomes 0 and fails the next check.
    const double measured = HtmlHeightCache::instance().getHeight(kMathsQuestion, first->width()).value_or(0);
    EXPECT_GT(measured, 60) << "two lines of text and a display formula";
    EXPECT_TRUE(ts::waitFor([&] { return first->knownHeight() == measured; }));
    EXPECT_FALSE(first->isSpinnerShown());
    // Widget heights are whole pixels, so a fraction is rounded up to keep the last line from
    // being cut: 142.3 would give 143.
    EXPECT_TRUE(ts::waitFor([&] { return first->height() == int(std::ceil(measured)); }, 2s));

    heading(QStringLiteral("The same fragment again, from the cache:"));
    auto* again = new TestHtmlLoader(kMathsQuestion, QStringLiteral("transparent"));
    column->addWidget(again);
    // One layout pass gives it its width, and with it the cached height.
    ASSERT_TRUE(ts::waitFor([&] { return again->width() == first->width(); }));
    // Checked without waiting, unlike the first view: a cached height has to be in place as soon
    // as the width is known.
    EXPECT_EQ(again->knownHeight(), measured);
    EXPECT_FALSE(again->isSpinnerShown());
    EXPECT_EQ(again->height(), int(std::ceil(measured)));
    // Its page paints once its renderer has started.
    (void)ts::waitFor([] { return false; }, 3s);
    capture(QStringLiteral("test_html_maths_and_cached"));
}

TEST_F(TestHtmlScreens, AQuestionWithMathsOptionsInTheSelector)
{
    heading(QStringLiteral("A question and four options, each through the selector:"));
    const QStringList fragments = {QStringLiteral("<b>Q.</b> The value of \\(\\int_0^1 x^2\\,dx\\) is"),
                                   QStringLiteral("\\(\\frac{1}{3}\\)."), QStringLiteral("\\(\\frac{1}{2}\\)."),
                                   QStringLiteral("$$\\sqrt{2}$$"), QStringLiteral("\\(e^{i\\pi} + 1\\).")};
    // Kept in the order of `fragments`, since a loader's index is used below to find its text. The
    // selectors own the loaders.
    QList<TestHtmlLoader*> loaders;
    for (const QString& fragment : fragments) {
        auto* selector = add(new TestHtmlWidgetSelector({.fragment = fragment}));
        EXPECT_EQ(selector->renderer(), HtmlRenderer::webView);
        // The cast is not checked at run time; it holds only for the web view renderer.
        loaders.append(static_cast<TestHtmlLoader*>(selector->content()));
    }
    // Measured, not the fallback: five new views start their renderers at once.
    ASSERT_TRUE(ts::waitFor(
        [&] {
            return std::all_of(loaders.begin(), loaders.end(), [&](const TestHtmlLoader* loader) {
                // The selector's heights are looked up under the processed text, whereas the tests
                // that make a loader directly use their fragment unchanged.
                const QString shown = processHtml(fragments.at(loaders.indexOf(loader)));
                return HtmlHeightCache::instance().getHeight(shown, loader->width()).has_value();
            });
        },
        kFirstPageTimeout));
    // With this attribute Qt delivers mouse events as if the view were not there, so a click
    // reaches the widget beneath.
    for (TestHtmlLoader* loader : loaders)
        EXPECT_TRUE(loader->testAttribute(Qt::WA_TransparentForMouseEvents)) << "options take no pointer input";
    capture(QStringLiteral("test_html_question_options"));
}

TEST_F(TestHtmlScreens, AViewBackFromTheScreenMeasuresTheNextFragment)
{
    // The views of one page of questions go back to the pool when the next
    // page is shown, and take its fragments.
    const auto measured = [](const QString& fragment, const QWidget* view) {
        return HtmlHeightCache::instance().getHeight(fragment, view->width()).has_value();
    };
    for (int page = 1; page <= 3; ++page) {
        // Both the number and the maths change, as in "Page 2: \(a_2 + b_2\)", so a height cached
        // in an earlier round cannot satisfy this one.
        const QString fragment = QStringLiteral("<p>Page %1: \\(a_%1 + b_%1\\)</p>").arg(page);
        // Destroyed at the end of each round, before the next loader is made; that is what gives
        // its view back for reuse. Deleting it also takes it out of the page.
        auto loader = std::make_unique<TestHtmlLoader>(fragment, QStringLiteral("transparent"));
        column->addWidget(loader.get());
        ASSERT_TRUE(ts::waitFor([&] { return measured(fragment, loader.get()); }, kFirstPageTimeout)) << page;
        // The fallback is a known height too, so this tells a real measurement from a timeout.
        EXPECT_NE(loader->knownHeight(), TestHtmlLoader::kFallbackHeight);
    }
}

TEST_F(TestHtmlScreens, WithoutKaTeXTheViewFallsBackToItsFixedHeight)
{
    heading(QStringLiteral("KaTeX missing: the spinner, then the fallback height:"));
    const QString fragment = QStringLiteral("<p>Without KaTeX \\(x\\) stays as written.</p>");
    // The loader is made directly here so that these paths can be handed to it.
    const KatexFiles missing{.stylesheet = QStringLiteral(":/missing/katex.min.css"),
                             .script = QStringLiteral(":/missing/katex.min.js"),
                             .autoRender = QStringLiteral(":/missing/auto-render.js")};
    auto* loader = add(new TestHtmlLoader(fragment, QStringLiteral("transparent"), {.katex = missing}));
    // Marks in the picture where the view's height ends.
    auto* border = new QLabel(QStringLiteral("(end of the view)"));
    column->addWidget(border);
    (void)ts::waitFor([] { return false; }, TestHtmlLoader::kFallbackDelay - 1s);
    // One second before the delay runs out there must be no height yet, only the spinner.
    EXPECT_FALSE(loader->knownHeight());
    EXPECT_TRUE(loader->isSpinnerShown());
    // Spans from one second before the fallback is due to about two seconds after it.
    ASSERT_TRUE(ts::waitFor([&] { return loader->knownHeight().has_value(); }, 3s));
    EXPECT_EQ(loader->knownHeight(), TestHtmlLoader::kFallbackHeight);
    // The literal pins the height in pixels, so a change of the fallback height has to be made
    // here as well.
    EXPECT_TRUE(ts::waitFor([&] { return loader->height() == 100; }, 2s));
    capture(QStringLiteral("test_html_katex_missing"));
}

TEST_F(TestHtmlScreens, APlainFragmentDrawsInItsDownloadedFont)
{
    // The test needs this font installed at this path and stops here without it.
    QFile font(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf"));
    ASSERT_TRUE(font.open(QIODevice::ReadOnly));
    ts::FakeHttpServer server;
    ts::FakeReply reply = ts::FakeReply::empty(200).withHeader("Content-Type", "font/ttf");
    reply.body = font.readAll();
    server.on("GET", "/fonts/lindmar-serif.ttf", reply);
    const QString address = server.url(QStringLiteral("/fonts/lindmar-serif.ttf")).toString();

    heading(QStringLiteral("Plain renderer, web font \"Question Serif\":"));
    // The family name in the style differs on purpose from the font file's own, DejaVu Serif, so
    // the two can be told apart below.
    const QString fragment = QStringLiteral("<style>@font-face { font-family: 'Question Serif'; src: url('%1'); }"
                                            "p { font-family: Question Serif; }</style>"
                                            "<p>Which gas do plants take in for photosynthesis? "
                                            "<a href=\"https://example.com/notes\">Read the notes</a>.</p>")
                                 .arg(address);
    auto* selector = add(new TestHtmlWidgetSelector({.fragment = fragment}));
    // Must hold before the cast on the next line, hence an assertion that ends the test.
    ASSERT_EQ(selector->renderer(), HtmlRenderer::plain);
    auto* view = static_cast<PlainHtmlView*>(selector->content());
    ASSERT_TRUE(ts::waitFor([&] { return view->fontsLoaded(); }));
    EXPECT_TRUE(FontHelper::isLoaded(QStringLiteral("Question Serif")));
    const QTextCursor start(view->document()->firstBlock());
    QTextCursor inText(start);
    // A cursor reports the format of the character before it, so one step to the right reads that
    // of the first letter.
    inText.movePosition(QTextCursor::Right);
    // QFontInfo names the font really used, where QFont would repeat the one asked for. The file's
    // own family here shows that "Question Serif" led to the served font.
    EXPECT_EQ(QFontInfo(inText.charFormat().font()).family(), QStringLiteral("DejaVu Serif"));
    heading(QStringLiteral("The same text without the web font:"));
    // Has no font rule, so the picture shows the default font beneath the downloaded one for
    // comparison.
    add(new TestHtmlWidgetSelector(
        {.fragment = QStringLiteral("<p>Which gas do plants take in for photosynthesis?</p>")}));
    capture(QStringLiteral("test_html_plain_web_font"));
}

} // namespace
