#pragma once

#include "app/models/live/pinned_comment.h"

#include <QFrame>

// The pinned message above a room's chat: a pin, the sender (the
// student's name in red with a dot, or "Admin " with a blue check for the
// institute), the text, and the time as "hh:mm a" in local time.
class PinnedCommentCard final : public QFrame {
    Q_OBJECT

public:
    explicit PinnedCommentCard(const PinnedComment& comment, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(PinnedCommentCard)

    // "hh:mm a" of the comment's time (the epoch's when it is no whole
    // number).
    [[nodiscard]] static QString timeText(const PinnedComment& comment);
};
