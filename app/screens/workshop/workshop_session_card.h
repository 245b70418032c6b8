#pragma once

#include <QWidget>

#include <functional>

struct WorkShopSession;

// One session of a recurring workshop: title and status tag, start date,
// times and "Join Session". Only a session whose allow_join is the number 1
// runs `onJoin`; any other tap shows that joining opens when the session
// starts, over a button drawn at half strength.
class WorkshopSessionCard final : public QWidget {
    Q_OBJECT

public:
    WorkshopSessionCard(const WorkShopSession& session, std::function<void(const WorkShopSession&)> onJoin,
                        QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(WorkshopSessionCard)

    // The session may be joined: allow_join is the number 1 (the text "1"
    // is not).
    [[nodiscard]] static bool isJoinable(const WorkShopSession& session);
};
