#include "app/screens/players/on_player_seek_controls.h"

#include "app/blocs/on_player_controls/on_player_controls_bloc.h"
#include "app/ui/material_icon_font.h"
#include "app/ui/opacity_fade.h"
#include "platform/player/video_controller.h"
#include "platform/player/video_icon_button.h"
#include "toolkit/provider/provider_scope.h"
#include "toolkit/time/debouncer.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

#include <algorithm>

namespace {

using namespace std::chrono_literals;

constexpr double kJumpSeconds = 10;
constexpr auto kIndicatorHold = 1s;
constexpr auto kFadeIn = 20ms;
constexpr auto kFadeOut = 150ms;
constexpr int kZoneInset = 40;

// Material icon code points: sharp fast rewind and fast forward.
constexpr char32_t kRewindIcon = 0xe020;
constexpr char32_t kForwardIcon = 0xe01f;

// A symbol of size 110 in dark grey at half opacity, its text centred over it.
QWidget* seekIndicator(char32_t glyph, QLabel*& text, QWidget* parent)
{
    auto* indicator = new QWidget(parent);
    auto* layout = new QGridLayout(indicator);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* symbol = new QLabel(player::videoIconText(glyph), indicator);
    const QFont icons = materialIconFont(110);
    symbol->setFont(icons);
    symbol->setStyleSheet(QStringLiteral("color: rgba(97, 97, 97, 128);"));
    text = new QLabel(indicator);
    text->setStyleSheet(QStringLiteral("color: white; font-weight: 600;"));
    layout->addWidget(symbol, 0, 0, Qt::AlignCenter);
    layout->addWidget(text, 0, 0, Qt::AlignCenter);
    return indicator;
}

} // namespace

OnPlayerSeekControls::OnPlayerSeekControls(player::VideoController& controller, QWidget* parent)
    : QWidget(parent),
      m_controller(controller),
      m_backward(seekIndicator(kRewindIcon, m_backwardText, this)),
      m_forward(seekIndicator(kForwardIcon, m_forwardText, this)),
      m_backwardFade(std::make_unique<OpacityFade>(m_backward, false)),
      m_forwardFade(std::make_unique<OpacityFade>(m_forward, false)),
      m_backwardDebouncer(std::make_unique<tk::Debouncer>(kIndicatorHold)),
      m_forwardDebouncer(std::make_unique<tk::Debouncer>(kIndicatorHold))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* zones = new QHBoxLayout(this);
    zones->setContentsMargins(kZoneInset, kZoneInset, kZoneInset, kZoneInset);
    zones->addWidget(m_backward, 1);
    zones->addWidget(m_forward, 1);
}

OnPlayerSeekControls::~OnPlayerSeekControls() = default;

bool OnPlayerSeekControls::isForwardShown() const
{
    return m_forwardFade->isShown();
}

bool OnPlayerSeekControls::isBackwardShown() const
{
    return m_backwardFade->isShown();
}

bool OnPlayerSeekControls::event(QEvent* event)
{
    // The app-wide controller is found from the overlay's place in the tree,
    // once it has one.
    if (event->type() == QEvent::Show && !m_subscription) {
        m_subscription = std::make_unique<tk::Subscription>(
            tk::read<OnPlayerControlsBloc>(this).subscribe([this](const OnPlayerControlsState& state) {
                if (std::holds_alternative<SeekForwardState>(state))
                    seekForward();
                else if (std::holds_alternative<SeekBackwardState>(state))
                    seekBackward();
            }));
    }
    return QWidget::event(event);
}

void OnPlayerSeekControls::seekForward()
{
    const player::VideoPlayerValue& value = m_controller.value();
    const double target = value.position + kJumpSeconds;
    // A length not known yet (0) is no end to stop at.
    m_controller.seekTo(value.duration > 0 ? std::min(target, value.duration) : target);
    showJump(m_forwardTotal, QStringLiteral("+%1 secs"), *m_forwardText, *m_forwardFade, *m_forwardDebouncer);
}

void OnPlayerSeekControls::seekBackward()
{
    m_controller.seekTo(std::max(m_controller.value().position - kJumpSeconds, 0.0));
    showJump(m_backwardTotal, QStringLiteral("-%1 secs"), *m_backwardText, *m_backwardFade, *m_backwardDebouncer);
}

void OnPlayerSeekControls::showJump(int& total, const QString& format, QLabel& text, OpacityFade& fade,
                                    tk::Debouncer& debouncer)
{
    total += int(kJumpSeconds);
    text.setText(format.arg(total));
    fade.fadeTo(true, kFadeIn);
    debouncer.run([&total, &fade] {
        total = 0;
        fade.fadeTo(false, kFadeOut);
    });
}
