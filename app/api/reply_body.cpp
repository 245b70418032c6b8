#include "app/api/reply_body.h"

#include "platform/firebase/common/reply_status.h"
#include "toolkit/json/format_error.h"

#include <QString>

bool isJsonContentType(QByteArrayView contentType)
{
    return firebase::http::isJsonMediaType(contentType);
}

DecodedReplyBody decodeReplyBody(QByteArrayView contentType, const QByteArray& body)
{
    if (isJsonContentType(contentType)) {
        if (body.trimmed().isEmpty())
            return {};
        try {
            return {.data = tk::parseJson(body), .wholeJson = true};
        } catch (const tk::FormatError&) {}
        return {.data = tk::Json(QString::fromUtf8(body)), .wholeJson = false};
    }
    // Some hosts send JSON labelled as text; the readers that expect it
    // parse the text themselves.
    return {.data = tk::Json(QString::fromUtf8(body)), .wholeJson = tk::Json::accept(body.begin(), body.end())};
}
