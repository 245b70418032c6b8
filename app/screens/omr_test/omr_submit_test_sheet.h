#pragma once

#include "app/models/quizzes/test_omr_model.h"

#include <QString>
#include <QWidget>

// The sheet that ends an OMR attempt: the time left when it was opened, the
// question count and the answered count, and "Submit Test", which hands the
// attempt in with those seconds left and stops the countdown. Closed without
// it, nothing changes and the countdown goes on.
class OmrSubmitTestSheet final : public QWidget {
    Q_OBJECT

public:
    struct Inputs {
        // In clock form.
        QString timeRemaining;
        QString questions;
        QString answered;
        // The attempt with its seconds left.
        SharedTestOmrModel submitted;
        // Logical pixels: 40 % of the window's height.
        int height = 0;
    };

    explicit OmrSubmitTestSheet(Inputs inputs, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(OmrSubmitTestSheet)

    // Opens the sheet over `context`'s page.
    static void show(const QWidget* context, Inputs inputs);

    void submit();

    [[nodiscard]] QSize sizeHint() const override;

private:
    SharedTestOmrModel m_submitted;
    int m_height;
};
