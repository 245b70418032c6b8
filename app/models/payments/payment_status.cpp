#include "app/models/payments/payment_status.h"

#include <array>

namespace {

constexpr std::array kStatuses{PaymentStatus::pending,   PaymentStatus::processing, PaymentStatus::processed,
                               PaymentStatus::cancelled, PaymentStatus::error,      PaymentStatus::failed};

} // namespace

PaymentStatus paymentStatusFromString(const std::optional<QString>& text)
{
    if (!text) {
        return PaymentStatus::pending;
    }
    const QString name = text->toUpper();
    for (const PaymentStatus status : kStatuses) {
        if (paymentStatusName(status) == name) {
            return status;
        }
    }
    return PaymentStatus::pending;
}

QString paymentStatusName(PaymentStatus status)
{
    switch (status) {
    case PaymentStatus::pending:
        return QStringLiteral("PENDING");
    case PaymentStatus::processing:
        return QStringLiteral("PROCESSING");
    case PaymentStatus::processed:
        return QStringLiteral("PROCESSED");
    case PaymentStatus::cancelled:
        return QStringLiteral("CANCELLED");
    case PaymentStatus::error:
        return QStringLiteral("ERROR");
    case PaymentStatus::failed:
        return QStringLiteral("FAILED");
    }
    return QStringLiteral("PENDING");
}
