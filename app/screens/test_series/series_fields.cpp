/*
 * Checks which series records the lists can read, and narrows them to those on sale or with tests.
 * Where numbers matter, readable has to run first: it logs and drops a bad number, while the later
 * filters silently count it as 0. The filters return new lists in the original order and leave
 * their input unchanged.
 */
#include "app/screens/test_series/series_fields.h"

#include "app/helpers/logging_helper.h"
#include "app/helpers/notification_helper.h"
#include "app/helpers/ui_helper_lists.h"
#include "app/models/tests/test_series_data.h"
#include "app/ui/mock_test_package/purchase_card_parts.h"
#include "toolkit/json/json_kind.h"
#include "toolkit/text/dart_text.h"

#include <algorithm>
#include <iterator>

namespace series_fields {
namespace {

// Why `series` cannot be read, or empty when it can.
QString flawOf(const TestSeriesData& series, Needs needs)
{
    const auto textMember = [](const tk::Json& value) { return tk::isKind(value, tk::JsonKind::Text); };
    // Counts come as texts spelling whole numbers.
    const auto countMember = [&textMember](const tk::Json& value) {
        return textMember(value) && purchase_card::wholeNumber(value).has_value();
    };
    // The first check that fails decides the reason, so a record with several flaws is logged with
    // one of them.
    if (!textMember(series.id))
        return QStringLiteral("its id is not a text");
    if (!textMember(series.title))
        return QStringLiteral("its title is not a text");
    if (!textMember(series.logo))
        return QStringLiteral("its logo is not a text");
    // A count is checked only on request, so a list that ignores PDF tests can keep a series whose
    // PDF count is unreadable.
    if (needs.testCount && !countMember(series.totaltesttitle))
        return QStringLiteral("its totaltesttitle is not a whole number");
    if (needs.pdfCount && !countMember(series.totaltestpdf))
        return QStringLiteral("its totaltestpdf is not a whole number");
    // Unlike the counts, the price need not be a text: whatever wholeNumber can read passes.
    if (needs.price && !purchase_card::wholeNumber(series.price))
        return QStringLiteral("its price is not a whole number");
    return {};
}

qint64 countOf(const tk::Json& value)
{
    return purchase_card::wholeNumber(value).value_or(0);
}

template<typename Keep>
QList<TestSeriesData> kept(const QList<TestSeriesData>& series, Keep keep)
{
    QList<TestSeriesData> result;
    std::copy_if(series.begin(), series.end(), std::back_inserter(result), keep);
    return result;
}

} // namespace

std::optional<Shown> shown(const TestSeriesData& series)
{
    // All three kinds are checked before a value is taken, because the get calls below expect
    // texts.
    for (const tk::Json* value : {&series.id, &series.title, &series.logo}) {
        if (!tk::isKind(*value, tk::JsonKind::Text))
            return std::nullopt;
    }
    return Shown{
        .id = series.id.get<QString>(), .title = series.title.get<QString>(), .logo = series.logo.get<QString>()};
}

QList<TestSeriesData> readable(const QList<TestSeriesData>& series, Needs needs)
{
    QList<TestSeriesData> result;
    for (qsizetype index = 0; index < series.size(); ++index) {
        // The logged index is the place in the incoming list, not in the result.
        const QString flaw = flawOf(series[index], needs);
        if (flaw.isEmpty())
            result.append(series[index]);
        else
            dLog(QStringLiteral("Test series [%1] left out: %2").arg(index).arg(flaw));
    }
    return result;
}

QList<TestSeriesData> forSale(const QList<TestSeriesData>& series)
{
    // "-3" fails the test for a price above 0, so it is let in by its text. "499" and "-3" pass;
    // "0" and "-1" do not.
    return kept(series, [](const TestSeriesData& one) {
        return countOf(one.price) > 0 || purchase_card::text(one.price) == u"-3";
    });
}

QList<TestSeriesData> forSaleWithTests(const QList<TestSeriesData>& series)
{
    // Only the price is named here, but both count needs default to true, so series with
    // unreadable counts are dropped as well before filterTestSeries runs.
    return UIHelper::filterTestSeries(forSale(readable(series, {.price = true})));
}

QList<TestSeriesData> withObjectiveTests(const QList<TestSeriesData>& series)
{
    return kept(series, [](const TestSeriesData& one) { return countOf(one.totaltesttitle) > 0; });
}

QStringList topics(const QList<TestSeriesData>& series, bool byOwnership)
{
    QStringList result;
    for (const TestSeriesData& one : series) {
        // Without byOwnership every series is treated as owned and gets the plain topic form.
        const bool owned = !byOwnership || tk::dartText(one.isPaid) == u"1";
        result.append(NotificationHelper::composeTopicfromSlug(tk::dartText(one.testseriesSlug), owned));
    }
    return result;
}

} // namespace series_fields
