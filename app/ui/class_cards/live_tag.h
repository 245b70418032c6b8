#pragma once

#include <QWidget>

// A small red label with "Live" in white, a little below the top of its
// slot, marking a live item.
class LiveTag final : public QWidget {
    Q_OBJECT

public:
    explicit LiveTag(QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(LiveTag)
};
