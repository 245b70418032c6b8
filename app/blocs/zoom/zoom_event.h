#pragma once

#include <variant>

// Sent by no screen: meetings are joined through ZoomHelper and
// ZoomWebViewScreen.
struct LoadZoom {
    bool operator==(const LoadZoom&) const = default;
};

using ZoomEvent = std::variant<LoadZoom>;
