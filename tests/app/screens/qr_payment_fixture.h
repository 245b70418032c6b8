/*
 * Gives tests a QR payment page backed by a fake server that creates the session, serves the
 * code's picture and answers the status polls. The defaults describe an unpaid session "qr_1" with
 * a 330 pixel code, and a test replaces an answer before the step that requests it. Opening pushes
 * the page over a plain one, so its closing shows in the route names. The session starts some time
 * after the page opens, so tests about time or polls wait for that start first.
 */
#pragma once

#include "app/blocs/qrcode_payment/qr_code_payment_bloc.h"
#include "app/models/payments/discount_data_model.h"
#include "app/screens/qrcode_payment_screen/qr_code_payment_screen.h"
#include "app/screens/qrcode_payment_screen/qr_code_picture.h"
#include "app/screens/qrcode_payment_screen/qr_code_time_label.h"
#include "app/storage/local_repo.h"
#include "app/storage/local_repo_keys.h"
#include "tests/app/models/courses/course_samples.h"
#include "tests/app/screens/app_root_fixture.h"
#include "tools/loopback-http/reply_stream.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>

#include <chrono>

namespace fixture {

inline const QString kQRCreatePath = QStringLiteral("/api/post/createQRCodeForPayment");
inline const QString kQRStatusPath = QStringLiteral("/api/get/checkPaymentStatusForQRCode");
inline const QString kQRPicturePath = QStringLiteral("/qr/code.png");

// A payment code's look: a black and white grid of `modules` squares a side.
inline QByteArray qrCodePng(int side, int modules = 33)
{
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // Kept as a fraction: 330 pixels give modules of exactly 10, while 900 give about 27.27. The
    // painter has no antialiasing switched on, so uneven edges still fall on whole pixels and the
    // picture stays pure black and white.
    const double module = double(side) / modules;
    for (int row = 0; row < modules; ++row)
        for (int column = 0; column < modules; ++column)
            if ((row * 7 + column * 3 + row * column) % 3 == 0)
                painter.fillRect(QRectF(column * module, row * module, module, module), Qt::black);
    // Painting has to end before the image is read for saving.
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "png");
    return bytes;
}

// The picture sent without a length: its end is the connection's.
inline ts::FakeReply withoutLength(QByteArray bytes)
{
    ts::FakeReply reply;
    reply.kind = ts::FakeReply::Kind::Stream;
    reply.framing = ts::StreamFraming::UntilClose;
    // The closure owns the bytes and only reads them, so the same reply can serve more than one
    // request.
    reply.onStreamOpen = [bytes = std::move(bytes)](ts::ReplyStream& stream) {
        stream.write(bytes);
        stream.close();
    };
    return reply;
}

// The root over a page "Below", the QR payment page opened on top of it.
// Pictures are kept in a cache folder of this test program's own.
class QRPaymentTest : public AppRootTest {
protected:
    QRPaymentTest()
    {
        // Static, so the folder is made once, shared by the tests of one run and removed when the
        // program ends. The variable is set in the constructor, which runs before SetUp.
        static const QTemporaryDir cacheFolder;
        qputenv("XDG_CACHE_HOME", cacheFolder.path().toUtf8());
    }

    void SetUp() override
    {
        AppRootTest::SetUp();
        (void)LocalRepo::writeText(local_repo_keys::kAuthorization, QStringLiteral("t0k"));
        (void)LocalRepo::writeText(local_repo_keys::kUserId, QStringLiteral("41"));
        server.on("POST", kQRCreatePath, sessionReply(pictureUrl(), "qr_1"));
        server.on("GET", kQRStatusPath, paidReply(false));
        server.on("GET", kQRPicturePath, ts::FakeReply::text(qrCodePng(330)));
    }

    [[nodiscard]] QString pictureUrl(const QString& path = kQRPicturePath) const { return server.url(path).toString(); }

    static ts::FakeReply sessionReply(const QString& picture, const char* id)
    {
        return ts::FakeReply::json({{"status", 200},
                                    {"message", "QR code created"},
                                    {"data", {{"qr_code", picture.toStdString()}, {"id", id}}}});
    }

    static ts::FakeReply paidReply(bool paid)
    {
        // The answer's "data" is a bare boolean, not an object: true means paid.
        return ts::FakeReply::json({{"status", 200}, {"message", "ok"}, {"data", paid}});
    }

    static CommonPaymentModel purchase()
    {
        return CommonPaymentModel{.itemId = QStringLiteral("202"),
                                  .title = QStringLiteral("JEE Main 2026 — Crash Course"),
                                  .amount = QStringLiteral("2999")};
    }

    // The root over the page "Below".
    void startBelow()
    {
        auto* below = new QWidget;
        below->setObjectName(QStringLiteral("Below"));
        start(below);
    }

    // Opens the page over "Below".
    QRCodePaymentScreen* open()
    {
        // The root is started on first use only. A test may call startBelow() itself to size the
        // window beforehand, and later calls push another page onto the same navigator.
        if (!m_navigator)
            startBelow();
        auto* screen = new QRCodePaymentScreen(purchase(), tk::Json::object());
        (void)m_navigator->push(tk::pageRoute(screen));
        return screen;
    }

    // Opens the page and waits until its session has started.
    QRCodePaymentScreen* openStarted()
    {
        // The page can close and be deleted during the wait; the guarded pointer then turns null,
        // and so does the result.
        QPointer<QRCodePaymentScreen> screen = open();
        EXPECT_TRUE(ts::waitFor([&] { return screen && screen->sessionStarted(); }));
        return screen;
    }

    [[nodiscard]] QString timeShown() const
    {
        const auto* label = window()->findChild<QRCodeTimeLabel*>();
        // Empty when there is no label or it is hidden, so a hidden time cannot pass for a running
        // one.
        return label && label->isVisibleTo(window()) ? label->text() : QString();
    }

    [[nodiscard]] QRCodePicture* picture() const { return window()->findChild<QRCodePicture*>(); }

    // The polls the server has seen; they go out on the network, so this
    // waits for `expected` of them first.
    [[nodiscard]] int pollsSeen(int expected)
    {
        (void)ts::waitFor([&] { return server.requestsTo(kQRStatusPath).size() >= expected; },
                          std::chrono::milliseconds(500));
        // May exceed `expected`, which only ends the wait early. To prove that no poll goes out,
        // callers pass 1 and compare with 0, which costs the full 500 ms.
        return int(server.requestsTo(kQRStatusPath).size());
    }

    static void storeCoupon()
    {
        (void)LocalRepo().setDiscountModel(DiscountDataModel::fromJson(samples::couponJson()));
    }

    [[nodiscard]] static bool couponStored()
    {
        // Checks that the key has a value, without reading the coupon itself.
        return LocalRepo::readOptText(local_repo_keys::kDiscountModel).has_value();
    }
};

} // namespace fixture
