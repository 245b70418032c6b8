#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QNetworkAccessManager>

class QNetworkReply;
class QNetworkRequest;

// A request body the network layer can read once, from its start, and never
// rewind. Qt sends a request again by itself when a kept-alive connection
// closes before any answer; with a body it cannot rewind it reports the
// failure instead, so a request the server may already have taken is never
// repeated behind the caller's back.
class SendOnceBody final : public QIODevice {
    Q_OBJECT

public:
    // Open for reading from the start.
    explicit SendOnceBody(QByteArray data, QObject* parent = nullptr);
    Q_DISABLE_COPY_MOVE(SendOnceBody)

    [[nodiscard]] bool isSequential() const override { return true; }
    bool reset() override { return false; }
    [[nodiscard]] qint64 bytesAvailable() const override;

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 maxSize) override;

private:
    QByteArray m_data;
    qint64 m_taken = 0;
};

// Starts `operation` (PostOperation or PutOperation) of `body`, empty or not,
// on `network` from a SendOnceBody the reply owns. A connection that closes
// before the answer fails the reply (QNetworkReply::ContentReSendError)
// rather than sending the body a second time.
[[nodiscard]] QNetworkReply* sendOnce(QNetworkAccessManager& network, QNetworkRequest request,
                                      QNetworkAccessManager::Operation operation, QByteArray body);
