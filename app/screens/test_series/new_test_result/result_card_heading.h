#pragma once

#include <QString>

class QLabel;

// The heading of an analysis card: 20 pt bold, centred unless `centred` is
// false.
[[nodiscard]] QLabel* resultCardHeading(const QString& text, bool centred = true);
