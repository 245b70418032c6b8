#pragma once

#include "toolkit/widgets/screen.h"

#include <QString>

#include <memory>

class FolderLevelCoursesBloc;

// Opens one folder course from its id (banners, notifications, links): the
// course screen takes this page's place once the course has arrived, through
// the same Aadhaar check as every other way in. An id the server does not
// know shows the offline panel.
class FolderCourseById final : public tk::Screen {
    Q_OBJECT

public:
    explicit FolderCourseById(QString courseId, QWidget* parent = nullptr);
    ~FolderCourseById() override;
    Q_DISABLE_COPY_MOVE(FolderCourseById)

protected:
    [[nodiscard]] QWidget* build() override;

private:
    std::unique_ptr<FolderLevelCoursesBloc> m_bloc;
};
