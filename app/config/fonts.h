#pragma once

#include <QString>

// The font families a flavor can choose for the whole app.
enum class Fonts { poppins };

// The family the application font is set to, e.g. "Poppins".
[[nodiscard]] QString familyName(Fonts font);
