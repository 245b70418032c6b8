#pragma once

#include "tools/local-platform/order_pricing.h"
#include "tools/local-platform/purchase_ledger.h"
#include "tools/loopback-http/fake_reply.h"
#include "tools/loopback-http/recorded_request.h"

#include <QHash>
#include <QString>

namespace platform_demo {

// The QR payment sessions of a run, as the platform's payment service keeps
// them. "post/createQRCodeForPayment" makes a session with its own code
// picture at /qr-codes/<id>.png; "get/checkPaymentStatusForQRCode" answers
// false until POST /control/qr-paid?qrCodeId=<id> says that the money of
// the session has arrived, which makes its item bought in the ledger. The
// session's "amount" is what the catalogue prices the body at. Sessions are
// kept while the platform runs.
class QRPayments {
public:
    static constexpr QStringView kPicturesPrefix = u"/qr-codes/";

    QRPayments(QString origin, const OrderPricing& pricing, PurchaseLedger& ledger)
        : m_origin(std::move(origin)), m_pricing(pricing), m_ledger(ledger)
    {}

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
        OrderRequest order;
        bool paid = false;
    };

    QString m_origin;
    const OrderPricing& m_pricing;
    PurchaseLedger& m_ledger;
    QHash<QString, Session> m_sessions;
};

} // namespace platform_demo
