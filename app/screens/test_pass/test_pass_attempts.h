#pragma once

#include "toolkit/widgets/screen.h"

// The tests submitted in the test-pass area, most recent last, each as its
// test card with no purchase gate. The screen is part of that area: made,
// it moves the current API root to the test-pass root, so the cards' own
// actions (attempt again, the result) go there; left, it brings the app's
// own root back, once when its page is popped and again when it goes.
class TestPassAttempts final : public tk::Screen {
    Q_OBJECT

public:
    explicit TestPassAttempts(QWidget* parent = nullptr);
    ~TestPassAttempts() override;
    Q_DISABLE_COPY_MOVE(TestPassAttempts)

protected:
    [[nodiscard]] QWidget* build() override;
};
