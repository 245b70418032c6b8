#pragma once

#include <QColor>
#include <QList>
#include <QWidget>

class QPushButton;

// The speed chooser of the player controls: an action sheet with one action
// per speed, the current one marked with a check. Choosing one pops the sheet
// with that speed (a double); there is no cancel action, a tap outside the
// sheet dismisses it.
class PlaybackSpeedDialog final : public QWidget {
    Q_OBJECT

public:
    PlaybackSpeedDialog(const QList<double>& speeds, double selected, QWidget* parent = nullptr);

    // One per speed, in order.
    [[nodiscard]] const QList<QPushButton*>& actions() const { return m_actions; }

    // A speed's label: its shortest decimal form with at least one decimal
    // place (1.0, 0.25, 2.0).
    [[nodiscard]] static QString speedLabel(double speed);

private:
    QList<QPushButton*> m_actions;
};
