// The rules of a test fragment's page: what its channel takes, which links
// go out, and what the page itself may not do.

#include "app/web/fragment_page.h"
#include "app/web/fragment_view.h"
#include "tests/app/web/web_page_fixture.h"
#include "tests/support/qt_printers.h"
#include "tests/support/wait.h"

#include <QTest>
#include <QWebChannel>
#include <QWebEngineView>

#include <gtest/gtest.h>

#include <cmath>

#include <memory>

namespace {

TEST(FragmentPageRulesTest, TheChannelTakesOnlyPositiveNumbers)
{
    // The whole text has to be a decimal number, blanks around it aside: " 7 " gives 7, while
    // "12px" and "0x10" give nothing. "1e999" is beyond what a double holds, and zero is refused
    // along with the negatives.
    const std::pair<const char*, std::optional<double>> cases[] = {
        {"120", 120.0},          {"12.5", 12.5},         {" 7 ", 7.0},
        {"0", std::nullopt},     {"-3", std::nullopt},   {"abc", std::nullopt},
        {"", std::nullopt},      {"NaN", std::nullopt},  {"Infinity", std::nullopt},
        {"1e999", std::nullopt}, {"12px", std::nullopt}, {"0x10", std::nullopt},
    };
    for (const auto& [message, height] : cases)
        EXPECT_EQ(heightFromMessage(QString::fromUtf8(message)), height) << message;
}

TEST(FragmentPageRulesTest, OnlyWebAndMailLinksGoOut)
{
    // QUrl lowers the scheme, so "HTTP:" passes like "http:". tel is refused here although the
    // app's web view sends such links outside, and an empty address has no scheme to allow.
    const std::pair<const char*, bool> cases[] = {
        {"https://example.com/a", true}, {"HTTP://example.com/", true}, {"mailto:help@example.com", true},
        {"javascript:alert(1)", false},  {"file:///etc/passwd", false}, {"data:text/html,x", false},
        {"tel:+911234567890", false},    {"lindmar://open", false},     {"", false},
    };
    for (const auto& [address, openable] : cases)
        EXPECT_EQ(isOpenableFragmentLink(QUrl(QString::fromUtf8(address))), openable) << address;
}

TEST(FragmentPageRulesTest, ABackgroundThatIsNoColourBecomesTransparent)
{
    // The value is written into the page's style, so it has to be a colour as a whole. One that is
    // not is dropped entirely: "red;}..." does not become red but transparent.
    EXPECT_TRUE(fragmentPage(QString(), QStringLiteral("#FAFAFA")).contains(u"background: #FAFAFA !important"));
    EXPECT_TRUE(fragmentPage(QString(), QStringLiteral("red;}</style><script>x()</script>"))
                    .contains(u"background: transparent !important"));
}

TEST(FragmentPageRulesTest, OnlyFragmentsThatRunNoScriptAreShownInPlace)
{
    // Script counts wherever it can hide in markup: tags in any case, an on... attribute even
    // after a slash as in <svg/onload=...>, a javascript link, an embedded frame or object. The
    // question about the graph has "on" and an equals sign in plain text, outside any tag, and
    // must still pass.
    const std::pair<const char*, bool> cases[] = {
        {"<p>\\(x^2\\) and $$y$$</p>", true},
        {"<p>Based on the graph, is x = 2?</p>", true},
        {"<style>p { color: red; }</style><p>Red</p>", true},
        {"<script>x()</script>", false},
        {"<SCRIPT src=a.js></SCRIPT>", false},
        {"<img src=x onerror=\"x()\">", false},
        {"<svg/onload=x()>", false},
        {"<a href=\"JavaScript:x()\">a</a>", false},
        {"<iframe srcdoc=\"x\"></iframe>", false},
        {"<object data=x></object>", false},
    };
    for (const auto& [fragment, inPlace] : cases)
        EXPECT_EQ(canShowInPlace(QString::fromUtf8(fragment)), inPlace) << fragment;
}

// A fragment page in a view on the display, its reports recorded.
class FragmentPageTest : public ::testing::Test {
protected:
    // The view needs a size and has to be on the display, because the page is measured in it and
    // the link test clicks at points inside it.
    FragmentPageTest()
    {
        view->resize(500, 300);
        view->setPage(page);
        view->show();
    }

