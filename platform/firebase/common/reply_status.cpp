#include "platform/firebase/common/reply_status.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <nlohmann/json.hpp>

namespace firebase::http {
namespace {

// The errors Qt derives from a 4xx or 5xx status itself.
bool isStatusError(QNetworkReply::NetworkError error)
{
    return error == QNetworkReply::ProxyAuthenticationRequiredError ||
           (error >= QNetworkReply::ContentAccessDenied && error <= QNetworkReply::UnknownContentError) ||
           error == QNetworkReply::ProtocolInvalidOperationError ||
           (error >= QNetworkReply::InternalServerError && error <= QNetworkReply::UnknownServerError);
}

// Whether a reply to `reply`'s request carries no body whatever its headers
// say (RFC 9110: HEAD, 1xx, 204, 304).
bool hasNoBody(const QNetworkReply& reply, int status)
{
    return reply.operation() == QNetworkAccessManager::HeadOperation || (status >= 100 && status < 200) ||
           status == 204 || status == 304;
}

bool isChunked(const QNetworkReply& reply)
{
    return reply.rawHeader("Transfer-Encoding").toLower().contains("chunked");
}

} // namespace

bool bodyCutShort(const QNetworkReply& reply, QByteArrayView body)
{
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (hasNoBody(reply, status))
        return false;
    const QByteArray length = reply.rawHeader("Content-Length");
    const QByteArray coding = reply.rawHeader("Content-Encoding").trimmed().toLower();
    if (!length.isNull()) {
        // Qt decodes a content coding itself: the body is then not the
        // counted bytes.
        if (!coding.isEmpty() && coding != "identity")
            return false;
        bool ok = false;
        const qlonglong announced = length.trimmed().toLongLong(&ok);
        return ok && announced >= 0 && body.size() != announced;
    }
    // Qt reads a first chunk-size line it cannot parse as the last chunk and
    // hands on no body at all. A chunked body that is really empty (a lone
    // last chunk) cannot be told from that, so it counts as cut too: a server
    // with nothing to say answers with a length of 0 or no body at all.
    if (isChunked(reply) && body.isEmpty())
        return true;
    return isJsonMediaType(reply.rawHeader("Content-Type")) && endsInsideJson(body);
}

bool chunkedUntilClose(const QNetworkReply& reply)
{
    return isChunked(reply) && reply.rawHeader("Connection").toLower().contains("close");
}

bool isJsonMediaType(QByteArrayView contentType)
{
    const qsizetype semicolon = contentType.indexOf(';');
    const QByteArray type =
        contentType.first(semicolon < 0 ? contentType.size() : semicolon).trimmed().toByteArray().toLower();
    return type == "application/json" || type == "text/json" || type.endsWith("+json");
}

bool endsInsideJson(QByteArrayView text)
{
    if (text.trimmed().isEmpty())
        return false;
    try {
        [[maybe_unused]] const nlohmann::json parsed = nlohmann::json::parse(text.begin(), text.end());
        return false;
    } catch (const nlohmann::json::parse_error& error) {
        // `byte` counts from 1: past the last byte means the text ran out.
        return error.byte > std::size_t(text.size());
    }
}

bool transferFailed(const QNetworkReply& reply)
{
    const QNetworkReply::NetworkError error = reply.error();
    if (error == QNetworkReply::NoError)
        return false;
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    return status < 400 || !isStatusError(error);
}

QByteArray standardReasonPhrase(int status)
{
    switch (status) {
    case 100:
        return "Continue";
    case 101:
        return "Switching Protocols";
    case 200:
        return "OK";
    case 201:
        return "Created";
    case 202:
        return "Accepted";
    case 203:
        return "Non-Authoritative Information";
    case 204:
        return "No Content";
    case 205:
        return "Reset Content";
    case 206:
        return "Partial Content";
    case 300:
        return "Multiple Choices";
    case 301:
        return "Moved Permanently";
    case 302:
        return "Found";
    case 303:
        return "See Other";
    case 304:
        return "Not Modified";
    case 307:
        return "Temporary Redirect";
    case 308:
        return "Permanent Redirect";
    case 400:
        return "Bad Request";
    case 401:
        return "Unauthorized";
    case 402:
        return "Payment Required";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 405:
        return "Method Not Allowed";
    case 406:
        return "Not Acceptable";
    case 407:
        return "Proxy Authentication Required";
    case 408:
        return "Request Timeout";
    case 409:
        return "Conflict";
    case 410:
        return "Gone";
    case 411:
        return "Length Required";
    case 412:
        return "Precondition Failed";
    case 413:
        return "Content Too Large";
    case 414:
        return "URI Too Long";
    case 415:
        return "Unsupported Media Type";
    case 416:
        return "Range Not Satisfiable";
    case 417:
        return "Expectation Failed";
    case 421:
        return "Misdirected Request";
    case 422:
        return "Unprocessable Content";
    case 423:
        return "Locked";
    case 424:
        return "Failed Dependency";
    case 425:
        return "Too Early";
    case 426:
        return "Upgrade Required";
    case 428:
        return "Precondition Required";
    case 429:
        return "Too Many Requests";
    case 431:
        return "Request Header Fields Too Large";
    case 451:
        return "Unavailable For Legal Reasons";
    case 500:
        return "Internal Server Error";
    case 501:
        return "Not Implemented";
    case 502:
        return "Bad Gateway";
    case 503:
        return "Service Unavailable";
    case 504:
        return "Gateway Timeout";
    case 505:
        return "HTTP Version Not Supported";
    case 507:
        return "Insufficient Storage";
    case 511:
        return "Network Authentication Required";
    default:
        return {};
    }
}

} // namespace firebase::http
