#pragma once

#include <QList>
#include <QWidget>

struct TestPDFData;
struct TestSeriesData;

// The "Test Subjective" tab of a series: its subjective tests, one card
// each, under the series' purchase card while the series has an offer
// price and is not bought. Holds no state: built once from its inputs.
class TestSubjective final : public QWidget {
    Q_OBJECT

public:
    TestSubjective(const TestSeriesData& series, const QList<TestPDFData>& tests, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(TestSubjective)
};
