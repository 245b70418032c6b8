#pragma once

#include <QString>

#include <optional>

namespace os {

// `name` (a title from the server) reduced to a plain file name: no folder
// parts, no characters file systems refuse, no leading dots; "download" when
// nothing is left.
[[nodiscard]] QString safeFileName(const QString& name);

// `folder` + "/" + safeFileName(name), made absolute and clean; none when
// that would not be directly inside `folder`.
[[nodiscard]] std::optional<QString> pathInside(const QString& folder, const QString& name);

} // namespace os
