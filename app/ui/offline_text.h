#pragma once

#include <QWidget>

// Stands in for content that needs the network while there is none: "Uh Oh!"
// in the centre of a light grey area.
class Offline final : public QWidget {
    Q_OBJECT

public:
    explicit Offline(QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(Offline)
};
