#pragma once

#include <QWidget>

struct FeaturedClassData;

// A free class hosted on YouTube: its picture, its title (two lines at
// most) and "Watch", which opens the YouTube player.
class YoutubeCard final : public QWidget {
    Q_OBJECT

public:
    explicit YoutubeCard(const FeaturedClassData& featuredClass, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(YoutubeCard)
};
