#pragma once

#include "tools/local-platform/account_routes.h"
#include "tools/local-platform/admin_notifications.h"
#include "tools/local-platform/auth_tokens.h"
#include "tools/local-platform/doubt_board.h"
#include "tools/local-platform/faults.h"
#include "tools/local-platform/fixtures.h"
#include "tools/local-platform/folder_contents.h"
#include "tools/local-platform/gateway_pages.h"
#include "tools/local-platform/media_library.h"
#include "tools/local-platform/omr_attempts.h"
#include "tools/local-platform/order_pricing.h"
#include "tools/local-platform/payment_orders.h"
#include "tools/local-platform/picture_library.h"
#include "tools/local-platform/purchase_ledger.h"
#include "tools/local-platform/qr_payments.h"
#include "tools/local-platform/route_table.h"
#include "tools/local-platform/subjective_attempts.h"
#include "tools/local-platform/test_attempts.h"
#include "tools/local-platform/test_pages.h"
#include "tools/local-platform/uploads.h"
#include "tools/local-platform/video_completion.h"
#include "tools/loopback-http/fake_database_server.h"
#include "tools/loopback-http/fake_http_server.h"
#include "tools/loopback-http/fake_sntp_server.h"

#include <QHostAddress>
#include <QString>
#include <QTimer>

#include <memory>

namespace platform_demo {

struct PlatformOptions {
    QHostAddress address{QHostAddress::LocalHost};
    quint16 port = 0;
    QString fixtures;
    QHash<QString, Fault> faults;
    std::chrono::milliseconds slowReply{8000};
    BodyFaults bodyFaults;
};

// The demo platform on one loopback port: the app's API from fixture files,
// a Realtime Database under /db/, the Firebase token endpoints, uploads,
// media and faults. Every request is logged to stderr with its method, path
// and status only, and the Range it asked for: queries and bodies carry
// tokens and passwords.
class Platform {
public:
    // Throws when the address cannot be bound.
    explicit Platform(PlatformOptions options);

    // "http://127.0.0.1:PORT" or "http://[::1]:PORT".
    [[nodiscard]] const QString& origin() const { return m_origin; }
    // "127.0.0.1:PORT": the network-time server on the same address (UDP).
    [[nodiscard]] QString sntpServer() const { return m_sntp.address(); }

private:
    void addRoutes();
    [[nodiscard]] ts::FakeReply answer(const ts::RecordedRequest& request);
    [[nodiscard]] ts::FakeReply route(const ts::RecordedRequest& request);
    // An API endpoint with no route of its own: the accounts, then the files.
    [[nodiscard]] ts::FakeReply apiAnswer(const QString& endpoint, const ts::RecordedRequest& request);
    [[nodiscard]] ts::FakeReply testPassAnswer(const ts::RecordedRequest& request);

    ts::FakeHttpServer m_http;
    QString m_origin;
    FixtureStore m_fixtures;
    FolderContents m_folderContents{m_fixtures};
    TestAttempts m_testAttempts{m_fixtures};
    OmrAttempts m_omrAttempts{m_fixtures};
    SubjectiveAttempts m_subjectiveAttempts{m_fixtures, m_origin};
    VideoCompletion m_videoCompletion{m_fixtures};
    OrderPricing m_pricing{m_fixtures};
    PurchaseLedger m_ledger{m_pricing, m_origin};
    PaymentOrders m_paymentOrders{m_pricing, m_ledger};
    QRPayments m_qrPayments{m_origin, m_pricing, m_ledger};
    AdminNotifications m_adminNotifications;
    GatewayPages m_gatewayPages{m_paymentOrders};
    ts::FakeDatabaseServer m_database;
    MediaLibrary m_media;
    PictureLibrary m_pictures{m_fixtures};
    UploadFolder m_uploads;
    FaultTable m_faults;
    std::unique_ptr<AuthTokens> m_auth;
    AccountRoutes m_accounts;
    TestPages m_testPages{m_fixtures, m_accounts};
    DoubtBoard m_doubts{m_fixtures, m_accounts};
    RouteTable m_routes;
    QTimer m_housekeeping;
    ts::FakeSntpServer m_sntp;
};

} // namespace platform_demo
