#pragma once

#include "toolkit/widgets/screen.h"

class QWidget;

// The dashboard's tile grid, following the home tile controller: a spinner
// until the first list, nothing for an empty one, else the grid in the
// flavor's design.
class DashboardTilesBuilder final : public tk::Screen {
    Q_OBJECT

public:
    explicit DashboardTilesBuilder(QWidget* parent = nullptr);

protected:
    [[nodiscard]] QWidget* build() override;
};
