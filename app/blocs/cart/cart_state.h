/*
 * Declares the cart's states as small value types and joins them in the variant CartState, which
 * holds one of them at a time. States without fields are equal whenever their types match, while
 * the two error states also compare their message.
 */
#pragma once

#include <QString>

#include <variant>

struct CartInitial {
    bool operator==(const CartInitial&) const = default;
};

struct CartLoading {
    bool operator==(const CartLoading&) const = default;
};

struct CartLoaded {
    bool operator==(const CartLoaded&) const = default;
};

struct UpdatingCart {
    bool operator==(const UpdatingCart&) const = default;
};

struct EmptyCart {
    bool operator==(const EmptyCart&) const = default;
};

struct CartLoadingError {
    QString message;
    bool operator==(const CartLoadingError&) const = default;
};

struct CartOperationError {
    QString message;
    bool operator==(const CartOperationError&) const = default;
};

using CartState =
    std::variant<CartInitial, CartLoading, CartLoaded, UpdatingCart, EmptyCart, CartLoadingError, CartOperationError>;
