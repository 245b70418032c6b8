#pragma once

#include <QList>
#include <QWidget>

struct AllCourseData;

// One course of the catalogue lists: picture, name, the price while it is
// neither bought nor free, the selling points while it is not bought, and
// the foot for a course bought (PaidLayout) or not (NotPaidLayout).
class AllCourseCard final : public QWidget {
    Q_OBJECT

public:
    explicit AllCourseCard(const AllCourseData& course, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(AllCourseCard)
};

// A scrolling list of one AllCourseCard per course, in the list's order.
[[nodiscard]] QWidget* allCourseCardList(const QList<AllCourseData>& courses);
