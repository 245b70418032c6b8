#pragma once

#include "app/blocs/qrcode_payment/qr_code_payment_state.h"
#include "app/models/payments/common_payment_model.h"
#include "toolkit/json/json.h"
#include "toolkit/widgets/screen.h"

#include <QImage>
#include <QPointer>

#include <memory>

class QRCodePaymentBloc;
class QRCodePicture;
class QRCodeTimeLabel;
namespace tk {
class Timer;
}

// Pays a purchase by a payment code scanned with another device: the shared
// QR payment controller makes the session and its code picture, the page
// shows the picture with five minutes to pay, and asks every five seconds
// whether the money has arrived. Opened by the payment sheet's "Scan Qr".
//
// The session starts once the picture has arrived and decoded (from the
// network or the image cache alike); a picture that cannot be had shows the
// same text as a session without one, and starts nothing. Paid, the app goes
// home; an error or the end of the time closes the page with its text.
// Closing the page in any way stops both timers, ends the controller's
// session and removes the checkout's coupon (DISCOUNT_MODEL).
class QRCodePaymentScreen final : public tk::Screen {
    Q_OBJECT

public:
    static constexpr int kSessionSeconds = 300;

    // `purchase` carries the credits used, when any; `address` may be empty.
    QRCodePaymentScreen(CommonPaymentModel purchase, tk::Json address, QWidget* parent = nullptr);
    ~QRCodePaymentScreen() override;
    Q_DISABLE_COPY_MOVE(QRCodePaymentScreen)

    [[nodiscard]] int remainingSeconds() const { return m_remainingSeconds; }
    [[nodiscard]] bool sessionStarted() const { return m_sessionStarted; }

protected:
    [[nodiscard]] QWidget* build() override;

private:
    [[nodiscard]] QWidget* stateArea(const QRCodePaymentState& state);
    [[nodiscard]] QWidget* sessionArea(const QRCodePaymentModel& session);
    void showPicture(const QImage& picture, const QString& sessionId);
    void startSession(const QString& sessionId);
    void countDown();
    void poll(const QString& sessionId);
    void react(const QRCodePaymentState& state);
    // Closes the page and says why on the page beneath.
    void closeWith(const QString& message);
    // Once, on whichever way the page closes first.
    void endSession();
    void watchForClosing();

    CommonPaymentModel m_purchase;
    tk::Json m_address;
    QRCodePaymentBloc* m_bloc = nullptr;
    int m_remainingSeconds = kSessionSeconds;
    bool m_sessionStarted = false;
    bool m_ended = false;
    QPointer<QRCodeTimeLabel> m_timeLabel;
    QPointer<QRCodePicture> m_picture;
    QPointer<QWidget> m_pictureSpinner;
    QPointer<QWidget> m_noCodeText;
    std::unique_ptr<tk::Timer> m_countdown;
    std::unique_ptr<tk::Timer> m_polling;
    std::unique_ptr<QObject> m_listener;
};
