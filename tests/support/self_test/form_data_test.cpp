/*
 * Checks the functions that turn form bodies and header parameters into values, by giving them
 * literal bytes without a server. The expected lists fix the order, the handling of repeated
 * names, and what counts as missing rather than empty.
 */
#include "tests/support/qt_printers.h"
#include "tools/loopback-http/form_data.h"
#include "tools/loopback-http/http_headers.h"

#include <gtest/gtest.h>

namespace ts {
namespace {

TEST(FormData, DecodesUrlEncodedPairsAsAServerDoes)
{
    // A plus sign becomes a space before %2B is decoded, or "1%2B1" would end as "1 1". "empty="
    // and "bare" both give an empty value, while the gap in "&&" gives no entry.
    const QueryItems expected{{"name", "Ann Lee"}, {"plus", "1+1"}, {"city", QStringLiteral("Zürich")},
                              {"empty", ""},       {"bare", ""},    {"name", "again"}};
    EXPECT_EQ(decodeUrlEncoded("name=Ann+Lee&plus=1%2B1&city=Z%C3%BCrich&empty=&bare&&name=again"), expected);
    EXPECT_TRUE(decodeUrlEncoded("").isEmpty());
}

TEST(FormData, ReadsHeaderParametersQuotedOrNot)
{
    // The semicolon inside the quotes does not end the name, and \" stands for a plain quote.
    const QByteArrayView disposition = R"(form-data; name="a;b"; filename="say \"hi\".txt"; size=3)";
    EXPECT_EQ(headerParameter(disposition, "name"), QByteArray("a;b"));
    EXPECT_EQ(headerParameter(disposition, "FILENAME"), QByteArray(R"(say "hi".txt)"));
    EXPECT_EQ(headerParameter(disposition, "size"), QByteArray("3"));
    EXPECT_EQ(headerParameter(disposition, "form-data"), std::nullopt);
}

TEST(FormData, ParsesBodiesByContentType)
{
    // The last part's text starts like the boundary line but lacks "und", so it must stay content.
    // The preamble is skipped.
    const QByteArray multipart = "preamble\r\n"
                                 "--b0und\r\n"
                                 "Content-Disposition: form-data; name=\"title\"\r\n\r\n"
                                 "Line one\r\nLine two\r\n"
                                 "--b0und\r\n"
                                 "Content-Disposition: form-data; name=\"file\"; filename=\"notes.txt\"\r\n"
                                 "Content-Type: text/plain\r\n\r\n"
                                 "--b0 is not the boundary\r\n"
                                 "--b0und--\r\n";
    const QList<FormField> expected{{"title", "Line one\r\nLine two", std::nullopt, {}},
                                    {"file", "--b0 is not the boundary", QStringLiteral("notes.txt"), "text/plain"}};
    EXPECT_EQ(parseFormBody(R"(multipart/form-data; boundary="b0und")", multipart), expected);

    const QList<FormField> urlEncoded{{"a", "1", std::nullopt, {}}, {"b", "x y", std::nullopt, {}}};
    EXPECT_EQ(parseFormBody("application/x-www-form-urlencoded; charset=UTF-8", "a=1&b=x+y"), urlEncoded);

    EXPECT_TRUE(parseFormBody("application/json", "{\"a\":1}").isEmpty());
}

} // namespace
} // namespace ts
