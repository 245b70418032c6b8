#include "app/ui/poll_leaderboard/poll_leader_board.h"

#include "app/firebase/firebase_helper.h"
#include "app/ui/poll_leaderboard/poll_leader_board_dialog.h"
#include "platform/firebase/database/value_listener.h"
#include "toolkit/json/json.h"
#include "toolkit/overlay/dialog_route.h"

#include <QDebug>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

#include <exception>

PollLeaderBoard::PollLeaderBoard(QString chatKey, QWidget* parent) : QWidget(parent), m_chatKey(std::move(chatKey))
{
    setObjectName(QStringLiteral("PollLeaderBoard"));
    setCursor(Qt::PointingHandCursor);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    auto* link = new QLabel(QStringLiteral("View Leaderboard"), this);
    link->setStyleSheet(QStringLiteral("text-decoration: underline; font-weight: 600; font-size: 13px;"));
    column->addWidget(link);
    hide();
    // No chat key, no leaderboard: a path with an empty key is never asked
    // for.
    if (m_chatKey.isEmpty())
        return;
    try {
        m_switch = FirebaseHelper().isPollLeaderBoardEnabled(m_chatKey);
    } catch (const std::exception& failure) {
        qWarning() << "The poll leaderboard's switch is not watched:" << failure.what();
        return;
    }
    connect(m_switch.get(), &firebase::ValueListener::valueChanged, this, &PollLeaderBoard::onSwitch);
    connect(m_switch.get(), &firebase::ValueListener::failed, this, [](const firebase::DatabaseException& error) {
        qWarning() << "The poll leaderboard's switch stopped:" << error.what();
    });
}

PollLeaderBoard::~PollLeaderBoard() = default;

void PollLeaderBoard::onSwitch(const firebase::DataSnapshot& snapshot)
{
    const tk::Json value = snapshot.value();
    m_enabled = value.is_boolean() && value.get<bool>();
    setVisible(m_enabled);
}

void PollLeaderBoard::openLeaderBoard()
{
    (void)tk::showDialog(this, new PollLeaderBoardDialog(m_chatKey),
                         {.barrierDismissible = true, .cornerRadius = 16, .backgroundColor = QColor(0, 0, 0, 128)});
}

void PollLeaderBoard::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        openLeaderBoard();
}
