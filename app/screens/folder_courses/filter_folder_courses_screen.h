#pragma once

#include "toolkit/widgets/screen.h"

#include <QString>

#include <memory>

class FolderLevelCoursesBloc;

// The folder courses of one exam category, with its own controller; the
// flavor's "Store" tab is one. Back leaves it. A tab page stays alive while
// another tab shows, so the flavor's keep-alive switch needs nothing here.
class FilterFolderCoursesScreen final : public tk::Screen {
    Q_OBJECT

public:
    struct Properties {
        QString examId;
        QString title;
        bool showAppBar = true;
        bool showTitle = true;
    };

    explicit FilterFolderCoursesScreen(Properties properties, QWidget* parent = nullptr);
    ~FilterFolderCoursesScreen() override;
    Q_DISABLE_COPY_MOVE(FilterFolderCoursesScreen)

protected:
    [[nodiscard]] QWidget* build() override;

private:
    Properties m_properties;
    std::unique_ptr<FolderLevelCoursesBloc> m_bloc;
};
