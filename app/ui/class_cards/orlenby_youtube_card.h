#pragma once

#include <QWidget>

struct FeaturedClassData;

// The Orlenby design of a free YouTube class: picture and title in a row, the
// whole card opening the YouTube player.
class OrlenbyYoutubeCard final : public QWidget {
    Q_OBJECT

public:
    explicit OrlenbyYoutubeCard(const FeaturedClassData& featuredClass, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(OrlenbyYoutubeCard)
};
