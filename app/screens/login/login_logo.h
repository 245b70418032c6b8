#pragma once

class QLabel;

// The app logo at the top of the sign-in pages, 180 wide and centred; an
// empty label when the picture is missing.
[[nodiscard]] QLabel* loginLogo();
