#pragma once

#include <QWidget>

struct AllCourseData;

// The foot of the card of a course not bought: "View Details" and either
// "Buy for Free" (a free course, price "-10") or "View Demo" (the course's
// tab page) side by side, and "Buy Now" under them.
class NotPaidLayout final : public QWidget {
    Q_OBJECT

public:
    explicit NotPaidLayout(const AllCourseData& course, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(NotPaidLayout)
};
