/*
 * Feeds a POST or PUT body to Qt from memory through a sequential device that only moves forward.
 * sendOnce declares the length, turns buffering off and hands the device to the network manager,
 * which pulls the bytes through readData until that reports the end.
 */
#include "app/api/send_once_body.h"

#include <QNetworkReply>
#include <QNetworkRequest>

#include <algorithm>
#include <cstring>

SendOnceBody::SendOnceBody(QByteArray data, QObject* parent) : QIODevice(parent), m_data(std::move(data))
{
    open(QIODevice::ReadOnly);
}

qint64 SendOnceBody::bytesAvailable() const
{
    // The base class counts bytes it has buffered but not yet delivered, which m_taken already
    // includes: with 10 bytes, 4 taken and 1 of them still buffered, the result is 6 + 1 = 7.
    return m_data.size() - m_taken + QIODevice::bytesAvailable();
}

qint64 SendOnceBody::readData(char* data, qint64 maxSize)
{
    const qint64 count = std::min(maxSize, m_data.size() - m_taken);
    // A sequential device signals its end with -1; 0 would mean no bytes for now.
    if (count <= 0)
        return -1;
    std::memcpy(data, m_data.constData() + m_taken, size_t(count));
    m_taken += count;
    return count;
}

qint64 SendOnceBody::writeData(const char* /*data*/, qint64 /*maxSize*/)
{
    return -1;
}

QNetworkReply* sendOnce(QNetworkAccessManager& network, QNetworkRequest request,
                        QNetworkAccessManager::Operation operation, QByteArray body)
{
    Q_ASSERT(operation == QNetworkAccessManager::PostOperation || operation == QNetworkAccessManager::PutOperation);
    // Unbuffered, which Qt allows only with a declared length, so Qt reads
    // the body from the device itself and cannot rewind it.
    request.setHeader(QNetworkRequest::ContentLengthHeader, body.size());
    request.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
    auto* device = new SendOnceBody(std::move(body));
    QNetworkReply* reply =
        operation == QNetworkAccessManager::PutOperation ? network.put(request, device) : network.post(request, device);
    // The reply exists only after the call, so ownership passes here and the device is deleted
    // with the reply.
    device->setParent(reply);
    return reply;
}
