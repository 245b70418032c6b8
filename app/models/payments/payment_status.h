#pragma once

#include <QString>

#include <optional>

// The state of a gateway order on the server.
enum class PaymentStatus { pending, processing, processed, cancelled, error, failed };

// The value whose upper-case name equals the upper-cased `text`; pending
// for none and for any other text.
[[nodiscard]] PaymentStatus paymentStatusFromString(const std::optional<QString>& text);

// The value's name in upper case, "PENDING" to "FAILED".
[[nodiscard]] QString paymentStatusName(PaymentStatus status);
