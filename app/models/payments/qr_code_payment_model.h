#pragma once

#include "toolkit/json/json_fwd.h"

#include <QString>

#include <optional>

// A QR payment session.
struct QRCodePaymentModel final {
    // Address of the payment code's image.
    QString qrCode;
    // The session id, polled as "qrCodeId".
    QString id;
    // What the code asks for, when the server says ("amount", a number);
    // anything else counts as not said.
    std::optional<double> amount;

    // Throws tk::FormatError, naming the key, for a "qr_code" or "id" that
    // is missing or not a text.
    [[nodiscard]] static QRCodePaymentModel fromJson(const tk::Json& json);

    friend bool operator==(const QRCodePaymentModel&, const QRCodePaymentModel&) = default;
};
