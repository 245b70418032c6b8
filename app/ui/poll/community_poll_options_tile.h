#pragma once

#include "app/ui/poll/poll_tile_base.h"

// One option of a group chat's community poll, as wide as it is given and
// 5 % of the window high. Its bar is blue; only for a poll with correct
// answers, once the student has voted, a right option turns green and a
// wrong choice red. The border is dark grey but for the choice and the
// right options once voted, which take their colour.
class CommunityPollOptionsTile final : public PollTileBase {
    Q_OBJECT

public:
    CommunityPollOptionsTile(bool voted, bool selected, qint64 optionIndex, PollData poll, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(CommunityPollOptionsTile)

    [[nodiscard]] QSize sizeHint() const override;

protected:
    [[nodiscard]] Colors colors() const override;
};
