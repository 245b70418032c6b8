#pragma once

#include <QPointer>
#include <QtGlobal>

class QWidget;

namespace tk {

class Navigator;

// Names one navigator, so that code outside any screen (the session-expiry
// hook, the deep-link service) reaches the current screen.
class NavigatorKey final {
public:
    NavigatorKey() = default;
    Q_DISABLE_COPY_MOVE(NavigatorKey)

    // The navigator the key names; null without one, and from the start of
    // its navigator's destruction on.
    [[nodiscard]] Navigator* currentState() const;
    // The current route's content (the screen on top), the navigator itself
    // while its stack is empty, or null without a navigator.
    [[nodiscard]] QWidget* currentContext() const;

private:
    friend class Navigator;

    QPointer<QWidget> m_navigator;
};

// The key of the app's one navigator; a navigator made without another key
// takes it.
[[nodiscard]] NavigatorKey& rootNavigatorKey();

} // namespace tk
