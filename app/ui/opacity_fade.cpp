/*
 * Fades a widget through a QGraphicsOpacityEffect installed on it, moved by a toolkit animation;
 * once the widget and its effect are gone, fading does nothing and the opacity reads 0.
 */
#include "app/ui/opacity_fade.h"

#include "toolkit/time/animation.h"

#include <QGraphicsOpacityEffect>
#include <QWidget>

OpacityFade::OpacityFade(QWidget* widget, bool shown)
    : m_widget(widget), m_effect(new QGraphicsOpacityEffect(widget)), m_shown(shown)
{
    m_effect->setOpacity(shown ? 1.0 : 0.0);
    widget->setGraphicsEffect(m_effect);
    widget->setAttribute(Qt::WA_TransparentForMouseEvents, !shown);
}

OpacityFade::~OpacityFade() = default;

void OpacityFade::fadeTo(bool shown, std::chrono::milliseconds duration)
{
    if (!m_widget || !m_effect)
        return;
    m_shown = shown;
    m_widget->setAttribute(Qt::WA_TransparentForMouseEvents, !shown);
    // A fade starts at the opacity reached so far: a fade-out turned back at 0.4 runs from 0.4 to
    // 1 without a jump.
    const double from = m_effect->opacity();
    const double to = shown ? 1.0 : 0.0;
    m_animation = std::make_unique<tk::Animation>(
        duration,
        [this, from, to](double progress) {
            if (m_effect)
                m_effect->setOpacity(from + (to - from) * progress);
        },
        [] {});
    m_animation->start();
}

double OpacityFade::opacity() const
{
    return m_effect ? m_effect->opacity() : 0.0;
}
