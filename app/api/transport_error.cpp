/*
 * Builds both kinds of failure: one that carries a response and one that has only a text. noAnswer
 * and refusedUrl use the text constructor, so response() is empty for them.
 */
#include "app/api/transport_error.h"

#include <QMetaEnum>
#include <QNetworkReply>

namespace {

std::string describeStatus(const ApiResponse& response)
{
    return "status " + std::to_string(response.statusCode) + " " + response.statusMessage.toStdString();
}

} // namespace

// The base class is initialised first, so describeStatus reads the response before it is moved
// into the member.
TransportError::TransportError(ApiResponse response)
    : std::runtime_error(describeStatus(response)), m_response(std::move(response))
{}

TransportError::TransportError(const QString& failure) : std::runtime_error(failure.toStdString())
{}

TransportError TransportError::noAnswer(const QNetworkReply& reply)
{
    return TransportError(
        QStringLiteral("no answer (") +
        QString::fromLatin1(QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(reply.error())) +
        QLatin1Char(')'));
}

TransportError TransportError::refusedUrl()
{
    return TransportError(QStringLiteral("refused URL: it must name a host and use https"));
}
