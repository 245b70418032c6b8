#pragma once

#include "toolkit/widgets/screen.h"

// The signed-in root screen: the guest and tester checks run again, then the
// home screen shows. Splash, a finished purchase and the drawer's "Home"
// open it as the only route.
class Home final : public tk::Screen {
    Q_OBJECT

public:
    explicit Home(QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(Home)

protected:
    [[nodiscard]] QWidget* build() override;
};
