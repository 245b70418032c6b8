#include "tools/local-platform/qr_payments.h"

#include "tools/local-platform/media_library.h"
#include "tools/local-platform/replies.h"
#include "tools/loopback-http/file_reply.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>

#include <nlohmann/json.hpp>

#include <random>
#include <utility>

namespace platform_demo {
namespace {

constexpr int kQRModules = 33;
constexpr int kQRModuleSide = QRPayments::kPictureSide / kQRModules;
constexpr int kQRFinderModules = 7;

// A finder square of the code's three corners: 7 modules, dark ring, light
// ring, dark 3-module centre.
void drawQRFinder(QPainter& painter, int column, int row)
{
    const auto modules = [](int from, int count) {
        return QRect(from * kQRModuleSide, 0, count * kQRModuleSide, count * kQRModuleSide);
    };
    const QRect outer = modules(0, kQRFinderModules).translated(column * kQRModuleSide, row * kQRModuleSide);
    painter.fillRect(outer, Qt::black);
    painter.fillRect(outer.adjusted(kQRModuleSide, kQRModuleSide, -kQRModuleSide, -kQRModuleSide), Qt::white);
    painter.fillRect(outer.adjusted(2 * kQRModuleSide, 2 * kQRModuleSide, -2 * kQRModuleSide, -2 * kQRModuleSide),
                     Qt::black);
}

bool inQRFinder(int column, int row)
{
    const int far = kQRModules - kQRFinderModules - 1;
    return (column <= kQRFinderModules && row <= kQRFinderModules) || (column >= far && row <= kQRFinderModules) ||
           (column <= kQRFinderModules && row >= far);
}

// What looks like a payment code: the three finder squares and modules
// that follow from the session id, so each session has its own picture.
// The app only shows it; nothing scans it.
QByteArray drawnQRCode(const QString& id)
{
    QImage image(QRPayments::kPictureSide, QRPayments::kPictureSide, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    std::mt19937 modules(static_cast<std::mt19937::result_type>(qHash(id)));
    for (int row = 0; row < kQRModules; ++row) {
        for (int column = 0; column < kQRModules; ++column) {
            const bool dark = (modules() & 1U) != 0;
            if (dark && !inQRFinder(column, row))
                painter.fillRect(column * kQRModuleSide, row * kQRModuleSide, kQRModuleSide, kQRModuleSide, Qt::black);
        }
    }
    drawQRFinder(painter, 0, 0);
    drawQRFinder(painter, kQRModules - kQRFinderModules, 0);
    drawQRFinder(painter, 0, kQRModules - kQRFinderModules);
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

ts::FakeReply QRPayments::create(const ts::RecordedRequest& request)
{
    nlohmann::ordered_json body;
    try {
        body = request.json();
    } catch (const nlohmann::json::exception&) {
        return jsonMessage(400, QStringLiteral("A QR payment needs a JSON body"));
    }
    const std::optional<std::string> itemId = textMember(body, "itemid");
    if (!itemId || itemId->empty())
        return jsonMessage(400, QStringLiteral("A QR payment needs an itemid"));
    const QString id = QStringLiteral("qr_") + randomToken(12);
    const Session& session = *m_sessions.insert(id, Session{.order = OrderRequest::fromJson(body)});
    const QString picture = m_origin + kPicturesPrefix + id + QStringLiteral(".png");
    nlohmann::ordered_json data = {{"qr_code", picture.toStdString()}, {"id", id.toStdString()}};
    if (const std::optional<double> amount = m_pricing.amountOf(session.order))
        data["amount"] = *amount;
    return ts::FakeReply::json({{"status", 200}, {"message", "QR code created"}, {"data", data}});
}

ts::FakeReply QRPayments::status(const ts::RecordedRequest& request) const
{
    const auto session = m_sessions.find(request.queryValue(u"qrCodeId").value_or(QString()));
    if (session == m_sessions.end())
        return jsonMessage(404, QStringLiteral("No such QR code"));
    return ts::FakeReply::json({{"status", 200},
                                {"message", session->paid ? "Payment received" : "Payment pending"},
                                {"data", session->paid}});
}

ts::FakeReply QRPayments::picture(const ts::RecordedRequest& request) const
{
    const QString name = request.path.mid(kPicturesPrefix.size());
    const QString id = name.chopped(name.endsWith(u".png") ? 4 : 0);
    if (request.method != "GET" || !name.endsWith(u".png") || !m_sessions.contains(id))
        return jsonMessage(404, QStringLiteral("No such QR code"));
    return ts::fileReply(request, drawnQRCode(id), "image/png");
}

ts::FakeReply QRPayments::control(const ts::RecordedRequest& request)
{
    const auto session = m_sessions.find(request.queryValue(u"qrCodeId").value_or(QString()));
    if (request.method != "POST")
        return jsonMessage(405, QStringLiteral("POST /control/qr-paid?qrCodeId=<id>"));
    if (session == m_sessions.end())
        return jsonMessage(404, QStringLiteral("No such QR code"));
    if (!std::exchange(session->paid, true)) {
        m_ledger.record({.itemId = session->order.itemId,
                         .itemType = session->order.itemType,
                         .installments = session->order.installmentNo.split(u',', Qt::SkipEmptyParts),
                         .transactionId = session.key(),
                         .amount = m_pricing.amountOf(session->order)});
    }
    return ts::FakeReply::json({{"status", 200}, {"message", "Marked paid"}, {"data", true}});
}

} // namespace platform_demo
