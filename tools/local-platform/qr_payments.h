#pragma once

#include "tools/loopback-http/fake_reply.h"
#include "tools/loopback-http/recorded_request.h"

#include <QHash>
#include <QString>

namespace platform_demo {

// The QR payment sessions of a run, as the platform's payment service keeps
// them. "post/createQRCodeForPayment" makes a session with its own code
// picture at /qr-codes/<id>.png; "get/checkPaymentStatusForQRCode" answers
// false until POST /control/qr-paid?qrCodeId=<id> says that the money of
// the session has arrived. Sessions are kept while the platform runs.
class QRPayments {
public:
    static constexpr QStringView kPicturesPrefix = u"/qr-codes/";

    explicit QRPayments(QString origin) : m_origin(std::move(origin)) {}

    // A JSON body with an "itemid"; a session without an item is refused
    // (400).
    [[nodiscard]] ts::FakeReply create(const ts::RecordedRequest& request);
    // The query's "qrCodeId"; 404 for a session this run did not make.
    [[nodiscard]] ts::FakeReply status(const ts::RecordedRequest& request) const;
    // GET /qr-codes/<id>.png: the session's code, a PNG.
    [[nodiscard]] ts::FakeReply picture(const ts::RecordedRequest& request) const;
    // POST /control/qr-paid?qrCodeId=<id>: the session is paid.
    [[nodiscard]] ts::FakeReply control(const ts::RecordedRequest& request);

    // The side of a code picture, in pixels.
    static constexpr int kPictureSide = 330;

private:
    struct Session {
        QString itemId;
        bool paid = false;
    };

    QString m_origin;
    QHash<QString, Session> m_sessions;
};

} // namespace platform_demo
