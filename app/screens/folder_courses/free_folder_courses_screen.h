#pragma once

#include "toolkit/widgets/screen.h"

#include <QString>

#include <memory>

class FolderLevelCoursesBloc;

// The free folder courses, each on the default card, under an app bar with
// the title; with its own controller. Back leaves it.
class FreeFolderCoursesScreen final : public tk::Screen {
    Q_OBJECT

public:
    explicit FreeFolderCoursesScreen(QString title, QWidget* parent = nullptr);
    ~FreeFolderCoursesScreen() override;
    Q_DISABLE_COPY_MOVE(FreeFolderCoursesScreen)

protected:
    [[nodiscard]] QWidget* build() override;

private:
    QString m_title;
    std::unique_ptr<FolderLevelCoursesBloc> m_bloc;
};
