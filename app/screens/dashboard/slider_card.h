#pragma once

#include "app/models/home/slider_data.h"

#include <QWidget>

// One banner of the dashboard slider: its picture, filling the card with
// rounded corners, a placeholder until it has loaded. A click opens the
// banner's target, if it has one.
class SliderCard final : public QWidget {
    Q_OBJECT

public:
    explicit SliderCard(SliderData banner, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(SliderCard)

    // Pushes the screen of the banner's TypeFlag; nothing for a banner
    // without one.
    void handleBannerNavigation();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    SliderData m_banner;
};
