// The workshop cards' summaries of 1,000 HTML descriptions
// (workshop_terms::twoLineSummary: parse, body text, trim, cut) against
// libxml2 parsing the same descriptions alone, in the same run. Each timing
// is the best of several runs; the last lines are the summaries' time over the
// bare parse's and its target.

#include "app/screens/workshop/workshop_terms.h"
#include "bench/best_of.h"
#include "bench/ratio_report.h"
#include "toolkit/engine/application_setup.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

#include <libxml/HTMLparser.h>

#include <cstdio>

namespace {

constexpr int kDescriptions = 1000;
constexpr int kRuns = 7;

// Descriptions as institutes write them: a heading, paragraphs with inline
// marks, a list and a link, some of them with unclosed tags.
QList<QString> descriptions()
{
    QList<QString> made;
    made.reserve(kDescriptions);
    for (int i = 0; i < kDescriptions; ++i) {
        QString html = QStringLiteral("<h3>Workshop %1: plan the last ninety days</h3>").arg(i);
        html += QStringLiteral("<p>A live meeting on <b>time tables</b>, revision cycles and <i>mock-test review</i>, "
                               "with questions at the end and a short quiz for every chapter covered.</p>");
        html += QStringLiteral("<ul><li>Weekly plans you can keep</li><li>How to read a mock test</li>"
                               "<li>What to revise in the last week</li></ul>");
        html += i % 3 == 0 ? QStringLiteral("<p>Bring your last three mock scores")
                           : QStringLiteral("<p>Bring your last three mock scores. "
                                            "<a href=\"https://example.com/outline\">Read the outline</a>.</p>");
        made.append(html);
    }
    return made;
}

double milliseconds(qint64 nanoseconds)
{
    return double(nanoseconds) / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    tk::prepareApplication();
    const QCoreApplication app(argc, argv);
    const QList<QString> html = descriptions();
    qsizetype summaryLength = 0;
    const qint64 summaryTime = bestOf(kRuns, [&] {
        summaryLength = 0;
        for (const QString& description : html)
            summaryLength += workshop_terms::twoLineSummary(description).size();
    });
    int parsed = 0;
    const qint64 parseTime = bestOf(kRuns, [&] {
        parsed = 0;
        for (const QString& description : html) {
            // The same conversion and options as the summaries' parse.
            const QByteArray bytes = description.toUtf8();
            xmlDoc* document =
                htmlReadMemory(bytes.constData(), int(bytes.size()), nullptr, "UTF-8",
                               HTML_PARSE_RECOVER | HTML_PARSE_NONET | HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING);
            parsed += document != nullptr;
            xmlFreeDoc(document);
        }
    });
    if (summaryLength == 0 || parsed != kDescriptions)
        qFatal("the descriptions did not parse");
    std::printf("summaries: %.2f ms (%lld characters)\n", milliseconds(summaryTime),
                static_cast<long long>(summaryLength));
    std::printf("libxml2 parse alone: %.2f ms\n", milliseconds(parseTime));
    printRatio(Ratio::of(summaryTime, parseTime), 1.5);
    return 0;
}
