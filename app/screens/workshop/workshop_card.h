#pragma once

#include <QWidget>

#include <functional>

struct WorkShop;

// One workshop of the list: picture, title, the price row while not bought,
// the description's summary, the start date, the times and "View", which
// runs `onView` with the workshop.
class WorkshopCard final : public QWidget {
    Q_OBJECT

public:
    WorkshopCard(const WorkShop& workshop, std::function<void(const WorkShop&)> onView, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(WorkshopCard)
};
