/*
 * Sets up outgoing requests and turns finished replies into ApiResponse values. A request goes
 * through prepare before it is sent, and its reply through read once it has finished; both report
 * failure by throwing TransportError. read compares the status code only with 0, so what a 404 or
 * a 500 means is left to its caller. The timeout override is one value shared by the whole
 * process.
 */
#include "app/api/reply_reader.h"

#include "app/api/reply_body.h"
#include "app/api/transport_error.h"
#include "platform/firebase/common/reply_status.h"

#include <QNetworkReply>
#include <QNetworkRequest>

namespace api_reply {
namespace {

constexpr std::chrono::milliseconds kDefaultApiTransferTimeout{30'000};
std::chrono::milliseconds apiTransferTimeoutOverride{0};

bool isSafeHeaderPart(QByteArrayView text)
{
    return !text.contains('\r') && !text.contains('\n') && !text.contains('\0');
}

} // namespace

std::chrono::milliseconds transferTimeout()
{
    // A negative override counts as none, just like zero.
    return apiTransferTimeoutOverride.count() > 0 ? apiTransferTimeoutOverride : kDefaultApiTransferTimeout;
}

void setTransferTimeoutForTesting(std::chrono::milliseconds timeout)
{
    apiTransferTimeoutOverride = timeout;
}

void prepare(QNetworkRequest& request, const HeaderList& headers)
{
    // Every header is checked before the request is touched, so a refusal leaves it with neither
    // the timeout nor some of the headers set.
    for (const auto& [name, value] : headers) {
        // The message names neither: a value may be a credential.
        if (name.isEmpty() || !isSafeHeaderPart(name) || !isSafeHeaderPart(value))
            throw TransportError(QStringLiteral("refused header: a line break in a header name or value"));
    }
    request.setTransferTimeout(int(transferTimeout().count()));
    for (const auto& [name, value] : headers)
        request.setRawHeader(name, value);
}

ApiResponse read(QNetworkReply& reply, ApiRequest request)
{
    ApiResponse response;
    response.request = std::move(request);
    // A missing attribute is an invalid QVariant, whose toInt gives 0, so 0 stands for a reply
    // without a status.
    response.statusCode = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (response.statusCode == 0 || firebase::http::transferFailed(reply))
        throw TransportError::noAnswer(reply);
    response.statusMessage = reply.attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
    if (response.statusMessage.isEmpty())
        response.statusMessage = QString::fromLatin1(firebase::http::standardReasonPhrase(response.statusCode));
    const QByteArray body = reply.readAll();
    if (firebase::http::bodyCutShort(reply, body))
        throw TransportError(QStringLiteral("no answer (the reply was cut off)"));
    DecodedReplyBody decoded = decodeReplyBody(reply.rawHeader("Content-Type"), body);
    response.data = std::move(decoded.data);
    response.wholeJson = decoded.wholeJson;
    return response;
}

} // namespace api_reply
