#pragma once

#include "app/models/tests/test_title_data.h"

#include <QString>
#include <QWidget>

// One timed objective test in a series' list: its figures, its window
// status, and the buttons that start it, show its result or open its PDF.
// Locked (free_flag "0" in a series not bought) it shows a lock and refuses
// to start. Built once from its inputs and the time of building.
class TestTitleCard final : public QWidget {
public:
    struct Inputs {
        TestTitleData test;
        // The series logo or the course picture, handed to the attempt.
        QString thumbnail;
        bool bought = false;
        QString subjectId;
        QString seriesId;
    };

    explicit TestTitleCard(Inputs inputs, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(TestTitleCard)

    // The minutes a time text shows: with "+", the sum of its parts (a part
    // that is no whole number counts 0); any other text unchanged.
    [[nodiscard]] static QString calculateAllMinutesSum(const QString& time);

private:
    void attempt(bool checkLock);
    void openPdf();

    Inputs m_inputs;
    bool m_locked = false;
};