    // Returns as soon as the list holds any height, so a test that shows a second fragment must
    // clear heights first or it goes on with the old measurement. The ASSERT ends only this
    // helper, not the test that called it.
    void show(const QString& fragment)
    {
        page->show({
            .fragment = fragment,
            .background = QStringLiteral("transparent"),
            .katex = KatexFiles::bundled(),
            .heightMeasured = [this](double height) { heights.append(height); },
            .linkClicked = [this](const QUrl& url) { links.append(url); },
        });
        ASSERT_TRUE(ts::waitFor([&] { return !heights.isEmpty(); }, webtest::kPageTimeout));
    }

    // The outer optional tells "not answered yet" from an answer that is itself an invalid value,
    // as undefined is. A missing answer fails the test and gives an invalid QVariant.
    QVariant run(const QString& script)
    {
        std::optional<QVariant> result;
        page->runJavaScript(script, [&](const QVariant& value) { result = value; });
        EXPECT_TRUE(ts::waitFor([&] { return result.has_value(); }));
        return result.value_or(QVariant());
    }

    std::unique_ptr<QWebEngineView> view = std::make_unique<QWebEngineView>();
    // A child of the view, which deletes it. The view has to be declared first, since this
    // initialiser already uses it.
    FragmentPage* page = new FragmentPage(view.get());
    QList<double> heights;
    QList<QUrl> links;
};

TEST_F(FragmentPageTest, ClickedLinksGoOutOnlyForWebAndMailAndThePageStays)
{
    // Block display gives each link a line and a box of its own, so the centres computed below do
    // not fall on a neighbour.
    show(QStringLiteral(R"html(<style>a { display: block; margin: 6px; }</style>
<a id="web" href="https://example.com/a">web</a><a id="mail" href="mailto:a@b.example">mail</a>
<a id="file" href="file:///etc/passwd">file</a><a id="script" href="javascript:void(0)">script</a>
<a id="custom" href="lindmar://open">custom</a><a id="tab" href="https://example.com/tab" target="_blank">tab</a>)html"));
    const QUrl shown = page->url();
    for (const char* id : {"web", "mail", "file", "script", "custom", "tab"}) {
        // The bounding box is relative to the visible page, so its centre can be used directly as
        // a point in the view.
        const QVariantList centre = run(QStringLiteral("(r => [r.left + r.width / 2, r.top + r.height / 2])"
                                                       "(document.getElementById('%1').getBoundingClientRect())")
                                            .arg(QLatin1String(id)))
                                        .toList();
        ASSERT_EQ(centre.size(), 2) << id;
        // QWebEngineView does not take input itself; its focus proxy does. Events sent there reach
        // the page as a user's click, unlike click() called from a script.
        QTest::mouseClick(view->focusProxy(), Qt::LeftButton, {},
                          QPoint(int(centre[0].toDouble()), int(centre[1].toDouble())));
        (void)ts::waitFor([] { return false; }, std::chrono::milliseconds(300));
    }
    // In the order clicked. The tab link is https as well, but asks for a new window and is not
    // reported.
    EXPECT_EQ(links,
              (QList<QUrl>{QUrl(QStringLiteral("https://example.com/a")), QUrl(QStringLiteral("mailto:a@b.example"))}));
    EXPECT_EQ(page->url(), shown);
}

TEST_F(FragmentPageTest, ThePageCannotNavigateOpenWindowsReadFilesOrSendTheDesktopAnywhere)
{
    show(QStringLiteral(R"(<a id="web" href="https://example.com/a">web</a>)"));
    const QUrl shown = page->url();
    EXPECT_EQ(run(QStringLiteral("window.open('https://example.com/') === null")), QVariant(true));
    // A click made by script carries no user action, so it must have no more effect than the
    // direct change of location after it.
    run(QStringLiteral("document.getElementById('web').click()"));
    run(QStringLiteral("location.href = 'https://example.com/away'"));
    // The outcome is left in a variable of the window because run() cannot wait for a promise.
    // "waiting" is set first, so a fetch that has not ended is not mistaken for a refusal.
    run(QStringLiteral("window.fileRead = 'waiting'; fetch('file:///etc/hostname').then("
                       "() => window.fileRead = 'read', () => window.fileRead = 'refused')"));
    ASSERT_TRUE(
        ts::waitFor([&] { return run(QStringLiteral("window.fileRead")) != QVariant(QStringLiteral("waiting")); },
                    webtest::kPageTimeout));
    EXPECT_EQ(run(QStringLiteral("window.fileRead")), QVariant(QStringLiteral("refused")));
    (void)ts::waitFor([] { return false; }, std::chrono::milliseconds(300));
    EXPECT_EQ(page->url(), shown);
    EXPECT_TRUE(links.isEmpty()) << "no user pressed anything";
    EXPECT_EQ(run(QStringLiteral("window.origin")), QVariant(QStringLiteral("null"))) << "an opaque origin";
    // What is registered on the channel is what the page can call in the app, so the list is
    // compared whole: a further object would fail here.
    EXPECT_EQ(page->webChannel()->registeredObjects().keys(), QStringList{QStringLiteral("ResizeChannel")});
}

TEST_F(FragmentPageTest, AMessageThatIsNoPositiveNumberIsDropped)
{
    show(QStringLiteral("<p>Channel</p>"));
    heights.clear();
    // 4242 goes last and serves as the end mark: once it has come in, the refused ones before it
    // have been handled too. It is also a number rather than a text, which the channel has to take
    // as well.
    run(QStringLiteral("for (const m of ['-5', 'abc', '', '1e999', 'NaN', 4242]) resizeChannel.postMessage(m)"));
    ASSERT_TRUE(ts::waitFor([&] { return heights.contains(4242); }));
    // The page's own measurement may still come in beside it; none of the
    // refused messages does.
    for (const double height : heights)
        EXPECT_TRUE(std::isfinite(height) && height > 0) << height;
}

TEST_F(FragmentPageTest, ALoadedPageTakesTheNextFragmentInPlaceAndOneThatRunsScriptInANewPage)
{
    show(QStringLiteral("<p>First \\(a\\)</p>"));
    // This mark differs from one page load to the next, so comparing it later tells whether the
    // fragment was put into the same document.
    const QVariant firstLoad = run(QStringLiteral("document.documentElement.dataset.load"));
    // Quotes, a backslash and a closing script tag stay text; the maths is
    // rendered and measured again.
    heights.clear();
    show(QStringLiteral(R"(<p id="next">It's "quoted" \ </script> $$\frac{1}{2}$$</p>)"));
    EXPECT_EQ(run(QStringLiteral("document.documentElement.dataset.load")), firstLoad) << "no new page";
    // The stray closing tag has nothing to close, so the HTML parser drops it and leaves the
    // blanks on both sides of it, which is why the expected text ends in two.
    EXPECT_EQ(run(QStringLiteral("document.getElementById('next').firstChild.textContent")),
              QVariant(QStringLiteral(R"(It's "quoted" \  )")));
    EXPECT_EQ(run(QStringLiteral("document.querySelectorAll('#next .katex-display').length")), QVariant(1));

    page->clear();
    // clear() gives no report of its own, so the body is polled until it is empty.
    EXPECT_TRUE(ts::waitFor([&] { return run(QStringLiteral("document.body.innerHTML")) == QVariant(QString()); }));

    heights.clear();
    // A script element inserted as markup does not run, so a fragment with one needs a page loaded
    // for it: the mark changes and the script has run.
    show(QStringLiteral("<p id=\"own\">Own page</p><script>window.ranOwnScript = true;</script>"));
    EXPECT_NE(run(QStringLiteral("document.documentElement.dataset.load")), firstLoad);
    EXPECT_EQ(run(QStringLiteral("window.ranOwnScript === true")), QVariant(true));
}

TEST_F(FragmentPageTest, AHeightSentForTheFragmentBeforeIsNotTakenForTheNextInPlace)
{
    show(QStringLiteral("<p>First \\(a\\)</p>"));
    // Sent by the page before it takes the next fragment, read by the app
    // after it asked for that one.
    page->runJavaScript(QStringLiteral("resizeChannel.postMessage('999')"));
    // No event loop runs between sending the script and this line, so 999 cannot be in the list
    // yet. Only the heights of the first fragment are removed, and show() then waits for one
    // belonging to the next.
    heights.clear();
    show(QStringLiteral("<p>Next \\(b\\)</p>"));
    (void)ts::waitFor([] { return false; }, std::chrono::milliseconds(500));
    EXPECT_FALSE(heights.contains(999));
}

} // namespace
