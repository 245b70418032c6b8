#pragma once

#include "toolkit/widgets/screen.h"

// The root of the app's screen tree: the provider scope of the app-wide
// controllers around the app's one navigator, which opens on the splash page.
// It also sets the app-wide text scale and theme, and gives its window the
// flavor's title. Needs the FlavorConfig.
class Quorvel final : public tk::Screen {
    Q_OBJECT

public:
    explicit Quorvel(QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(Quorvel)

protected:
    [[nodiscard]] QWidget* build() override;
    bool event(QEvent* event) override;
};
