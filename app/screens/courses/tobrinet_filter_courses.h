#pragma once

#include "toolkit/widgets/screen.h"

#include <QString>

// The exam-filter list of a home tile: the exam's sub-categories as tabs
// (one alone as a single page), each listing the server's courses of that
// sub-category whose category matches the exam.
class TobrinetFilterCourses final : public tk::Screen {
    Q_OBJECT

public:
    explicit TobrinetFilterCourses(QString exam, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(TobrinetFilterCourses)

protected:
    [[nodiscard]] QWidget* build() override;

private:
    QString m_exam;
};
