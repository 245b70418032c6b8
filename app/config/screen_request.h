#pragma once

#include "app/config/screen_id.h"

#include <QVariantList>

// A screen a table opens: which screen, and the values to make it with, in the
// order in which the screen declares its fields. An argument left out at the
// end, or given as an invalid QVariant, takes the screen's own default.
struct ScreenRequest final {
    ScreenId id;
    QVariantList arguments;

    friend bool operator==(const ScreenRequest&, const ScreenRequest&) = default;
};
