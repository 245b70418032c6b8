#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

struct TestSeriesData;

// How the series screens read a series: the id, title and logo as texts,
// the price and the test counts as whole numbers. A series whose values are
// not of those kinds is left out with a line in the log, so one odd record
// never takes the list down with it.
namespace series_fields {

// What a card shows and a tap hands on.
struct Shown {
    QString id;
    QString title;
    QString logo;
};

// The three texts, or none when one of them is not a text.
[[nodiscard]] std::optional<Shown> shown(const TestSeriesData& series);

// Which numbers a list reads besides the three texts.
struct Needs {
    bool price = false;
    // The counts of timed and of PDF tests.
    bool testCount = true;
    bool pdfCount = true;
};

// The series of `series` whose values the list can read, in their order;
// each one left out is logged with its index and what was wrong.
[[nodiscard]] QList<TestSeriesData> readable(const QList<TestSeriesData>& series, Needs needs);

// The series for sale: a price above 0, or exactly "-3". Takes readable
// series (with the price).
[[nodiscard]] QList<TestSeriesData> forSale(const QList<TestSeriesData>& series);
// The readable series for sale that hold tests (UIHelper::filterTestSeries).
[[nodiscard]] QList<TestSeriesData> forSaleWithTests(const QList<TestSeriesData>& series);
// The series with at least one timed test; PDF tests do not count. Takes
// readable series.
[[nodiscard]] QList<TestSeriesData> withObjectiveTests(const QList<TestSeriesData>& series);

// Each series' push topic: the package name, "-" and the slug, or "-np-"
// instead of "-" when `byOwnership` and the user does not own it.
[[nodiscard]] QStringList topics(const QList<TestSeriesData>& series, bool byOwnership);

} // namespace series_fields
