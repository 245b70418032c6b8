#pragma once

#include "app/models/quizzes/test_omr_model.h"
#include "app/models/tests/test_pdf_data.h"
#include "app/models/tests/test_series_data.h"

#include <QString>
#include <QWidget>

#include <optional>

// One PDF test (a paper to read) or OMR test (an answer sheet to fill) of a
// series: its figures, its window status and the button that opens the PDF,
// starts, resumes or shows the OMR attempt stored on this device. Locked (a
// test for buyers in a series not bought) it shows a lock and opens nothing.
class TestPdfCard final : public QWidget {
public:
    struct Inputs {
        TestPDFData test;
        // The attempt of this test stored on the device, if any.
        std::optional<TestOmrModel> omrAttempt;
        QString logo;
        TestSeriesData series;
    };

    explicit TestPdfCard(Inputs inputs, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(TestPdfCard)

private:
    [[nodiscard]] bool isOmr() const;
    [[nodiscard]] bool attemptCompleted() const;
    [[nodiscard]] QString mainCaption() const;
    void openMain();

    Inputs m_inputs;
    bool m_locked = false;
};
