// The web fonts of test fragments: which families and addresses a fragment
// names, and which downloads become registered fonts.

#include "app/helpers/font_helper.h"
#include "tests/support/qt_printers.h"
#include "tests/support/run_task.h"
#include "tools/loopback-http/fake_http_server.h"

#include <QFile>
#include <QFont>
#include <QFontInfo>

#include <gtest/gtest.h>

namespace {

using Links = FontHelper::FontLinks;

// Takes plain literals to keep the expected lists short. A family that is named without an address
// is written with an empty second part.
std::pair<QString, QString> link(const char* family, const char* address)
{
    return {QString::fromUtf8(family), QString::fromUtf8(address)};
}

// `expected` is compared as a whole, so the order of the families and the absence of extra ones
// count as well.
struct ExtractionCase {
    const char* name;
    const char* fragment;
    Links expected;
};

TEST(FontHelperTest, FindsFamiliesAndTheirAddresses)
{
    // Family A has two rules, and the later a2.woff must not replace a.woff. The .woff2 case
    // matters because ".woff" is the start of ".woff2": stopping at the shorter extension would
    // cut the last character and give an address that does not exist. After x.ttf the "?v=2" is
    // dropped.
    const ExtractionCase cases[] = {
        {"a font-face rule",
         R"(<style>@font-face { font-family: 'Kruti Dev'; src: url("https://f.example/kruti.ttf"); }</style>)",
         {link("Kruti Dev", "https://f.example/kruti.ttf")}},
        {"rules in order, the first address of a family wins",
         "<STYLE type=\"text/css\">\n@font-face{font-family:\"A\";\nsrc:url(https://f.example/a.woff)}"
         "@font-face{font-family:A;src:url(https://f.example/a2.woff)}"
         "@font-face{font-family:B;src:url('https://f.example/b.otf') format('opentype')}</STYLE>",
         {link("A", "https://f.example/a.woff"), link("B", "https://f.example/b.otf")}},
        {"a declaration takes the fragment's first font address, a .woff2 one whole",
         "<link href=\"https://f.example/serif.woff2\"><style>p { font-family: Lindmar Serif; }</style>",
         {link("Lindmar Serif", "https://f.example/serif.woff2")}},
        {"an address ends at its font extension",
         "https://f.example/x.ttf?v=2 <style>p{font-family:X;}</style>",
         {link("X", "https://f.example/x.ttf")}},
        {"a declaration without any font address is left out", "<style>p { font-family: Lindmar Serif; }</style>", {}},
        {"a quoted family followed by another is not matched",
         "https://f.example/a.ttf <style>p { font-family: 'A', serif; }</style>",
         {}},
        {"inline styles name families without addresses",
         R"(<p style="color: red; font-family: 'Mangal';">x</p><span style='font-family:Mangal;'>y</span>)",
         {link("Mangal", "")}},
        {"an inline family after a style block's",
         "https://f.example/s.ttf<style>b{font-family:S;}</style><i style=\"font-family:T;\">t</i>",
         {link("S", "https://f.example/s.ttf"), link("T", "")}},
        {"character references are decoded first",
         "&lt;style&gt;@font-face{font-family:&quot;E&quot;;src:url(https://f.example/e.ttf)}&lt;/style&gt;",
         {link("E", "https://f.example/e.ttf")}},
        {"no style at all", "<p>plain</p>", {}},
    };
    for (const ExtractionCase& item : cases)
        EXPECT_EQ(FontHelper::extractFontLinksAndFamilies(QString::fromUtf8(item.fragment)), item.expected)
            << item.name;
}

// Reads a real font, since registration has to succeed with bytes that the font system accepts. It
// needs the DejaVu fonts installed at this path. The check is an EXPECT because ASSERT cannot be
// used in a function that returns a value.
QByteArray serifFont()
{
    QFile file(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

ts::FakeReply fontReply(QByteArray bytes)
{
    // The font content type is sent whatever the bytes are, so a refused download in the tests
    // below cannot be put down to its header.
    ts::FakeReply reply = ts::FakeReply::empty(200).withHeader("Content-Type", "font/ttf");
    reply.body = std::move(bytes);
    return reply;
}

// Each test gets its own server, so request counts start at zero. Registered fonts outlive a test,
// however, as they belong to the process, and that is why the tests use different family names.
class FontLoadingTest : public ::testing::Test {
protected:
    ts::FakeHttpServer server;

    // Gives the full address on the running fake server, which is known only once the server is
    // up.
    QString address(const char* path) const { return server.url(QString::fromUtf8(path)).toString(); }
};

TEST_F(FontLoadingTest, AFontIsRegisteredUnderItsCssNameAndFetchedOnce)
{
    server.on("GET", "/serif.ttf", fontReply(serifFont()));
    const QString family = QStringLiteral("Question Serif Once");
    ts::runTask(FontHelper::loadFont(family, address("/serif.ttf")));
    ASSERT_TRUE(FontHelper::isLoaded(family));
    // isLoaded tells only that the helper noted the family. Asking which font is really used shows
    // that the CSS name, which differs from the name inside the file, leads to the downloaded
    // font.
    EXPECT_EQ(QFontInfo(QFont(family)).family(), QStringLiteral("DejaVu Serif"));

    // The same family and address come again, this time through a fragment, so both ways of
    // loading have to share one record of what is registered.
    ts::runTask(FontHelper::loadFontsFromHtml(
        QStringLiteral("<style>@font-face{font-family:'%1';src:url(%2)}</style>").arg(family, address("/serif.ttf"))));
    EXPECT_EQ(server.requestsTo(u"/serif.ttf").size(), 1) << "a registered family is not fetched again";
}

// The address is a QString because several cases use the fake server, whose address is made at run
// time.
struct RefusedFontCase {
    const char* name;
    QString address;
};

TEST_F(FontLoadingTest, RefusedAddressesAndBadDownloadsRegisterNothing)
{
    server.on("GET", "/missing.ttf", ts::FakeReply::text("gone", 404));
    server.on("GET", "/not-a-font.ttf", fontReply("<html>not a font</html>"));
    // One byte over is the smallest size that the limit has to refuse.
    server.on("GET", "/huge.ttf", fontReply(QByteArray(FontHelper::kMaxFontBytes + 1, 'x')));
    // The first address is acceptable and only its target is not, so the rule has to hold after a
    // redirect as well as for the address first given.
    server.on("GET", "/redirect.ttf", ts::FakeReply::empty(302).withHeader("Location", "http://203.0.113.9/f.ttf"));
    // The foreign host lies in a range reserved for documentation, so no real server is meant.
    // Plain http alone is not the reason for refusal, as the other tests load fonts from the fake
    // server.
    const RefusedFontCase cases[] = {
        {"plain http to another host", QStringLiteral("http://203.0.113.9/f.ttf")},
        {"a local file", QStringLiteral("file:///usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf")},
        {"a relative address", QStringLiteral("fonts/f.ttf")},
        {"a blank address", QString()},
        {"not found", address("/missing.ttf")},
        {"bytes that are no font", address("/not-a-font.ttf")},
        {"larger than the limit", address("/huge.ttf")},
        {"redirected to plain http elsewhere", address("/redirect.ttf")},
    };
    int index = 0;
    for (const RefusedFontCase& item : cases) {
        // A name of its own for each case, so that no result can come from a family tried earlier.
        const QString family = QStringLiteral("Refused Font %1").arg(index++);
        // A font that cannot be had must not break the page that asked for it: loading ends
        // without an exception, and isLoaded is where the failure shows.
        EXPECT_NO_THROW(ts::runTask(FontHelper::loadFont(family, item.address))) << item.name;
        EXPECT_FALSE(FontHelper::isLoaded(family)) << item.name;
    }
}

TEST_F(FontLoadingTest, AFailedFamilyIsTriedAgainAndABlankAddressIsNotFetched)
{
    server.on("GET", "/later.ttf", ts::FakeReply::text("busy", 503));
    // The fragment names two families: Later with an address in its rule, and Inline Only with
    // none. Only the first can lead to a request.
    const QString fragment = QStringLiteral("<style>@font-face{font-family:Later;src:url(%1)}</style>"
                                            "<p style=\"font-family:Inline Only;\">x</p>")
                                 .arg(address("/later.ttf"));
    ts::runTask(FontHelper::loadFontsFromHtml(fragment));
    EXPECT_FALSE(FontHelper::isLoaded(QStringLiteral("Later")));
    // The route now gives a real font. The same fragment is loaded again, so the only thing that
    // differs between the two passes is the server's reply.
    server.on("GET", "/later.ttf", fontReply(serifFont()));
    ts::runTask(FontHelper::loadFontsFromHtml(fragment));
    EXPECT_TRUE(FontHelper::isLoaded(QStringLiteral("Later")));
    // One request for the failed try and one for the good one. A family noted as done after its
    // failure would have stopped at one.
    EXPECT_EQ(server.requestsTo(u"/later.ttf").size(), 2);
    EXPECT_EQ(server.requestCount(), 2) << "the inline family has no address to fetch";
}

} // namespace
