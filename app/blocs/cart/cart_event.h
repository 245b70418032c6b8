#pragma once

#include <QString>

#include <variant>

// The cart's events. No screen sends them: the flavor offers no cart.
struct LoadCart {
    bool operator==(const LoadCart&) const = default;
};

struct AddToCart {
    QString itemId;
    bool operator==(const AddToCart&) const = default;
};

struct RemoveFromCart {
    QString itemId;
    bool operator==(const RemoveFromCart&) const = default;
};

using CartEvent = std::variant<LoadCart, AddToCart, RemoveFromCart>;
