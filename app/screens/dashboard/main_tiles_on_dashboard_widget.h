#pragma once

#include <QWidget>

class DashboardBloc;

// The main-tile strip above the tiles. This flavor has none: it follows the
// controller's PrimaryTileDataUpdated and shows nothing.
class MainTilesOnDashboardWidget final : public QWidget {
    Q_OBJECT

public:
    explicit MainTilesOnDashboardWidget(DashboardBloc& bloc, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(MainTilesOnDashboardWidget)
};
