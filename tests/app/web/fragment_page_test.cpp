// The rules of a test fragment's page: what its channel takes, which links
// go out, and what the page itself may not do.

#include "app/web/fragment_page.h"
#include "app/web/fragment_view.h"
#include "tests/app/web/web_page_fixture.h"
#include "tests/support/qt_printers.h"
#include "tests/support/wait.h"

#include <QWebChannel>
#include <QWebEngineView>

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(FragmentPageRulesTest, TheChannelTakesOnlyPositiveNumbers)
{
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
    const KatexFiles none;
    EXPECT_TRUE(fragmentPage(QString(), QStringLiteral("#FAFAFA"), none).contains(u"background: #FAFAFA !important"));
    EXPECT_TRUE(fragmentPage(QString(), QStringLiteral("red;}</style><script>x()</script>"), none)
                    .contains(u"background: transparent !important"));
}

// A fragment page in a view on the display, its reports recorded.
class FragmentPageTest : public ::testing::Test {
protected:
    FragmentPageTest()
    {
        view->resize(500, 300);
        view->setPage(page);
        view->show();
    }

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

    QVariant run(const QString& script)
    {
        std::optional<QVariant> result;
        page->runJavaScript(script, [&](const QVariant& value) { result = value; });
        EXPECT_TRUE(ts::waitFor([&] { return result.has_value(); }));
        return result.value_or(QVariant());
    }

    std::unique_ptr<QWebEngineView> view = std::make_unique<QWebEngineView>();
    FragmentPage* page = new FragmentPage(view.get());
    QList<double> heights;
    QList<QUrl> links;
};

TEST_F(FragmentPageTest, LinksGoOutOnlyForWebAndMailAndThePageStays)
{
    show(QStringLiteral(R"(<a id="web" href="https://example.com/a">web</a> <a id="mail" href="mailto:a@b.example">m</a>
<a id="file" href="file:///etc/passwd">f</a> <a id="script" href="javascript:document.title='ran'">s</a>
<a id="custom" href="lindmar://open">c</a> <a id="tab" href="https://example.com/tab" target="_blank">t</a>)"));
    const QUrl shown = page->url();
    for (const char* id : {"web", "mail", "file", "script", "custom", "tab"})
        run(QStringLiteral("document.getElementById('%1').click()").arg(QLatin1String(id)));
    (void)ts::waitFor([] { return false; }, std::chrono::milliseconds(500));
    EXPECT_EQ(links,
              (QList<QUrl>{QUrl(QStringLiteral("https://example.com/a")), QUrl(QStringLiteral("mailto:a@b.example"))}));
    EXPECT_EQ(page->url(), shown);
}

TEST_F(FragmentPageTest, ThePageCannotNavigateOpenWindowsOrReadFiles)
{
    show(QStringLiteral("<p>Rules</p>"));
    const QUrl shown = page->url();
    EXPECT_EQ(run(QStringLiteral("window.open('https://example.com/') === null")), QVariant(true));
    run(QStringLiteral("location.href = 'https://example.com/away'"));
    run(QStringLiteral("fetch('file:///etc/hostname').then(() => document.title = 'read', "
                       "() => document.title = 'refused')"));
    ASSERT_TRUE(ts::waitFor([&] { return !page->title().isEmpty() && page->title() != shown.toString(); },
                            webtest::kPageTimeout));
    EXPECT_EQ(page->title(), QStringLiteral("refused"));
    EXPECT_EQ(page->url(), shown);
    EXPECT_TRUE(links.isEmpty());
    EXPECT_EQ(run(QStringLiteral("window.origin")), QVariant(QStringLiteral("null"))) << "an opaque origin";
    EXPECT_EQ(page->webChannel()->registeredObjects().keys(), QStringList{QStringLiteral("ResizeChannel")});
}

TEST_F(FragmentPageTest, AMessageThatIsNoPositiveNumberIsDropped)
{
    show(QStringLiteral("<p>Channel</p>"));
    heights.clear();
    run(QStringLiteral("for (const m of ['-5', 'abc', '', '1e999', 'NaN', 4242]) resizeChannel.postMessage(m)"));
    ASSERT_TRUE(ts::waitFor([&] { return heights.contains(4242); }));
    EXPECT_EQ(heights, QList<double>{4242});
}

} // namespace
