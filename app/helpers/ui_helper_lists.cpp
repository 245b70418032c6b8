#include "app/helpers/ui_helper_lists.h"

#include "toolkit/json/format_error.h"
#include "toolkit/text/number_parse.h"

#include <QtNumeric>

#include <string>

namespace UIHelper {
namespace {

qint64 countOf(const std::optional<QString>& count, const char* name)
{
    if (!count) {
        throw tk::FormatError("expected a whole number, got nothing", name);
    }
    const std::optional<qint64> parsed = tk::parseInteger(*count);
    if (!parsed) {
        throw tk::FormatError("expected a whole number, got \"" + count->toStdString() + '"', name);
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
