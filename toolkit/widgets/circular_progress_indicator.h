#pragma once

#include "toolkit/widgets/progress_arc.h"

#include <QColor>
#include <QWidget>

namespace tk {

// The toolkit's busy indicator, as loader dialogs show it: an arc in the
// theme's primary colour turning round while it is shown. It turns on the
// toolkit clock and stands still while animations are off.
class CircularProgressIndicator final : public QWidget {
    Q_OBJECT

public:
    explicit CircularProgressIndicator(QWidget* parent = nullptr);
    // In `color` instead of the theme's primary colour.
    explicit CircularProgressIndicator(const QColor& color, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(CircularProgressIndicator)

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    ProgressArc m_arc;
};

} // namespace tk
