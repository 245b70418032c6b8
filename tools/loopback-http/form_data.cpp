#include "tools/loopback-http/form_data.h"

#include "tools/loopback-http/http_headers.h"

#include <string_view>

namespace ts {
namespace {

QString decodeComponent(QByteArrayView text)
{
    QByteArray bytes = text.toByteArray();
    bytes.replace('+', ' ');
    return QString::fromUtf8(QByteArray::fromPercentEncoding(bytes));
}

// Reads the part headers that matter for a form field.
void readPartHeaders(QByteArrayView head, FormField& field)
{
    for (const QByteArray& rawLine : head.toByteArray().split('\n')) {
        const QByteArrayView line = QByteArrayView(rawLine).trimmed();
        const qsizetype colon = line.indexOf(':');
        if (colon < 0)
            continue;
        const QByteArrayView name = line.first(colon).trimmed();
        const QByteArrayView value = line.sliced(colon + 1).trimmed();
        if (name.compare("Content-Disposition", Qt::CaseInsensitive) == 0) {
            field.name = QString::fromUtf8(headerParameter(value, "name").value_or(QByteArray()));
            if (const auto fileName = headerParameter(value, "filename"))
                field.fileName = QString::fromUtf8(*fileName);
        } else if (name.compare("Content-Type", Qt::CaseInsensitive) == 0) {
            field.contentType = value.toByteArray();
        }
    }
}

} // namespace

QueryItems decodeUrlEncoded(QByteArrayView text)
{
    QueryItems items;
    if (text.isEmpty())
        return items;
    for (const QByteArray& pair : text.toByteArray().split('&')) {
        if (pair.isEmpty())
            continue;
        const qsizetype equals = pair.indexOf('=');
        if (equals < 0)
            items.append({decodeComponent(pair), QString()});
        else
            items.append({decodeComponent(pair.first(equals)), decodeComponent(pair.sliced(equals + 1))});
    }
    return items;
}

QList<FormField> parseMultipart(QByteArrayView body, QByteArrayView boundary)
{
    QList<FormField> fields;
    if (boundary.isEmpty())
        return fields;
    const QByteArray delimiter = "--" + boundary.toByteArray();
    // Each part's content ends at a line break followed by the next delimiter.
    const QByteArray partEnd = "\r\n" + delimiter;

    qsizetype position = body.indexOf(delimiter);
    if (position < 0)
        return fields;
    position += delimiter.size();
    while (position < body.size() && !body.sliced(position).startsWith("--")) {
        const qsizetype headStart = body.indexOf("\r\n", position);
        const qsizetype headEnd = headStart < 0 ? -1 : body.indexOf("\r\n\r\n", headStart);
        if (headEnd < 0)
            break;
        const qsizetype contentStart = headEnd + 4;
        const qsizetype contentEnd = body.indexOf(partEnd, contentStart);
        if (contentEnd < 0)
            break;
        FormField field;
        readPartHeaders(body.sliced(headStart, headEnd - headStart), field);
        field.value = body.sliced(contentStart, contentEnd - contentStart).toByteArray();
        fields.append(std::move(field));
        position = contentEnd + partEnd.size();
    }
    return fields;
}

QList<FormField> parseFormBody(QByteArrayView contentType, QByteArrayView body)
{
    const qsizetype semicolon = contentType.indexOf(';');
    const QByteArrayView mediaType = (semicolon < 0 ? contentType : contentType.first(semicolon)).trimmed();
    if (mediaType.compare("application/x-www-form-urlencoded", Qt::CaseInsensitive) == 0) {
        QList<FormField> fields;
        for (auto& [name, value] : decodeUrlEncoded(body))
            fields.append({name, value.toUtf8(), std::nullopt, {}});
        return fields;
    }
    if (mediaType.compare("multipart/form-data", Qt::CaseInsensitive) == 0)
        return parseMultipart(body, headerParameter(contentType, "boundary").value_or(QByteArray()));
    return {};
}

void PrintTo(const FormField& field, std::ostream* out)
{
    const auto quoted = [out](QByteArrayView text) {
        *out << '"' << std::string_view(text.data(), text.size()) << '"';
    };
    *out << "{name ";
    quoted(field.name.toUtf8());
    *out << ", value ";
    quoted(field.value);
    if (field.fileName) {
        *out << ", file ";
        quoted(field.fileName->toUtf8());
    }
    if (!field.contentType.isEmpty()) {
        *out << ", type ";
        quoted(field.contentType);
    }
    *out << '}';
}

} // namespace ts
