#include "app/helpers/html_character_references.h"

#include "toolkit/text/replace_matches.h"

#include <QRegularExpression>

#include <algorithm>
#include <iterator>
#include <string_view>

namespace {

struct NamedCharacterReference {
    std::string_view name;
    char32_t first;
    char32_t second;
};

// Generated at build time from Python's html.entities.html5, sorted by name.
constexpr NamedCharacterReference kNamedCharacterReferences[] = {
#include "html_character_reference_table.inc"
};

const NamedCharacterReference* findNamedReference(std::string_view name)
{
    const auto* end = std::end(kNamedCharacterReferences);
    const auto* found = std::lower_bound(
        std::begin(kNamedCharacterReferences), end, name,
        [](const NamedCharacterReference& entry, std::string_view wanted) { return entry.name < wanted; });
    return found != end && found->name == name ? found : nullptr;
}

QString charactersOf(const NamedCharacterReference& reference)
{
    QString text = QString::fromUcs4(&reference.first, 1);
    if (reference.second != 0)
        text += QString::fromUcs4(&reference.second, 1);
    return text;
}

QString numericReference(QStringView digits, int base)
{
    bool ok = false;
    const qulonglong value = digits.toULongLong(&ok, base);
    const bool character = ok && value > 0 && value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF);
    const char32_t point = character ? char32_t(value) : U'\uFFFD';
    return QString::fromUcs4(&point, 1);
}

// A named reference: the whole name when the table has it, else its longest
// prefix the table has (only names without ";" can be such a prefix), else
// the text as written.
QString namedReference(QStringView name)
{
    const QByteArray utf8 = name.toUtf8();
    for (qsizetype length = utf8.size(); length >= 2; --length) {
        if (const NamedCharacterReference* found = findNamedReference({utf8.constData(), size_t(length)}))
            return charactersOf(*found) + QString::fromUtf8(utf8.mid(length));
    }
    return QLatin1Char('&') + name.toString();
}

} // namespace

QString decodeHtmlCharacterReferences(const QString& html)
{
    static const QRegularExpression reference(
        QStringLiteral(R"(&(#[0-9]+;?|#[xX][0-9a-fA-F]+;?|[^\t\n\f <&#;]{1,32};?))"));
    return tk::replaceMatches(html, reference, [](const QRegularExpressionMatch& match) -> QString {
        QStringView body = match.capturedView(1);
        if (!body.startsWith(u'#'))
            return namedReference(body);
        if (body.endsWith(u';'))
            body.chop(1);
        const bool hex = body.size() > 1 && (body[1] == u'x' || body[1] == u'X');
        return numericReference(body.mid(hex ? 2 : 1), hex ? 16 : 10);
    });
}
