#pragma once

#include "app/ui/observable_value.h"
#include "toolkit/bloc/subscription.h"

#include <QString>
#include <QWidget>

#include <qcoro/qcorotask.h>

struct CustomResponseModel;

// The strip above a folder course's tabs that offers the buyer's Telegram
// invite link again after the purchase. It asks once each time it is made,
// unless the buyer is known to be in the group already, and stays hidden
// (taking no room) until a link has come; every failure leaves it hidden.
class TelegramLinkReminderWidget final : public QWidget {
    Q_OBJECT

public:
    TelegramLinkReminderWidget(QString itemId, QString itemType, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(TelegramLinkReminderWidget)

    // The values the view follows.
    [[nodiscard]] ObservableValue<QString>& inviteLink() { return m_inviteLink; }
    [[nodiscard]] ObservableValue<bool>& hidden() { return m_hidden; }

    QCoro::Task<> fetchLink();
    void setSuccessResponse(const CustomResponseModel& answer);

private:
    // An unverified buyer finishes on the institute's site: the course page
    // closes and the course's page there opens.
    void openWebsiteCoursePage();
    void openInviteLink();

    QString m_itemId;
    QString m_itemType;
    ObservableValue<QString> m_inviteLink{QString()};
    ObservableValue<bool> m_hidden{true};
    tk::Subscription m_hiddenSubscription;
};
