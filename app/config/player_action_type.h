#pragma once

#include <QString>

// The kinds of action chip under the players, in this order.
enum class PlayerActionType { downloadVideo, viewPdf, attemptQuiz, rate, markAsInComplete, markAsComplete };

// "PlayerActionType." followed by the value's name.
[[nodiscard]] QString playerActionTypeName(PlayerActionType type);
