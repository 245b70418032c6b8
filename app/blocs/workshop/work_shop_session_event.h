#pragma once

#include <QString>

#include <variant>

// Asks for the sessions of one recurring workshop.
struct FetchWorkShopSessionEvent {
    QString workshopId;
    bool operator==(const FetchWorkShopSessionEvent&) const = default;
};

using WorkShopSessionEvent = std::variant<FetchWorkShopSessionEvent>;
