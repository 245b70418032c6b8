#pragma once

#include <QString>

// One item of the home screen's bottom bar: its label and the asset paths of
// the pictures shown while it is not selected and while it is.
struct BottomNavItem final {
    QString label;
    QString icon;
    QString activeIcon;

    friend bool operator==(const BottomNavItem&, const BottomNavItem&) = default;
};
