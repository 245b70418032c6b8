#pragma once

#include "toolkit/navigation/route.h"
#include "toolkit/time/animation.h"

#include <QEasingCurve>

#include <chrono>
#include <memory>

namespace tk {

// A full-screen page. It arrives sliding up from one page height below its
// place and leaves sliding back down, 300 ms each way on the standard ease
// curve; the page below stays still and stays alive while covered.
class PageRoute final : public Route {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds kTransitionDuration{300};

    explicit PageRoute(QWidget* page);
    ~PageRoute() override;
    Q_DISABLE_COPY_MOVE(PageRoute)

    [[nodiscard]] bool isOpaque() const override { return true; }
    // How far below its place the page is, as a fraction of its height.
    [[nodiscard]] double slideOffset() const;

protected:
    [[nodiscard]] QRect contentGeometry() const override { return rect(); }
    void place(const QRect& area) override;
    void transition(bool arriving, std::function<void()> done) override;
    void prepareArrival() override;

private:
    QEasingCurve m_curve;
    // Where the transition stands, 0 (below) to 1 (in place). A transition
    // begun halfway through another goes on from there.
    double m_value = 1.0;
    std::unique_ptr<Animation> m_animation;
    std::function<void()> m_done;
};

[[nodiscard]] std::unique_ptr<PageRoute> pageRoute(QWidget* page);

} // namespace tk
