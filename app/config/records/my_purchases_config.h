#pragma once

// The my-purchases screen. Minimal form: this flavor sets the record with none of its values, so none is declared
// yet.
struct MyPurchasesConfig final {
    friend bool operator==(const MyPurchasesConfig&, const MyPurchasesConfig&) = default;
};
