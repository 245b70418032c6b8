#pragma once

#include <QList>

class QWidget;
class SeriesOpening;
struct TestSeriesData;

// The vertical list of series cards that the series lists, a course's tests
// tab and the test-pass panel show, in the flavor's default look or, for an
// opening in the test-pass area, the test-pass look; a tap on a card opens
// its series through `opening`, which must outlive the list. Takes readable
// series (series_fields::readable).
[[nodiscard]] QWidget* seriesCardList(const QList<TestSeriesData>& series, SeriesOpening& opening);
