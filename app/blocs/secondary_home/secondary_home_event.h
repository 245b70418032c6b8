#pragma once

#include "app/models/configuration/configuration_model.h"

#include <optional>
#include <variant>

// Builds the home tile list anew for the remote configuration the dashboard
// has just loaded; none when no configuration is cached.
struct LoadDashBoardTiles {
    std::optional<ConfigurationModel> configuration;
    bool operator==(const LoadDashBoardTiles&) const = default;
};

using SecondaryHomeEvent = std::variant<LoadDashBoardTiles>;
