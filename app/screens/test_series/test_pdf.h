#pragma once

#include "toolkit/bloc/subscription.h"

#include <QList>
#include <QString>
#include <QWidget>

struct TestPDFData;
struct TestSeriesData;

// The "Test Pdf" tab of a series: its PDF and OMR tests, one card each,
// every card given the OMR attempt stored on this device for its test. The
// cards are made again from the stored attempts whenever the page is
// uncovered, as an attempt started, resumed or handed in meanwhile changes
// what its card offers.
class TestPdf final : public QWidget {
    Q_OBJECT

public:
    TestPdf(const QString& logo, const TestSeriesData& series, const QList<TestPDFData>& tests,
            QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(TestPdf)

private:
    tk::Subscription m_uncovered;
};
