/*
 * Checks three helpers that look for markup in a text: one replaces br tags by line feeds, one
 * tells whether a text looks like HTML, one whether it holds mathematics. The tables pair accepted
 * forms with near misses.
 */
#include "app/helpers/ui_helper_markup.h"

#include "tests/support/qt_printers.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

TEST(UIHelperMarkup, OnlyTheExactBrTagBecomesALineFeed)
{
    // Each tag gives its own line feed, so two in a row give two. Forms with a slash, a space or
    // capitals stay in the text.
    const std::vector<std::pair<QString, QString>> cases = {
        {QStringLiteral("a<br>b<br><br>"), QStringLiteral("a\nb\n\n")},
        {QStringLiteral("<br/><br /><BR><br >"), QStringLiteral("<br/><br /><BR><br >")},
    };
    for (const auto& [text, replaced] : cases) {
        EXPECT_EQ(UIHelper::removeBrTag(text), replaced) << text.toStdString();
    }
}

TEST(UIHelperMarkup, HtmlIsAnyOpeningAngleWithAClosingOneAfterIt)
{
    // Order matters: "a > b < c" has both signs, but none closes after the opening one. Nothing
    // need stand between them, as "x <> y" shows.
    const std::vector<std::pair<const char*, bool>> cases = {
        {"<b>bold</b>", true}, {"x <> y", true}, {"see <a", false}, {"a > b < c", false}, {"plain", false},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(UIHelper::isHTML(QString::fromLatin1(text)), expected) << text;
    }
}

TEST(UIHelperMarkup, FindsMathematicsInAnyOfItsForms)
{
    // Elements, class names, a data-latex attribute and TeX delimiters all count, in either letter
    // case for the markup and across line feeds for the delimiters. The near misses are the longer
    // word "mathematics", a delimiter without its partner, as in "costs $5", and an empty
    // data-latex.
    const std::vector<std::pair<const char*, bool>> cases = {
        {"<math><mi>x</mi></math>", true},
        {"< MATH-TEX>x</math-tex>", true},
        {"<mathematics>", false},
        {R"(<span class="ql math-tex">x</span>)", true},
        {"<span CLASS='Math'>x</span>", true},
        {R"(<span class="mathematics">x</span>)", false},
        {R"(\(x^2\))", true},
        {"\\(a\nb\\)", true},
        {R"(\(unclosed)", false},
        {R"(\[\frac{1}{2}\])", true},
        {"$x$", true},
        {"$$\ny\n$$", true},
        {"costs $5", false},
        {R"(<img DATA-LATEX = 'x^2'>)", true},
        {R"(<img data-latex="">)", false},
        {"<p>2 &lt; 3</p>", false},
    };
    for (const auto& [html, expected] : cases) {
        EXPECT_EQ(UIHelper::containsMathTag(QString::fromLatin1(html)), expected) << html;
    }
}

} // namespace
