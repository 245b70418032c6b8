#include "tools/loopback-http/http_headers.h"

#include <algorithm>

namespace ts {
namespace {

bool sameName(QByteArrayView a, QByteArrayView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Splits at `separator` outside double quotes.
QList<QByteArrayView> splitOutsideQuotes(QByteArrayView text, char separator)
{
    QList<QByteArrayView> parts;
    bool quoted = false;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted && c == '\\')
            ++i;
        else if (c == '"')
            quoted = !quoted;
        else if (c == separator && !quoted) {
            parts.append(text.sliced(start, i - start));
            start = i + 1;
        }
    }
    parts.append(text.sliced(start));
    return parts;
}

QByteArray unquote(QByteArrayView text)
{
    if (text.size() < 2 || !text.startsWith('"') || !text.endsWith('"'))
        return text.toByteArray();
    QByteArray plain;
    for (qsizetype i = 1; i + 1 < text.size(); ++i) {
        if (text[i] == '\\' && i + 2 < text.size())
            ++i;
        plain.append(text[i]);
    }
    return plain;
}

} // namespace

QByteArray headerValue(const HttpHeaders& headers, QByteArrayView name)
{
    for (const auto& [headerName, value] : headers) {
        if (sameName(headerName, name))
            return value;
    }
    return {};
}

bool hasHeader(const HttpHeaders& headers, QByteArrayView name)
{
    return std::ranges::any_of(headers, [name](const auto& header) { return sameName(header.first, name); });
}

bool headerHasToken(const HttpHeaders& headers, QByteArrayView name, QByteArrayView token)
{
    for (const auto& [headerName, value] : headers) {
        if (!sameName(headerName, name))
            continue;
        for (const QByteArray& item : value.split(',')) {
            if (sameName(item.trimmed(), token))
                return true;
        }
    }
    return false;
}

std::optional<QByteArray> headerParameter(QByteArrayView value, QByteArrayView name)
{
    const QList<QByteArrayView> parts = splitOutsideQuotes(value, ';');
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QByteArrayView part = parts[i].trimmed();
        const qsizetype equals = part.indexOf('=');
        if (equals < 0 || !sameName(part.first(equals).trimmed(), name))
            continue;
        return unquote(part.sliced(equals + 1).trimmed());
    }
    return std::nullopt;
}

} // namespace ts
