#include "app/api/reply_body.h"

#include "toolkit/json/format_error.h"

#include <QString>

bool isJsonContentType(QByteArrayView contentType)
{
    const qsizetype semicolon = contentType.indexOf(';');
    const QByteArray type =
        contentType.first(semicolon < 0 ? contentType.size() : semicolon).trimmed().toByteArray().toLower();
    return type == "application/json" || type == "text/json" || type.endsWith("+json");
}

tk::Json decodeReplyBody(QByteArrayView contentType, const QByteArray& body)
{
    if (isJsonContentType(contentType)) {
        if (body.trimmed().isEmpty())
            return {};
        try {
            return tk::parseJson(body);
        } catch (const tk::FormatError&) {}
    }
    return tk::Json(QString::fromUtf8(body));
}
