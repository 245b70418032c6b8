#pragma once

#include "toolkit/time/clock.h"

#include <QString>
#include <QWidget>

#include <chrono>
#include <deque>
#include <memory>
#include <optional>

class QLabel;

namespace tk {

class Navigator;

struct SnackBar {
    QString text;
    std::chrono::milliseconds duration{4000};
};

// Shows snack bars along the bottom of a navigator's pages, one at a time:
// each stays for its duration on the toolkit clock, then the next queued one
// comes; a text already on screen or waiting is not queued again. Bars stay
// above pages pushed meanwhile, under dialogs and sheets, and let presses
// through to what they cover.
class Messenger final : public QWidget {
    Q_OBJECT

public:
    // The messenger of the navigator `context` is shown in (or of the root
    // navigator), made on first use.
    [[nodiscard]] static Messenger& of(const QWidget* context);
    Q_DISABLE_COPY_MOVE(Messenger)

    void showSnackBar(SnackBar bar);
    // Ends the bar on screen now; the next queued one follows.
    void hideCurrentSnackBar();
    [[nodiscard]] const std::optional<SnackBar>& currentSnackBar() const { return m_current; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    explicit Messenger(Navigator* navigator);

    void showNext();
    void place();
    void restack();

    Navigator* m_navigator;
    QLabel* m_label;
    std::deque<SnackBar> m_queue;
    std::optional<SnackBar> m_current;
    std::unique_ptr<Timer> m_timer;
};

} // namespace tk
