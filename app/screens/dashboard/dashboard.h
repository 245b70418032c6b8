#pragma once

#include "toolkit/widgets/screen.h"

#include <memory>

class DashboardBloc;

// The home screen's first tab: the greeting, the banner slider (a fixed
// banner in review mode), the main-tile strip, the tile grid, the popular
// courses, the testimonials and the social links. Its page build sends the
// dashboard controller's set-up events, once per dashboard; the page stores
// the categories and quiz exams the controller loads for later screens.
class Dashboard final : public tk::Screen {
    Q_OBJECT

public:
    explicit Dashboard(QWidget* parent = nullptr);
    ~Dashboard() override;
    Q_DISABLE_COPY_MOVE(Dashboard)

protected:
    [[nodiscard]] QWidget* build() override;

private:
    void sendSetUpEvents();
    void listen();
    [[nodiscard]] QWidget* content();

    DashboardBloc* m_bloc = nullptr;
    std::unique_ptr<QObject> m_listener;
};
