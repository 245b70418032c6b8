#pragma once

#include <QString>

#include <optional>

class QWidget;

// What comment and reply cards share.
namespace comment_header {

// Every blank-separated word with its first letter upper case and the rest
// lower case: "asha RAO" gives "Asha Rao".
[[nodiscard]] QString capitalizedName(const QString& name);
// The avatar's letter: the first character of the trimmed name, upper case;
// empty for a blank name.
[[nodiscard]] QString avatarLetter(const QString& name);
// The local time of `postedAtMs` as "hh:mm a".
[[nodiscard]] QString postedTime(qint64 postedAtMs);

// The row over a comment or reply: a small round black avatar with the
// letter, the capitalised name and, when known, the time in grey.
[[nodiscard]] QWidget* headerRow(const QString& userName, std::optional<qint64> postedAt);
// The text under it; "" when absent.
[[nodiscard]] QWidget* commentText(const std::optional<QString>& text);

} // namespace comment_header
