#pragma once

#include "app/ui/pop_on_tap.h"

// A grey "Back" link with a backspace arrow before it; a tap goes back one
// page.
class GoBack final : public PopOnTap {
    Q_OBJECT

public:
    explicit GoBack(QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(GoBack)
};
