#pragma once

#include <QString>

// The question HTML the list benchmarks fill their rows with: a short
// paragraph with bold and italic runs, numbered from `index` + 1.
inline QString trainQuestionText(int index)
{
    return QStringLiteral("<p><b>Q%1.</b> A train covers <i>%2 km</i> in 3 hours. What is its average speed in "
                          "km/h? Choose the closest value.</p>")
        .arg(index + 1)
        .arg(120 + index);
}
