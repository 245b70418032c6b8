#pragma once

#include <QString>

// Paths that more than one endpoint method or caller shares.
namespace ApiEndPoints {

inline const QString myCourseApi = QStringLiteral("get/mycoursev2");

[[nodiscard]] inline QString cancelOrderWithFailedPaymentApi(const QString& orderId)
{
    return QStringLiteral("payments/orders/") + orderId + QStringLiteral("/cancel");
}

[[nodiscard]] inline QString getPaymentStatusApi(const QString& orderId)
{
    return QStringLiteral("payments/orders/") + orderId + QStringLiteral("/status");
}

} // namespace ApiEndPoints
