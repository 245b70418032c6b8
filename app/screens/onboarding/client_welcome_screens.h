#pragma once

#include "toolkit/color/color.h"
#include "toolkit/widgets/screen.h"

#include <optional>

class QSpacerItem;
class ScreenFactories;

// The client builds' welcome designs without moving parts. Every button on
// them pushes the plain standard opening screen, where the login starts.

// A picture across the top 60% of the screen, a panel with the title and
// subtitle overlapping it, and "Get Started" at most 500 wide.
class CorvandelLoginOnboarding final : public tk::Screen {
    Q_OBJECT

public:
    static constexpr int kMaxButtonWidth = 500;

    explicit CorvandelLoginOnboarding(QWidget* parent = nullptr);

protected:
    [[nodiscard]] QWidget* build() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void placePicture();

    // Sized to the screen's height whenever it changes.
    QWidget* m_picture = nullptr;
    QSpacerItem* m_aboveThePanel = nullptr;
};

// The login-options background, the app logo and, on a curved panel at the
// bottom, "Login" and "Sign Up" in `color`.
class QuillomarStyleOpening final : public tk::Screen {
    Q_OBJECT

public:
    explicit QuillomarStyleOpening(tk::Color color, QWidget* parent = nullptr);

protected:
    [[nodiscard]] QWidget* build() override;

private:
    tk::Color m_color;
};

// The login-options background with "Login" and "Sign Up" near the bottom,
// "Sign Up" in the design's colours: its text colour, a border in that colour
// unless one is given, and no fill unless one is given.
class MirrowbyStyleOpening final : public tk::Screen {
    Q_OBJECT

public:
    static constexpr int kButtonWidth = 300;

    MirrowbyStyleOpening(tk::Color signUpTextColor, std::optional<tk::Color> signUpBorderColor,
                         std::optional<tk::Color> signUpFillColor, QWidget* parent = nullptr);

protected:
    [[nodiscard]] QWidget* build() override;

private:
    tk::Color m_signUpTextColor;
    std::optional<tk::Color> m_signUpBorderColor;
    std::optional<tk::Color> m_signUpFillColor;
};

// The welcome picture over the login-options background and a panel with
// the tagline and "Get Started".
class CaddowmereOnboardingScreen final : public tk::Screen {
    Q_OBJECT

public:
    explicit CaddowmereOnboardingScreen(QWidget* parent = nullptr);

protected:
    [[nodiscard]] QWidget* build() override;
};

// The client's welcome picture, "Welcome to" and its name between dividers,
// and "Get Started" on a red gradient.
class OrlenbyWelcomeScreen final : public tk::Screen {
    Q_OBJECT

public:
    explicit OrlenbyWelcomeScreen(QWidget* parent = nullptr);

protected:
    [[nodiscard]] QWidget* build() override;
};

// The client's welcome picture, "Welcome to" and "Wendlecrow 👋", and "Get
// Started" on a gold gradient.
class WendlecrowWelcomeScreen final : public tk::Screen {
    Q_OBJECT

public:
    explicit WendlecrowWelcomeScreen(QWidget* parent = nullptr);

protected:
    [[nodiscard]] QWidget* build() override;
};

// Registers these designs, the carousel and the age disclaimer.
void addClientWelcomeScreens(ScreenFactories& factories);
