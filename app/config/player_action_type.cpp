#include "app/config/player_action_type.h"

QString playerActionTypeName(PlayerActionType type)
{
    const char* name = "downloadVideo";
    switch (type) {
    case PlayerActionType::downloadVideo:
        break;
    case PlayerActionType::viewPdf:
        name = "viewPdf";
        break;
    case PlayerActionType::attemptQuiz:
        name = "attemptQuiz";
        break;
    case PlayerActionType::rate:
        name = "rate";
        break;
    case PlayerActionType::markAsInComplete:
        name = "markAsInComplete";
        break;
    case PlayerActionType::markAsComplete:
        name = "markAsComplete";
        break;
    }
    return QStringLiteral("PlayerActionType.") + QString::fromLatin1(name);
}
