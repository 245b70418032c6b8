#pragma once

#include "toolkit/json/json_fwd.h"
#include "toolkit/widgets/screen.h"

// The recently watched videos, in stored order, each with its thumbnail,
// title and watched progress; a tap starts the video again. Each entry of
// the stored list is read when its tile is made: one that does not read is
// left out as an empty box (and logged), and the others show all the same.
class RecentActivityScreen final : public tk::Screen {
    Q_OBJECT

public:
    explicit RecentActivityScreen(QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(RecentActivityScreen)

    // The tile of stored entry `index`: an empty box, logged, when the
    // entry does not read as a VideoHistoryData.
    [[nodiscard]] static QWidget* videoHistoryTile(const QWidget* context, int index, const tk::Json& entry);

protected:
    [[nodiscard]] QWidget* build() override;
};
