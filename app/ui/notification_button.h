#pragma once

#include "toolkit/bloc/subscription.h"

#include <QPointer>
#include <QString>
#include <QWidget>

class QLabel;
class QToolButton;

// The home bar's bell: the flavor's notification icon with a badge of the
// unread count, which opens the notification history. It shows while the
// stored remote configuration's "TOOLBAR_NOTIFICATION" is exactly "1" and
// the app is not in review mode; otherwise it is an empty box of no size,
// also when the stored configuration cannot be read. It reads the
// configuration when made and at each rebuild(); the badge follows the
// shared NotificationBloc from the moment the bell is first shown.
class NotificationButton final : public QWidget {
    Q_OBJECT

public:
    static constexpr int kBadgeCap = 99;

    explicit NotificationButton(QWidget* parent = nullptr);
    ~NotificationButton() override;
    Q_DISABLE_COPY_MOVE(NotificationButton)

    // Shows what the stored configuration says now. The dashboard controller
    // has it called each time it hands over a freshly loaded configuration.
    void rebuild();

    // The icon button, or null while the bell is absent.
    [[nodiscard]] QToolButton* bell() const;
    // The badge's text: empty below 1, the count up to kBadgeCap, "99+"
    // beyond.
    [[nodiscard]] static QString badgeText(int count);
    [[nodiscard]] QString shownBadge() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void showCount(int count);

    QPointer<QToolButton> m_bell;
    QPointer<QLabel> m_badge;
    int m_count = 0;
    tk::Subscription m_subscription;
    bool m_following = false;
};
