/*
 * The meeting controller's states, compared by value: two ZoomError states are equal when their
 * messages match.
 */
#pragma once

#include <QString>

#include <variant>

struct ZoomInitial {
    bool operator==(const ZoomInitial&) const = default;
};

struct ZoomLoading {
    bool operator==(const ZoomLoading&) const = default;
};

struct ZoomError {
    QString message;

    bool operator==(const ZoomError&) const = default;
};

using ZoomState = std::variant<ZoomInitial, ZoomLoading, ZoomError>;
