#pragma once

#include "app/blocs/payment/payment_state.h"
#include "app/helpers/payment_sheet_figures.h"
#include "app/models/payments/common_payment_model.h"
#include "app/models/payments/store_notes.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class PaymentBloc;
class QLineEdit;
class QScrollArea;
namespace tk {
class ChildSlot;
}

// Where the sheet's two payment buttons lead. standard() opens the checkout
// screen and the QR payment screen; tests put recorders in their place.
struct PaymentSheetOpeners {
    std::function<void(const QWidget*, CommonPaymentModel, StoreNotes, bool isFree)> checkout;
    std::function<void(const QWidget*, CommonPaymentModel, StoreNotes)> qrPayment;

    [[nodiscard]] static const PaymentSheetOpeners& standard();
};

// The payment sheet of one purchase: the item's title and price breakdown,
// a coupon or the referral credits against the price, and "Pay Online" or
// "Scan Qr". Coupons and credits go through a payment controller of its
// own, made and closed with the sheet; the figures follow its states. The
// configuration's switches are read after the first drawing. The model and
// the shipping details are kept unchanged; the payment screens get a copy
// carrying the credits used.
//
// Opening a sheet drops the checkout coupon an earlier sheet may have left
// stored, so only a coupon accepted here (or chosen for the item on its
// page) reaches the checkout.
class IndividualPaymentDialog final : public QWidget {
    Q_OBJECT

public:
    IndividualPaymentDialog(CommonPaymentModel paymentModel, StoreNotes storeNotes,
                            PaymentSheetOpeners openers = PaymentSheetOpeners::standard(), QWidget* parent = nullptr);
    ~IndividualPaymentDialog() override;
    Q_DISABLE_COPY_MOVE(IndividualPaymentDialog)

    [[nodiscard]] const CommonPaymentModel& paymentModel() const { return m_model; }
    [[nodiscard]] QSize sizeHint() const override;
    // The sheet is as high as its wrapped lines need at its width.
    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void scrollIfTooTall();
    void readConfiguration();
    void react(const PaymentState& state);
    void redraw();
    [[nodiscard]] QWidget* body();
    [[nodiscard]] QWidget* unreadableAmountBody() const;
    void addControls(QWidget* body);
    [[nodiscard]] QWidget* couponEntry();
    [[nodiscard]] QWidget* paymentRow();
    void applyTypedCoupon();
    void removeCoupon();
    void setCreditsUsed(bool use);
    void payOnline();
    void scanQr();
    // Shows why when the figures are not payable; the sheet then stays.
    bool refusesUnpayableFigures();
    // The copy the payment screens get: the credits used while they are.
    [[nodiscard]] CommonPaymentModel handOverCopy() const;
    // Closes the sheet; the navigator it was on, to open the next page on.
    [[nodiscard]] QWidget* close();

    CommonPaymentModel m_model;
    StoreNotes m_storeNotes;
    PaymentSheetOpeners m_openers;
    std::optional<PaymentSheetFigures> m_figures;
    PaymentSheetSwitches m_switches;
    PaymentState m_state = PaymentInitial{};
    QString m_couponMsg;
    std::unique_ptr<PaymentBloc> m_bloc;
    std::unique_ptr<QObject> m_listener;
    // Made once the window is too short for the sheet.
    QScrollArea* m_scroll = nullptr;
    tk::ChildSlot* m_slot;
    QPointer<QLineEdit> m_couponField;
};
