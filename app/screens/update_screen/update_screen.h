#pragma once

#include "toolkit/widgets/screen.h"

// Tells the student that this version may no longer be used and offers the
// way to the store. Whoever opens it removes every page below, so it stays
// until the app is closed: it has no app bar and no way back, and coming
// back from the store leaves it as it was.
class UpdateScreen final : public tk::Screen {
    Q_OBJECT

public:
    explicit UpdateScreen(QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(UpdateScreen)

protected:
    [[nodiscard]] QWidget* build() override;
};
