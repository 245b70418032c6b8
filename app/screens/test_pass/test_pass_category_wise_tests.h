#pragma once

#include "app/screens/test_series/series_opening.h"

#include <QString>
#include <QWidget>

#include <optional>

struct TestSeriesData;

// The test-pass catalogue's series panel: the series of one exam category,
// or of a search text, from the test-pass API through the shared test series
// controller. Each panel made with a non-blank exam id or search asks for
// them. It redraws only on a list or a no-data result, so a load under way
// or a failed one leaves what it showed. What it shows are the series for
// sale that hold tests, in the test-pass look, and their push topics are
// kept under TEST_PASS_SLUGS_LIST. A tap opens the series on the test-pass
// API (the current root moves there); while the panel is shown, leaving the
// page it is on by a back action brings the app's own root back first.
class TestPassCategorywiseTests final : public QWidget {
    Q_OBJECT

public:
    TestPassCategorywiseTests(std::optional<QString> examId, std::optional<QString> search, QWidget* parent = nullptr);
    ~TestPassCategorywiseTests() override;
    Q_DISABLE_COPY_MOVE(TestPassCategorywiseTests)

private:
    [[nodiscard]] QWidget* seriesView(const QList<TestSeriesData>& series);

    SeriesOpening m_opening;
};
