#pragma once

#include "toolkit/widgets/screen.h"

// The batches page: the tabs "My Batches" (the purchased courses), "All
// Batches" (the whole catalogue) and one per stored course category.
class PaidCourses final : public tk::Screen {
    Q_OBJECT

public:
    explicit PaidCourses(QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(PaidCourses)

protected:
    [[nodiscard]] QWidget* build() override;
};
