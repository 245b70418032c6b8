#pragma once

#include "toolkit/widgets/screen.h"

// The whole classic course catalogue (the "All Batches" tab): the stored
// list, then the server's, which is stored in its place. Follows every
// state of the shared course list controller, so another list's request
// shows the spinner here until the next catalogue state.
class AllCourses final : public tk::Screen {
    Q_OBJECT

public:
    explicit AllCourses(QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(AllCourses)

protected:
    [[nodiscard]] QWidget* build() override;
};
