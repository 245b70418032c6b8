#include "app/helpers/ui_helper_lists.h"

#include "toolkit/json/format_error.h"
#include "toolkit/json/json.h"
#include "toolkit/json/json_kind.h"
#include "toolkit/text/number_parse.h"

#include <QtNumeric>

#include <string>

namespace UIHelper {
namespace {

qint64 countOf(const tk::Json& count, const char* name)
{
    if (!count.is_string()) {
        throw tk::FormatError("expected a text holding a whole number, got " + std::string(tk::describeKind(count)),
                              name);
    }
    const QString text = count.get<QString>();
    const std::optional<qint64> parsed = tk::parseInteger(text);
    if (!parsed) {
        throw tk::FormatError("expected a whole number, got \"" + text.toStdString() + '"', name);
    }
    return *parsed;
}

bool holdsAnything(const TestSeriesData& series)
{
    const qint64 tests = countOf(series.totaltesttitle, "totaltesttitle");
    const qint64 pdfs = countOf(series.totaltestpdf, "totaltestpdf");
    qint64 total = 0;
    // Both counts have the same sign when the sum overflows, so either tells it.
    if (qAddOverflow(tests, pdfs, &total)) {
        return tests > 0;
    }
    return total > 0;
}

} // namespace

QList<TestSeriesData> filterTestSeries(const QList<TestSeriesData>& series)
{
    QList<TestSeriesData> kept;
    for (qsizetype index = 0; index < series.size(); ++index) {
        try {
            if (holdsAnything(series[index])) {
                kept.append(series[index]);
            }
        } catch (const tk::FormatError& error) {
            throw error.within('[' + std::to_string(index) + ']');
        }
    }
    return kept;
}

} // namespace UIHelper
