#pragma once

#include "toolkit/widgets/screen.h"

#include <memory>

namespace tk {
class Timer;
}

// The membership flavor's page after a payment: its congratulations, which
// give way to the home screen after a moment (the page is not kept below it).
class WendlecrowPostPaymentCongratulationsScreen final : public tk::Screen {
    Q_OBJECT

public:
    explicit WendlecrowPostPaymentCongratulationsScreen(QWidget* parent = nullptr);
    ~WendlecrowPostPaymentCongratulationsScreen() override;
    Q_DISABLE_COPY_MOVE(WendlecrowPostPaymentCongratulationsScreen)

protected:
    [[nodiscard]] QWidget* build() override;

private:
    std::unique_ptr<tk::Timer> m_toHome;
};
