#pragma once

#include <QList>

class QWidget;
class SeriesOpening;
struct TestSeriesData;

// The vertical list of series cards (the flavor's default look) that the
// series lists and a course's tests tab show; a tap on a card opens its
// series through `opening`, which must outlive the list. Takes readable
// series (series_fields::readable).
[[nodiscard]] QWidget* seriesCardList(const QList<TestSeriesData>& series, SeriesOpening& opening);
