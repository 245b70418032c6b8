#pragma once

#include "app/models/tests/test_pdf_data.h"
#include "app/models/tests/test_series_data.h"

#include <QWidget>

// One subjective test of a series: its figures, its window status and the
// button that opens it ("View" once it has closed). Locked (a test for
// buyers in a series not bought) it shows a lock and opens nothing.
class TestSubjectiveCard final : public QWidget {
public:
    struct Inputs {
        TestPDFData test;
        TestSeriesData series;
    };

    explicit TestSubjectiveCard(Inputs inputs, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(TestSubjectiveCard)

private:
    void open();

    Inputs m_inputs;
    bool m_locked = false;
};
