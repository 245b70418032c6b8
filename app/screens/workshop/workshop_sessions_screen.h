#pragma once

#include "toolkit/widgets/screen.h"

// The "Sessions" tab of a recurring workshop, drawn from the app-wide
// WorkShopSessionBloc (the details page asks it); "Join Session" opens the
// session's meeting link. `bottomPadding` leaves room for the floating
// price panel.
class WorkshopSessionsScreen final : public tk::Screen {
    Q_OBJECT

public:
    explicit WorkshopSessionsScreen(int bottomPadding, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(WorkshopSessionsScreen)

protected:
    [[nodiscard]] QWidget* build() override;

private:
    int m_bottomPadding;
};
