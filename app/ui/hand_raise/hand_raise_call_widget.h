#pragma once

#include <QString>
#include <QWidget>

namespace player {
class VideoController;
}

// Where a live player shows the call bar of an accepted hand raise: the bar
// while the hand-raise controller is in HandRaiseActive, nothing otherwise.
class HandRaiseCallWidget final : public QWidget {
    Q_OBJECT

public:
    // `videoController`: the class video the bar silences while the student
    // speaks; none leaves the video alone. It must outlive this widget.
    explicit HandRaiseCallWidget(QString liveId, player::VideoController* videoController = nullptr,
                                 QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(HandRaiseCallWidget)
};
