#pragma once

#include "toolkit/widgets/screen.h"

#include <QString>

// The "Courses" tab of a combo course: the courses it is made of, each on the
// default card, whose course screen takes the combo's place without an
// "Overview" tab. Drawn from the app-wide controller.
class SubFolderCoursesScreen final : public tk::Screen {
    Q_OBJECT

public:
    explicit SubFolderCoursesScreen(QString courseId, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(SubFolderCoursesScreen)

protected:
    [[nodiscard]] QWidget* build() override;

private:
    QString m_courseId;
};
