#pragma once

#include <QWidget>

struct AllCourseData;

// The foot of a bought course's card: "View Course", which opens a folder
// course's own screen and a classic course's tab page.
class PaidLayout final : public QWidget {
    Q_OBJECT

public:
    explicit PaidLayout(const AllCourseData& course, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(PaidLayout)
};
