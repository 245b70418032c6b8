/*
 * Checks how plain text is turned into links, both as HTML and as a list of elements that each
 * carry a kind, the text to show and a target, empty for plain text. The WhatsApp step also runs
 * alone on hand-built elements, to pin which web addresses it shortens. Element lists are compared
 * whole, so the words and commas between links count as much as the links.
 */
#include "app/helpers/text_linkifier.h"

#include "app/helpers/whats_app_display_linkifier.h"

#include "tests/support/qt_printers.h"

#include <gtest/gtest.h>

namespace {

TEST(TextLinkifier, MakesLinksOfAddressesNumbersAndWhatsAppChats)
{
    // Each expected piece is a fragment of the HTML. Some reach past the closing tag to pin where
    // a link ends: in the first row the full stop after the address must stay outside it. The last
    // row has no link and shows that angle brackets in the input come out escaped.
    const struct {
        const char* text;
        const char* contains;
    } cases[] = {
        {"See https://lindmar.example/page.", R"(href="https://lindmar.example/page">lindmar.example/page</a>.)"},
        {"or www.lindmar.example now", R"(href="https://www.lindmar.example">www.lindmar.example</a> now)"},
        {"Chat https://wa.me/919876543210", R"(href="https://wa.me/919876543210">919876543210</a>)"},
        {"Mail help@lindmar.example", R"(href="mailto:help@lindmar.example">help@lindmar.example</a>)"},
        {"Call +91 98765 43210 today", R"(href="tel:+919876543210">+91 98765 43210</a> today)"},
        {"<b> is text", "&lt;b&gt; is text"},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(TextLinkifier::linkified(QString::fromUtf8(c.text)).contains(QString::fromUtf8(c.contains)))
            << c.text << " gave " << TextLinkifier::linkified(QString::fromUtf8(c.text)).toStdString();
    // Compared whole, so this also pins that nothing is wrapped around the converted text.
    EXPECT_EQ(TextLinkifier::linkified(QStringLiteral("Two\nlines")), QStringLiteral("Two<br>lines"));
}

using Kind = LinkifiedElement::Kind;

// Every kind in one text, in its order; the WhatsApp link is found as a web
// address first and shows its number only after the WhatsApp step.
TEST(TextLinkifier, SplitsMixedTextIntoItsLinksInOrder)
{
    // A comma directly follows the email address and the chat link; it must open the next text
    // element, not end up in the link. The phone number keeps its space when shown but loses it in
    // the target, and gets no country code.
    const LinkifiedElements found = TextLinkifier::elements(
        QStringLiteral("Mail a@b.in, see www.b.in or https://wa.me/919876543210, call 98765 43210"));
    const LinkifiedElements expected = {
        {Kind::text, QStringLiteral("Mail "), {}},
        {Kind::email, QStringLiteral("a@b.in"), QStringLiteral("mailto:a@b.in")},
        {Kind::text, QStringLiteral(", see "), {}},
        {Kind::url, QStringLiteral("www.b.in"), QStringLiteral("https://www.b.in")},
        {Kind::text, QStringLiteral(" or "), {}},
        {Kind::url, QStringLiteral("919876543210"), QStringLiteral("https://wa.me/919876543210")},
        {Kind::text, QStringLiteral(", call "), {}},
        {Kind::phone, QStringLiteral("98765 43210"), QStringLiteral("tel:9876543210")},
    };
    EXPECT_EQ(found, expected);

    // Texts without an address stay one plain element.
    for (const char* plain : {"No links here.", "12345 is short", "a@b", "wa.me without a scheme is a word"})
        EXPECT_EQ(TextLinkifier::elements(QString::fromUtf8(plain)),
                  (LinkifiedElements{{Kind::text, QString::fromUtf8(plain), {}}}))
            << plain;
    // Empty text gives no element at all, not one empty text element.
    EXPECT_TRUE(TextLinkifier::elements(QString()).isEmpty());
}

TEST(WhatsAppDisplayLinkifier, ShowsOnlyTheNumberOfAChatLinkAndLeavesTheRest)
{
    // Only the first element may change: the second has wa.me in its path, not as its host, and
    // the third is of kind text, so its address is left alone.
    const LinkifiedElements elements = {
        {Kind::url, QStringLiteral("wa.me/91987"), QStringLiteral("https://wa.me/91987")},
        {Kind::url, QStringLiteral("b.in/wa.me/1"), QStringLiteral("https://b.in/wa.me/1")},
        {Kind::text, QStringLiteral("https://wa.me/1"), {}},
    };
    const LinkifiedElements parsed = WhatsAppDisplayLinkifier::parse(elements);
    // Stops the test on a wrong count, since the at() calls below need three elements.
    ASSERT_EQ(parsed.size(), 3);
    // Only the shown text shrinks; the target stays the full address.
    EXPECT_EQ(parsed.at(0),
              (LinkifiedElement{Kind::url, QStringLiteral("91987"), QStringLiteral("https://wa.me/91987")}));
    EXPECT_EQ(parsed.at(1), elements.at(1));
    EXPECT_EQ(parsed.at(2), elements.at(2));
}

} // namespace
