#pragma once

#include "app/ui/poll/poll_tile_base.h"

// One option of a live class's quick poll. Once the student has voted its
// bar and percent show and, for a poll with correct answers, a right option
// turns green and a wrong choice red; before, every option looks the same.
class PollOptionsTile final : public PollTileBase {
    Q_OBJECT

public:
    enum class Look { plain, correct, wrong };

    PollOptionsTile(bool voted, bool selected, bool isOverlay, qint64 optionIndex, PollData poll,
                    QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(PollOptionsTile)

    [[nodiscard]] Look look() const;

    // Window width ÷ 7.2 wide in the overlay form (the whole width docked);
    // high 10 % of the window docked, 12 % on tablets and 16 % otherwise
    // over the video.
    [[nodiscard]] QSize sizeHint() const override;

protected:
    [[nodiscard]] Colors colors() const override;

private:
    bool m_isOverlay;
};
