#pragma once

#include "toolkit/navigation/page_route.h"

class QWidget;

// How moveTo changes the stack; with neither flag the screen is pushed on top.
struct MoveToOptions {
    // The new screen becomes the only route: every route below it goes.
    // Checked first, so it wins over pushReplacement.
    bool clearRoute = false;
    // The new screen takes the place of the current top route.
    bool pushReplacement = false;
};

// Every change of screen goes through here: `screen` (taken over; none is
// allowed and pushes nothing) is shown in the page route that slides up from
// the bottom edge, on the navigator nearest to `context`. Nothing is handed
// back: a screen that reports a value to its opener does so through its
// controller or a callback. Throws std::logic_error when `context` has no
// navigator.
//
//     moveTo(this, new Home, {.clearRoute = true});
void moveTo(const QWidget* context, QWidget* screen, MoveToOptions options = {});

// The one route kind moveTo shows its screens in.
using tk::pageRoute;
