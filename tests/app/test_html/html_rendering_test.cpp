// Which renderer a test fragment goes to, the text it is shown as, the height
// cache and the character references the font step reads through.

#include "app/helpers/html_character_references.h"
#include "app/ui/html_height_cache.h"
#include "app/ui/html_renderer_choice.h"
#include "tests/support/qt_printers.h"

#include <gtest/gtest.h>

namespace {

// `force` is the caller's demand for the web view. It can turn a plain fragment into a web view
// one, as the first two cases show with the same text.
struct RendererCase {
    const char* fragment;
    bool force;
    HtmlRenderer expected;
};

TEST(HtmlRendererChoiceTest, MathsDataFilesAndTheForceFlagTakeTheWebView)
{
    // The near misses mark the limits. "$5 and $6" counts as maths because two dollar signs
    // enclose text, while "$$" with nothing after it does not. An empty data-latex is plain, and
    // so is the class MathJax, unlike math-tex. The tag is found in capitals too, but ".DAT" is
    // not taken for ".dat".
    const RendererCase cases[] = {
        {"<p>Plain text</p>", false, HtmlRenderer::plain},
        {"<p>Plain text</p>", true, HtmlRenderer::webView},
        {"<math><mi>x</mi></math>", false, HtmlRenderer::webView},
        {"<MATH-TEX>x</MATH-TEX>", false, HtmlRenderer::webView},
        {R"(<span class="math-tex">x</span>)", false, HtmlRenderer::webView},
        {R"(<span class="MathJax">x</span>)", false, HtmlRenderer::plain},
        {R"(Solve \(x^2 = 4\))", false, HtmlRenderer::webView},
        {R"(Solve \[x^2 = 4\])", false, HtmlRenderer::webView},
        {"Costs $5 and $6", false, HtmlRenderer::webView},
        {"$$x$$", false, HtmlRenderer::webView},
        {"Costs $$", false, HtmlRenderer::plain},
        {R"(<span data-latex="x^2"></span>)", false, HtmlRenderer::webView},
        {R"(<span data-latex=""></span>)", false, HtmlRenderer::plain},
        {R"(<a href="https://cdn.example/table.dat">data</a>)", false, HtmlRenderer::webView},
        {"<p>the .DAT file</p>", false, HtmlRenderer::plain},
    };
    for (const RendererCase& item : cases)
        EXPECT_EQ(chooseHtmlRenderer(QString::fromUtf8(item.fragment), item.force), item.expected)
            << item.fragment << " force " << item.force;
}

TEST(HtmlRendererChoiceTest, OneTrailingDotGoesAfterTrimming)
{
    // Trimming has to come first: in "Option A. " the space would otherwise hide the dot. One dot
    // goes and no more, so "Wait..." keeps two. A dot before a closing tag stays, because the text
    // then ends with ">".
    const std::pair<const char*, const char*> cases[] = {
        {"Option A.", "Option A"},
        {"Option A. ", "Option A"},
        {"  Option A.\n", "Option A"},
        {"Wait...", "Wait.."},
        {"No dot", "No dot"},
        {".", ""},
        {"", ""},
        {"<p>x.</p>", "<p>x.</p>"},
    };
    for (const auto& [fragment, shown] : cases)
        EXPECT_EQ(processHtml(QString::fromUtf8(fragment)), QString::fromUtf8(shown)) << fragment;
}

TEST(HtmlRendererChoiceTest, TheRendererLooksAtTheFragmentAsReceived)
{
    // The dot processHtml drops is part of what the choice sees.
    EXPECT_EQ(chooseHtmlRenderer(QStringLiteral("see table.dat"), false), HtmlRenderer::webView);
    // This text ends in a letter, so its inner dot is left alone and it is shown unchanged.
    EXPECT_EQ(processHtml(QStringLiteral("see table.dat")), QStringLiteral("see table.dat"));
}

TEST(HtmlHeightCacheTest, HeightsAreKeptByWholeTextAndWidth)
{
    // The cache is one object for the whole process. The fragment is therefore a text of this
    // test's own, or the first check, which expects no entry, could meet a height stored
    // elsewhere.
    HtmlHeightCache& cache = HtmlHeightCache::instance();
    const QString fragment = QStringLiteral("<p>cache test \\(x\\)</p>");
    EXPECT_FALSE(cache.getHeight(fragment, 400));
    cache.setHeight(fragment, 400, 120.5);
    // The same text at another width is an entry of its own: narrower text runs longer, 180 at
    // width 300 against 120.5 at 400, so neither may overwrite the other.
    cache.setHeight(fragment, 300, 180);
    EXPECT_EQ(cache.getHeight(fragment, 400), 120.5);
    EXPECT_EQ(cache.getHeight(fragment, 300), 180.0);
    // There is no nearest match. One unit of width or one trailing space more is a miss, and the
    // height has to be measured again.
    EXPECT_FALSE(cache.getHeight(fragment, 401));
    EXPECT_FALSE(cache.getHeight(fragment + QLatin1Char(' '), 400));
    // Storing again under the same text and width replaces the height, so a later measurement
    // wins.
    cache.setHeight(fragment, 400, 90);
    EXPECT_EQ(cache.getHeight(fragment, 400), 90.0);
    EXPECT_EQ(cache.getHeight(QString(fragment), 400), 90.0) << "equal texts share the entry";
}

TEST(HtmlCharacterReferencesTest, DecodesAsAnHtml5Parser)
{
    // "&notit;" takes the longest known name, "not", and keeps "it;" as text. "&#65&#66;" shows a
    // number ending at the first character that is no digit. 1114112 is one past the last Unicode
    // code point, D800 is half of a surrogate pair, and the twenty nines do not fit in 64 bits, so
    // each becomes the replacement character instead of a wrapped value. "&#;" has no digits and
    // stays as written.
    const std::pair<const char*, const char*> cases[] = {
        {"a &amp; b", "a & b"},
        {"&lt;style&gt;", "<style>"},
        {"&quot;Serif&quot; &apos;x&apos;", "\"Serif\" 'x'"},
        {"&#39;Serif&#39;", "'Serif'"},
        {"&#x27;&#X27;", "''"},
        {"&#65&#66;", "AB"},
        {"&nbsp;", "\u00A0"},
        {"&NotEqualTilde;", "\u2242\u0338"},
        {"&ampx", "&x"},
        {"&notit;", "\u00ACit;"},
        {"&unknownname;", "&unknownname;"},
        {"&#0;", "\uFFFD"},
        {"&#xD800;", "\uFFFD"},
        {"&#1114112;", "\uFFFD"},
        {"&#99999999999999999999;", "\uFFFD"},
        {"& alone", "& alone"},
        {"&#;", "&#;"},
    };
    for (const auto& [html, decoded] : cases)
        EXPECT_EQ(decodeHtmlCharacterReferences(QString::fromUtf8(html)), QString::fromUtf8(decoded)) << html;
}

} // namespace
