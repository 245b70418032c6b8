#include "app/helpers/text_linkifier.h"

#include "tests/support/qt_printers.h"

#include <gtest/gtest.h>

namespace {

TEST(TextLinkifier, MakesLinksOfAddressesNumbersAndWhatsAppChats)
{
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
    EXPECT_EQ(TextLinkifier::linkified(QStringLiteral("Two\nlines")), QStringLiteral("Two<br>lines"));
}

} // namespace
