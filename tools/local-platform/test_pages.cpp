#include "tools/local-platform/test_pages.h"

#include "tools/local-platform/account_routes.h"
#include "tools/local-platform/fixtures.h"
#include "tools/local-platform/replies.h"

#include <QUrl>

#include <array>

namespace platform_demo {
namespace {

using Json = nlohmann::ordered_json;

// The folders whose files list the series' tests, under both API roots.
constexpr std::array kTestListFolders{"api/get/test_titleV2", "api/get/test_title_by_id", "test-pass/get/test_titleV2"};

constexpr int kMaxOptions = 10;

// A member as the page shows it: texts as they are, numbers and flags
// written out, anything else empty.
QString textOf(const Json& record, const char* key)
{
    const auto member = record.find(key);
    if (member == record.end() || member->is_null() || member->is_structured())
        return {};
    return member->is_string() ? QString::fromStdString(member->get<std::string>())
                               : QString::fromStdString(member->dump());
}

// A fixture file's JSON; null when it is missing or malformed.
Json testPageDocument(const FixtureStore& fixtures, const QString& name)
{
    const Json document = Json::parse(fixtures.text(name).value_or(QByteArray()).toStdString(), nullptr, false);
    return document.is_discarded() ? Json() : document;
}

QByteArray escaped(const QString& text)
{
    return text.toHtmlEscaped().toUtf8();
}

ts::FakeReply testPage(int status, const QString& title, const QByteArray& body)
{
    ts::FakeReply page = htmlPage(
        status,
        "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\"><title>" + escaped(title) +
            "</title><style>body { font-family: sans-serif; margin: 0; color: #1d2433; background: #f4f6fa }"
            " header { background: #1d4ed8; color: #fff; padding: 14px 20px } header h1 { font-size: 20px; margin: 0 }"
            " header p { margin: 4px 0 0; opacity: .85 } main { padding: 12px 20px }"
            " section, table { background: #fff; border-radius: 8px; padding: 12px 16px; margin: 0 0 12px }"
            " ol { margin: 0; padding-left: 20px } label { display: block; padding: 4px 0 }"
            " .marks { color: #5b6475; font-size: 13px } td { padding: 6px 16px 6px 0 }</style>",
        "<body>" + body + "</body>");
    page.headers.emplaceBack("Cache-Control", "no-store");
    // The page's address carries the token.
    page.headers.emplaceBack("Referrer-Policy", "no-referrer");
    return page;
}

ts::FakeReply notice(int status, const QString& title, const QString& message)
{
    return testPage(status, title,
                    "<header><h1>" + escaped(title) + "</h1></header><main><section><p>" + escaped(message) +
                        "</p></section></main>");
}

QByteArray header(const Json& test, const QString& line)
{
    return "<header><h1>" + escaped(textOf(test, "title")) + "</h1><p>" + escaped(line) + "</p></header>";
}

QByteArray questionItem(const Json& question, int number)
{
    const QString input =
        textOf(question, "question_type") == u"2" ? QStringLiteral("checkbox") : QStringLiteral("radio");
    QByteArray options;
    for (int option = 1; option <= kMaxOptions; ++option) {
        const QString text = textOf(question, ("option_" + std::to_string(option)).c_str());
        if (!text.isEmpty())
            options += "<label><input type=\"" + input.toUtf8() + "\" name=\"q" + QByteArray::number(number) + "\"> " +
                       escaped(text) + "</label>";
    }
    // The question is the platform's own HTML, shown as the exam shows it.
    return "<section><b>Question " + QByteArray::number(number) + "</b> <span class=\"marks\">+" +
           escaped(textOf(question, "positive_marks")) + " / -" + escaped(textOf(question, "negative_marks")) +
           "</span>" + textOf(question, "question").toUtf8() + options + "</section>";
}

// The questions of a paper and the marks they carry together.
struct PaperTotals {
    int questions = 0;
    double marks = 0;
};

PaperTotals totalsOf(const Json& questions)
{
    PaperTotals totals;
    for (const Json& question : questions) {
        if (question.is_object()) {
            ++totals.questions;
            totals.marks += textOf(question, "positive_marks").toDouble();
        }
    }
    return totals;
}

} // namespace

ts::FakeReply TestPages::pageOfAdmittedTest(const ts::RecordedRequest& request,
                                            const std::function<ts::FakeReply(const Json& test)>& page) const
{
    const QString token = request.queryValue(u"token").value_or(QString());
    if (token.isEmpty())
        return notice(401, QStringLiteral("Sign in required"),
                      QStringLiteral("Open this test from the app while you are signed in."));
    if (!m_accounts.isTokenOf(request.queryValue(u"userId").value_or(QString()), token))
        return notice(403, QStringLiteral("Access denied"),
                      QStringLiteral("Your session has ended. Sign in to the app again and reopen the test."));
    const std::string seriesId = request.queryValue(u"testSeriesId").value_or(QString()).toStdString();
    const std::string testId = request.queryValue(u"testId").value_or(QString()).toStdString();
    for (const char* folder : kTestListFolders) {
        for (const QString& name : m_fixtures.namesUnder(QString::fromLatin1(folder))) {
            const Json list = testPageDocument(m_fixtures, name);
            if (!list.is_object())
                continue;
            Json tests = list.value("test_titles", Json::array());
            if (const Json one = list.value("data", Json()); one.is_object())
                tests.push_back(one);
            for (const Json& test : tests) {
                // The timed tests only: a paper's PDF shares its list.
                if (test.is_object() && textOf(test, "id").toStdString() == testId &&
                    textOf(test, "test_series_id").toStdString() == seriesId &&
                    !textOf(test, "test_questions_url").isEmpty())
                    return page(test);
            }
        }
    }
    return notice(404, QStringLiteral("Test not found"), QStringLiteral("This test is not offered any more."));
}

// The paper the test's questions address names among the documents.
Json TestPages::questionsOf(const Json& test) const
{
    const QString path = QUrl(textOf(test, "test_questions_url")).path();
    if (!path.startsWith(u"/documents/"))
        return Json::array();
    const Json paper = testPageDocument(m_fixtures, path.mid(1));
    return paper.is_array() ? paper : Json::array();
}

ts::FakeReply TestPages::attempt(const ts::RecordedRequest& request) const
{
    return pageOfAdmittedTest(request, [this](const Json& test) {
        const Json questions = questionsOf(test);
        const PaperTotals totals = totalsOf(questions);
        QByteArray items;
        int number = 0;
        for (const Json& question : questions) {
            if (question.is_object())
                items += questionItem(question, ++number);
        }
        if (totals.questions == 0)
            items = "<section><p>The questions of this test are not published yet.</p></section>";
        const QString line = QStringLiteral("%1 questions · %2 marks").arg(totals.questions).arg(totals.marks);
        return testPage(200, textOf(test, "title"), header(test, line) + "<main>" + items + "</main>");
    });
}

ts::FakeReply TestPages::results(const ts::RecordedRequest& request) const
{
    return pageOfAdmittedTest(request, [this](const Json& test) {
        const bool attempted =
            textOf(test, "is_test_attempted") == u"true" || textOf(test, "is_test_attempted") == u"1";
        if (!attempted)
            return testPage(200, textOf(test, "title") + QStringLiteral(" — Result"),
                            header(test, QStringLiteral("Result")) +
                                "<main><section><p>You have not attempted this test yet.</p></section></main>");
        const Json rankReply = testPageDocument(m_fixtures, QStringLiteral("api/get/get_test_rankv2"));
        const Json rank = rankReply.is_object() ? rankReply.value("data", Json::object()) : Json::object();
        const auto row = [](const char* label, const QString& value) -> QByteArray {
            return QByteArray("<tr><td>") + label + "</td><td><b>" + escaped(value) + "</b></td></tr>";
        };
        const PaperTotals totals = totalsOf(questionsOf(test));
        const QByteArray summary = "<main><table>" + row("Questions", QString::number(totals.questions)) +
                                   row("Total marks", QString::number(totals.marks)) +
                                   row("Rank", textOf(rank, "rank") + QStringLiteral(" / ") + textOf(rank, "total")) +
                                   row("Percentile", textOf(rank, "percentile")) + "</table></main>";
        return testPage(200, textOf(test, "title") + QStringLiteral(" — Result"),
                        header(test, QStringLiteral("Result")) + summary);
    });
}

} // namespace platform_demo
