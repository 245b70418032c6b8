#pragma once

#include "app/blocs/video_shorts/video_shorts_state.h"
#include "toolkit/widgets/screen.h"

#include <QPointer>

class ShortsPager;

// The shorts feed: one portrait video per page of a vertical pager, each
// playing by itself and handing over to the next when it ends. Each build of
// the page loads the feed again from the root's VideoShortsBloc.
class VideoShorts final : public tk::Screen {
    Q_OBJECT

public:
    // `initialPage`: the opener's page controller's first page.
    explicit VideoShorts(int initialPage = 0, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(VideoShorts)

    // Null until the shorts are shown.
    [[nodiscard]] ShortsPager* pager() const;

protected:
    [[nodiscard]] QWidget* build() override;

private:
    [[nodiscard]] QWidget* body(const VideoShortsState& state);
    [[nodiscard]] QWidget* shortsPager(const QList<VideoShortData>& shorts);

    int m_initialPage;
    QPointer<ShortsPager> m_pager;
};
