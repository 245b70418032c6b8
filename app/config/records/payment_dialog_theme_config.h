#pragma once

// Colours of the payment sheet. Minimal form: this flavor sets the record with none of its values, so none is
// declared yet.
struct PaymentDialogThemeConfig final {
    friend bool operator==(const PaymentDialogThemeConfig&, const PaymentDialogThemeConfig&) = default;
};
