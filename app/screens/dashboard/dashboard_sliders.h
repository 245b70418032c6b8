#pragma once

#include <QWidget>

class DashboardBloc;

// The dashboard's banner slider: a carousel of one SliderCard per banner of
// the dashboard controller's SliderLoaded, in the order received, sliding on
// every 4 seconds. It redraws only when banners arrive; no banners, a
// failed load or an empty list leave it as it was, which is empty until the
// first banners came.
class DashboardSliders final : public QWidget {
    Q_OBJECT

public:
    explicit DashboardSliders(DashboardBloc& bloc, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(DashboardSliders)
};
