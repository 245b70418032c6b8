#pragma once

#include "toolkit/widgets/screen.h"

// The Wendlecrow build's age check before each video: a black page that
// closes with true for "Yes" and false for "No".
class WendlecrowVideoDisclaimerScreen final : public tk::Screen {
    Q_OBJECT

public:
    explicit WendlecrowVideoDisclaimerScreen(QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(WendlecrowVideoDisclaimerScreen)

protected:
    [[nodiscard]] QWidget* build() override;
};
