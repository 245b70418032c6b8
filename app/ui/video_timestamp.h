#pragma once

#include "toolkit/widgets/screen.h"

#include <QString>

#include <functional>

struct VideoTimestampModel;

// The chapter list under a player, headed "Transcripts", drawn from the
// app-wide VideoTimestampBloc, which it asks once when its page is built. It
// shows something only for a loaded, non-empty list; a tap on a chapter
// hands it to the host, which seeks its player to the chapter's start.
class VideoTimestamp final : public tk::Screen {
    Q_OBJECT

public:
    using OnChapter = std::function<void(const VideoTimestampModel&)>;

    // `itemId`: the video's course id, empty when it has none; `videoId`: the
    // video item's "id".
    VideoTimestamp(QString itemId, QString videoId, bool isFolderWise, OnChapter onTap, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(VideoTimestamp)

    // The request's item type: "10" for a folder course's video, else "1".
    [[nodiscard]] static QString itemTypeFor(bool isFolderWise);

protected:
    [[nodiscard]] QWidget* build() override;

private:
    QString m_itemId;
    QString m_videoId;
    bool m_isFolderWise;
    OnChapter m_onTap;
};
