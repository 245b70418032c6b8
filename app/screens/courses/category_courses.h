#pragma once

#include "toolkit/widgets/screen.h"

#include <QString>

// A category tab of the batches page: the stored catalogue's courses whose
// "exam_category" holds the category name anywhere (letter case counts, so
// a name also selects longer names that contain it). Sends no request.
class CategoryCourses final : public tk::Screen {
    Q_OBJECT

public:
    explicit CategoryCourses(QString category, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(CategoryCourses)

protected:
    [[nodiscard]] QWidget* build() override;

private:
    QString m_category;
};
