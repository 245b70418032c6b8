#pragma once

#include "app/screens/onboarding/onboarding_parts.h"
#include "toolkit/widgets/screen.h"

#include <QList>

#include <memory>

class CrossFade;
namespace tk {
class Timer;
}

// The Hobvarin onboarding carousel: three slides, each a picture filling the
// screen under a panel with its title and subtitle, that change every 3
// seconds with a cross-fade, and "Login" and "Register" buttons that lead to
// the opening screen, "Register" with its sign-up header and OTP note.
class HobvarinLoginOnboarding final : public tk::Screen {
    Q_OBJECT

public:
    static constexpr int kStepMs = 3000;

    explicit HobvarinLoginOnboarding(QWidget* parent = nullptr);
    ~HobvarinLoginOnboarding() override;
    Q_DISABLE_COPY_MOVE(HobvarinLoginOnboarding)

    [[nodiscard]] int currentIndex() const { return m_currentIndex; }

protected:
    [[nodiscard]] QWidget* build() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // One slide: its title and subtitle, in pieces, and its picture.
    struct OnboardingData {
        QList<onboarding::Piece> title;
        QList<onboarding::Piece> subtitle;
        QString image;
    };

    void startAutoChange();
    void showSlide();

    int m_currentIndex = 0;
    QList<OnboardingData> m_onboardingData;
    std::unique_ptr<tk::Timer> m_step;
    CrossFade* m_picture = nullptr;
    CrossFade* m_title = nullptr;
    CrossFade* m_subtitle = nullptr;
    QWidget* m_panel = nullptr;
};
