#pragma once

#include "app/models/tests/overview_entity.h"
#include "app/models/tests/test_result_model.h"
#include "toolkit/color/color.h"

#include <QString>
#include <QWidget>

#include <array>

// The "Comparison" card: the candidate's score, accuracy, correct and wrong
// counts and time beside the topper's and the average attempt's, each cell
// over a bar of its share (of the total, of 100 %, of the questions, of the
// time).
class CompareWithToppers final : public QWidget {
    Q_OBJECT

public:
    // One row of the table: its name, then You, Topper and Average.
    struct Row {
        QString name;
        std::array<QString, 3> cells;
        // Each within 0 and 1.
        std::array<double, 3> fractions{};
        tk::Color tint;

        friend bool operator==(const Row&, const Row&) = default;
    };

    CompareWithToppers(const CompareModel& compare, const OverviewEntity& overview, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(CompareWithToppers)

    // The rows below the header: Score, Accuracy, Correct, Wrong, Time.
    [[nodiscard]] static QList<Row> rows(const CompareModel& compare, const OverviewEntity& overview);

    // The figures as the table shows them. A value that is not a text is
    // taken in its printed form; null is the empty text.
    // A decimal with one digit after the point; empty for a non-number.
    [[nodiscard]] static QString decimalFormattedValue(const tk::Json& value);
    // The text before its first "%".
    [[nodiscard]] static QString accuracyValue(const tk::Json& value);
    // "hh:mm:ss" in whole minutes, seconds rounded down; "0" for anything
    // that is not three whole numbers.
    [[nodiscard]] static QString formattedTimeInMinutes(const tk::Json& value);
    // a ÷ b of two decimal texts (a non-number counts 0), within 0 and 1;
    // 0 when a is not above 0 or b is not above 0.
    [[nodiscard]] static double calculateValue(const QString& a, const QString& b);
};
