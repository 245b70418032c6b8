/*
 * Builds the result from left to right out of the gaps between matches and the callback's texts,
 * with `copied` marking where the unused input starts.
 */
#include "toolkit/text/replace_matches.h"

#include <QRegularExpression>

namespace tk {

QString replaceMatches(const QString& text, const QRegularExpression& pattern,
                       const std::function<QString(const QRegularExpressionMatch&)>& replacement)
{
    QString replaced;
    qsizetype copied = 0;
    for (QRegularExpressionMatchIterator matches = pattern.globalMatch(text); matches.hasNext();) {
        const QRegularExpressionMatch match = matches.next();
        replaced += QStringView(text).mid(copied, match.capturedStart() - copied);
        replaced += replacement(match);
        copied = match.capturedEnd();
    }
    // Without a match `copied` is still 0, so this appends the whole text.
    replaced += QStringView(text).mid(copied);
    return replaced;
}

} // namespace tk
