#include "app/api/network_helper.h"

#include "app/api/endpoint.h"
#include "app/api/general_exception.h"
#include "app/api/transport_error.h"
#include "app/helpers/logging_helper.h"
#include "app/models/uploads/presigned_url_response_model.h"
#include "platform/firebase/common/url_policy.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <qcoro/qcoronetworkreply.h>

#include <memory>

namespace {

// The path starts with "/" and is appended to the root as it is, so the URL
// holds "//" there; the server expects it so.
const Endpoint kPresignedUploadUrl{.label = QStringLiteral("presignedUploadUrl"),
                                   .kind = RequestType::POST_RAW,
                                   .path = QStringLiteral("/post/generateTencentPresignedUrl")};

struct LaterDeleter {
    void operator()(QObject* object) const { object->deleteLater(); }
};

QByteArray fileContents(const QString& filePath)
{
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly)) {
        throw GeneralException(tk::Json(QString(QStringLiteral("Cannot open file, path = '") + filePath +
                                                QStringLiteral("' (") + file.errorString() + QLatin1Char(')'))));
    }
    return file.readAll();
}

} // namespace

QCoro::Task<std::optional<PresignedUrlData>> NetworkHelper::getFileUploadPathfromPresignedUrl(tk::Json body) const
{
    const tk::Json reply = co_await callEndpoint(kPresignedUploadUrl, std::move(body));
    co_return endpoint_result::modelFromBody<PresignedUrlResponseModel>(reply).data;
}

QCoro::Task<QString> NetworkHelper::uploadFile(QString presignedUrl, QString filePath, QString finalUrl,
                                               QString contentType) const
{
    const QUrl url(presignedUrl);
    if (!firebase::isAllowedUrl(url)) {
        throw TransportError::refusedUrl();
    }
    const QByteArray bytes = fileContents(filePath);

    // A client of its own: none of the API's headers go to the storage, and
    // no session handling applies. It goes when the upload ends, once the
    // reply's signals are done.
    const std::unique_ptr<QNetworkAccessManager, LaterDeleter> network(new QNetworkAccessManager);
    QNetworkRequest request(url);
    // The URL is signed for exactly this object; a redirect elsewhere is no
    // upload.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setRawHeader("Content-Type", contentType.toUtf8());
    const std::unique_ptr<QNetworkReply, LaterDeleter> reply(network->put(request, bytes));
    co_await qCoro(reply.get()).waitForFinished();

    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status == 0) {
        throw TransportError::noAnswer(*reply);
    }
    if (status < 200 || status > 299) {
        throw GeneralException(
            tk::Json(QString(QStringLiteral("Upload failed with status code: ") + QString::number(status))));
    }
    dLog(QStringLiteral("Upload successful. Final URL: ") + finalUrl);
    co_return finalUrl;
}
