#pragma once

#include "toolkit/widgets/screen.h"

// "Select Category": the stored course categories, each row opening that
// category's page.
class CategorizedCourses final : public tk::Screen {
    Q_OBJECT

public:
    explicit CategorizedCourses(QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(CategorizedCourses)

protected:
    [[nodiscard]] QWidget* build() override;
};
