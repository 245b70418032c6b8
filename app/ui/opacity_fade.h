#pragma once

#include <QPointer>

#include <chrono>
#include <memory>

class QGraphicsOpacityEffect;
class QWidget;

namespace tk {
class Animation;
}

// Fades one widget in or out on the toolkit clock. While faded out the widget
// stays in place but takes no pointer input, so what lies beneath gets it.
class OpacityFade final {
public:
    // Starts shown or hidden, without a fade.
    OpacityFade(QWidget* widget, bool shown);
    ~OpacityFade();
    OpacityFade(const OpacityFade&) = delete;
    OpacityFade& operator=(const OpacityFade&) = delete;

    // Fades to fully shown or fully hidden over `duration`.
    void fadeTo(bool shown, std::chrono::milliseconds duration);
    [[nodiscard]] bool isShown() const { return m_shown; }
    // The opacity now, 0 to 1.
    [[nodiscard]] double opacity() const;

private:
    QPointer<QWidget> m_widget;
    QPointer<QGraphicsOpacityEffect> m_effect;
    std::unique_ptr<tk::Animation> m_animation;
    bool m_shown;
};
