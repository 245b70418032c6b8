#pragma once

#include <QString>

#include <functional>

class QRegularExpression;
class QRegularExpressionMatch;

namespace tk {

// `text` with each match of `pattern` replaced by what `replacement` makes of
// it, the text between matches kept as it is.
[[nodiscard]] QString replaceMatches(const QString& text, const QRegularExpression& pattern,
                                     const std::function<QString(const QRegularExpressionMatch&)>& replacement);

} // namespace tk
