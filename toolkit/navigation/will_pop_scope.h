#pragma once

#include <QObject>

#include <qcoro/qcorotask.h>

#include <functional>

class QWidget;

namespace tk {

// A back hook of the route `owner` is shown in: before a back action (Escape,
// Alt+Left, the mouse's back button, a tap on a barrier, maybePop) pops that
// route, it asks the hook, which may refuse with false. The hook may pop the
// route itself, after its own work, and refuse. It goes with `owner`.
class WillPopScope final : public QObject {
    Q_OBJECT

public:
    using Callback = std::function<QCoro::Task<bool>()>;

    WillPopScope(QWidget* owner, Callback willPop);
    Q_DISABLE_COPY_MOVE(WillPopScope)

    [[nodiscard]] QCoro::Task<bool> willPop() const { return m_willPop(); }

private:
    Callback m_willPop;
};

} // namespace tk
