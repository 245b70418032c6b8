#pragma once

#include <QWidget>

#include <memory>

class OpacityFade;
class QLabel;

namespace player {
class VideoController;
}

namespace tk {
class Debouncer;
class Subscription;
} // namespace tk

// The double-tap jump overlay over a player: on each jump state of the
// app-wide OnPlayerControlsBloc it seeks its video 10 seconds (clamped to the
// video) and flashes a rewind or fast-forward symbol with the side's total
// ("-20 secs"), which adds up while the taps on that side come within a second
// of each other. It takes no pointer input: everything reaches what lies
// beneath it.
class OnPlayerSeekControls final : public QWidget {
    Q_OBJECT

public:
    explicit OnPlayerSeekControls(player::VideoController& controller, QWidget* parent = nullptr);
    ~OnPlayerSeekControls() override;
    Q_DISABLE_COPY_MOVE(OnPlayerSeekControls)

    [[nodiscard]] int forwardTotal() const { return m_forwardTotal; }
    [[nodiscard]] int backwardTotal() const { return m_backwardTotal; }
    [[nodiscard]] bool isForwardShown() const;
    [[nodiscard]] bool isBackwardShown() const;
    [[nodiscard]] QLabel* forwardText() const { return m_forwardText; }
    [[nodiscard]] QLabel* backwardText() const { return m_backwardText; }
    [[nodiscard]] QWidget* forwardIndicator() const { return m_forward; }
    [[nodiscard]] QWidget* backwardIndicator() const { return m_backward; }

protected:
    bool event(QEvent* event) override;

private:
    void seekForward();
    void seekBackward();
    // Adds a jump to the side's total, shows it and fades it a second after
    // the side's last jump.
    static void showJump(int& total, const QString& format, QLabel& text, OpacityFade& fade, tk::Debouncer& debouncer);

    player::VideoController& m_controller;
    int m_forwardTotal = 0;
    int m_backwardTotal = 0;
    QWidget* m_backward;
    QWidget* m_forward;
    QLabel* m_backwardText;
    QLabel* m_forwardText;
    std::unique_ptr<OpacityFade> m_backwardFade;
    std::unique_ptr<OpacityFade> m_forwardFade;
    std::unique_ptr<tk::Debouncer> m_backwardDebouncer;
    std::unique_ptr<tk::Debouncer> m_forwardDebouncer;
    std::unique_ptr<tk::Subscription> m_subscription;
};
