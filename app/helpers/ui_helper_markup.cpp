#include "app/helpers/ui_helper_markup.h"

#include <QRegularExpression>

#include <array>

namespace UIHelper {
namespace {

using Options = QRegularExpression::PatternOptions;

constexpr Options kIgnoreCase = QRegularExpression::CaseInsensitiveOption;
constexpr Options kDotAll = QRegularExpression::DotMatchesEverythingOption;

// Any one match marks mathematics.
const std::array<QRegularExpression, 6>& mathPatterns()
{
    static const std::array<QRegularExpression, 6> patterns = {
        QRegularExpression(QStringLiteral(R"(<\s*(math|math-tex)\b)"), kIgnoreCase),
        QRegularExpression(QStringLiteral(R"(class\s*=\s*["'][^"']*\bmath(?:-tex)?\b[^"']*["'])"), kIgnoreCase),
        QRegularExpression(QStringLiteral(R"re(\\\((.*?)\\\))re"), kDotAll),
        QRegularExpression(QStringLiteral(R"(\\\[(.*?)\\\])"), kDotAll),
        QRegularExpression(QStringLiteral(R"(\${1,2}[^$]+\${1,2})"), kDotAll),
        QRegularExpression(QStringLiteral(R"(data-latex\s*=\s*["']([^"']+)["'])"), kIgnoreCase),
    };
    return patterns;
}

} // namespace

QString removeBrTag(const QString& text)
{
    return QString(text).replace(QStringLiteral("<br>"), QStringLiteral("\n"));
}

bool isHTML(const QString& text)
{
    // The same as finding "<[^>]*>": the first ">" after any "<" closes a tag.
    const qsizetype open = text.indexOf(u'<');
    return open >= 0 && text.indexOf(u'>', open + 1) >= 0;
}

bool containsMathTag(const QString& html)
{
    for (const QRegularExpression& pattern : mathPatterns()) {
        if (pattern.match(html).hasMatch()) {
            return true;
        }
    }
    return false;
}

} // namespace UIHelper
