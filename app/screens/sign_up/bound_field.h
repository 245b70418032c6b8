#pragma once

#include "app/ui/label_with_input.h"

#include <QString>

// A form row whose input starts with `value` and keeps it equal to what is
// typed; `value` must outlive the row. The input is named `name`.
[[nodiscard]] LabelWithInput* boundField(LabelWithInput::Properties properties, QString& value, const QString& name);
