#pragma once

#include "toolkit/bloc/subscription.h"
#include "toolkit/widgets/screen.h"

// The courses of the linked institutes. Whenever the page is on top again
// (a linked course's pages closed) and whenever it is left, the API goes
// back to the app's own root. Each build of the page asks for the list.
class LinkedCoursesScreen final : public tk::Screen {
    Q_OBJECT

public:
    explicit LinkedCoursesScreen(QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(LinkedCoursesScreen)

protected:
    [[nodiscard]] QWidget* build() override;

private:
    [[nodiscard]] QWidget* appBar();

    tk::Subscription m_uncovered;
};
