#pragma once

#include <QWidget>

struct AllCourseData;

// One course of a linked institute: picture, name, the selling points (not
// for a folder course), the price while not bought, and its buttons. Every
// button but "Buy Now" first moves the API to the course's institute and
// does nothing more when the course names no usable root; "Buy Now" buys
// through the app's own API.
class LinkedCourseCard final : public QWidget {
    Q_OBJECT

public:
    explicit LinkedCourseCard(const AllCourseData& course, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(LinkedCourseCard)

    // Opens a linked course on its institute's API: a folder course of type
    // "COURSE" its folder screen (any other folder node nothing), a classic
    // course its "Recorded" and "Live" tabs.
    static void viewCourse(const QWidget* context, const AllCourseData& course);

private:
    [[nodiscard]] QWidget* paidLayout(const AllCourseData& course);
    [[nodiscard]] QWidget* notPaidLayout(const AllCourseData& course);
};
