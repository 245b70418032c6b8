#include "app/api/reply_body.h"

#include "platform/firebase/common/reply_status.h"
#include "toolkit/json/format_error.h"

#include <QString>

bool isJsonContentType(QByteArrayView contentType)
{
    return firebase::http::isJsonMediaType(contentType);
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
