#pragma once

#include "toolkit/color/color.h"

#include <QPointF>

// One shadow cast by a box; lengths in logical pixels.
struct BoxShadow final {
    tk::Color color;
    QPointF offset;
    double blurRadius = 0;
    double spreadRadius = 0;

    friend bool operator==(const BoxShadow&, const BoxShadow&) = default;
};
