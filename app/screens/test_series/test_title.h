#pragma once

#include <QList>
#include <QString>
#include <QWidget>

struct TestSeriesData;
struct TestTitleData;

// The "Test Title" tab of a series: its timed tests in server order, one
// card each, under the series' purchase banner while the series is not
// bought. Holds no state: built once from its inputs.
class TestTitle final : public QWidget {
    Q_OBJECT

public:
    struct Inputs {
        QString logo;
        const TestSeriesData& series;
        const QList<TestTitleData>& tests;
        QString subjectId;
        QString seriesId;
        // Opened from the test-pass catalogue: the banner in its test-pass look.
        bool fromTestPass = false;
    };

    explicit TestTitle(const Inputs& inputs, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(TestTitle)
};
