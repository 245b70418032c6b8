#pragma once

#include <QString>

#include <variant>

// Asks the doubt service for the questions that match a picture of one.
struct LoadApi {
    // The uploaded picture's public URL.
    QString imageUrl;
    bool operator==(const LoadApi&) const = default;
};

using AskDoubtEvent = std::variant<LoadApi>;
