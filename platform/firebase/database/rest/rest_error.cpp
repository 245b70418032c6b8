/*
 * Turns REST answers into what callers work with: restError() sorts a failed status into an error
 * code, and restJson() parses a body or throws.
 */
#include "platform/firebase/database/rest/rest_error.h"

#include "toolkit/json/format_error.h"
#include "toolkit/json/json.h"

namespace firebase {
namespace {

QString serverText(const QByteArray& body)
{
    try {
        const tk::Json answer = tk::parseJson(body);
        if (answer.is_object() && answer.contains("error") && answer.at("error").is_string())
            return QString::fromStdString(answer.at("error").get<std::string>());
    } catch (const tk::FormatError&) {}
    // Reached by a body that is not JSON and by JSON without a textual "error"; restError() then
    // gives the bare status, such as "HTTP 404".
    return {};
}

} // namespace

DatabaseException restError(int status, const QByteArray& body)
{
    const QString text = serverText(body);
    const QString message =
        QStringLiteral("HTTP %1").arg(status) + (text.isEmpty() ? QString() : QStringLiteral(": ") + text);
    // Must come before the 4xx test, which would otherwise claim 401 and 403 as invalid-request.
    if (status == 401 || status == 403)
        return DatabaseException(QStringLiteral("permission-denied"), message);
    if (status >= 400 && status < 500)
        return DatabaseException(QStringLiteral("invalid-request"), message);
    return DatabaseException(QStringLiteral("server-error"), message);
}

tk::Json restJson(const QByteArray& body)
{
    try {
        return tk::parseJson(body);
    } catch (const tk::FormatError& error) {
        throw DatabaseException(QStringLiteral("invalid-response"), QString::fromUtf8(error.what()));
    }
}

} // namespace firebase
