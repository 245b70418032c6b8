#pragma once

#include "toolkit/widgets/screen.h"

#include <QString>

#include <memory>

class FreeCoursesBloc;

// The free-class catalogue's exams, one card per exam that has free videos.
// Owns a controller of its own, asked for the exams when made and closed
// with the page.
class FreeCourses final : public tk::Screen {
    Q_OBJECT

public:
    // `fromHome` is passed by both entry points and not consulted.
    FreeCourses(QString title, bool fromHome, QWidget* parent = nullptr);
    ~FreeCourses() override;
    Q_DISABLE_COPY_MOVE(FreeCourses)

protected:
    [[nodiscard]] QWidget* build() override;

private:
    QString m_title;
    std::unique_ptr<FreeCoursesBloc> m_bloc;
};
