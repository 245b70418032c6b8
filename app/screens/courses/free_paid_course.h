#pragma once

#include "toolkit/widgets/screen.h"

#include <QString>

// The institute's free courses as catalogue cards, from the app-wide
// FreePaidCourseBloc, asked afresh on every build; a second visit first
// shows the previous list.
class FreePaidCourse final : public tk::Screen {
    Q_OBJECT

public:
    explicit FreePaidCourse(QString title, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(FreePaidCourse)

protected:
    [[nodiscard]] QWidget* build() override;

private:
    QString m_title;
};
