#pragma once

#include <QString>

class QWidget;

// A figure of the OMR submit sheet and result: a 30-wide picture of the
// app's images, the label, and the value at the right.
[[nodiscard]] QWidget* omrDetailRow(const QString& picture, const QString& label, const QString& value);
