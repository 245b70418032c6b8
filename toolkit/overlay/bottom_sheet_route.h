#pragma once

#include "toolkit/overlay/popup_route.h"

#include "toolkit/navigation/navigator.h"

#include <QColor>

#include <memory>
#include <optional>

namespace tk {

struct BottomSheetOptions {
    // The sheet may take the whole height; otherwise at most 9/16 of it.
    bool isScrollControlled = false;
    // Whether a tap on the dimmed area closes it (a back action).
    bool isDismissible = true;
    // Whether dragging it down past half its height closes it.
    bool enableDrag = true;
    QColor backgroundColor{0xF7, 0xF2, 0xFA};
    int topCornerRadius = 28;
};

// A modal bottom sheet: the content on a surface along the bottom edge, as
// high as it asks, at most 640 wide. Dismissing it by a tap or a drag closes
// it without a result.
class BottomSheetRoute final : public PopupRoute {
    Q_OBJECT

public:
    static constexpr int kMaxWidth = 640;

    BottomSheetRoute(QWidget* content, BottomSheetOptions options);
    Q_DISABLE_COPY_MOVE(BottomSheetRoute)

protected:
    [[nodiscard]] QRect contentGeometry() const override;
    void paintSurface(QPainter& painter) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // Where the sheet rests, before any drag.
    [[nodiscard]] QRect restingGeometry() const;
    void setDragOffset(int offset);

    BottomSheetOptions m_options;
    // Where a drag started, in route coordinates, while the sheet is dragged.
    std::optional<int> m_dragStart;
    int m_dragOffset = 0;
};

template<typename T = void>
RouteFuture<T> showModalBottomSheet(const QWidget* context, QWidget* content, BottomSheetOptions options = {})
{
    return Navigator::of(context).push<T>(std::make_unique<BottomSheetRoute>(content, options));
}

} // namespace tk
