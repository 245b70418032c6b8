#pragma once

#include <QSize>
#include <QtGlobal>

#include <memory>

class QWidget;

namespace tk {
class Navigator;
class ProviderScope;
} // namespace tk

namespace ts {

// What an app's root makes: a window holding a provider scope around the
// root navigator, shown on the offscreen platform. Transitions are off while
// it lives unless a test turns them on.
class AppWindow final {
public:
    explicit AppWindow(QSize size = {400, 800});
    ~AppWindow();
    Q_DISABLE_COPY_MOVE(AppWindow)

    [[nodiscard]] QWidget& window() const { return *m_window; }
    [[nodiscard]] tk::ProviderScope& scope() const { return *m_scope; }
    [[nodiscard]] tk::Navigator& navigator() const { return *m_navigator; }

private:
    std::unique_ptr<QWidget> m_window;
    tk::ProviderScope* m_scope;
    tk::Navigator* m_navigator;
};

} // namespace ts
