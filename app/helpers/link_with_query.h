#pragma once

#include <QString>

#include <initializer_list>
#include <utility>

// `base` followed by "?" and the fields as name=value pairs joined by "&",
// in the order given, each value percent-encoded (all but letters, digits
// and "-._~"), so a value holding "&", "=", "#" or a space stays one value
// and adds no field. Names are written as they are: they are the app's own.
[[nodiscard]] QString linkWithQuery(const QString& base, std::initializer_list<std::pair<QString, QString>> fields);
