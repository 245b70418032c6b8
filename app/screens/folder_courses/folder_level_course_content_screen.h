#pragma once

#include "app/models/courses/all_course_data.h"
#include "toolkit/widgets/screen.h"

#include <QString>

#include <optional>

class FolderContentListView;
class FolderCourseContentBasedSearchBar;
class FolderInitialContentBloc;
class QLineEdit;

// The "Content" tab of a folder course screen: the top level of the
// course's content, page by page, with its own controller, which goes with
// the tab. The search bar appears once the list has first shown items.
class FolderLevelCourseContentScreen final : public tk::Screen {
    Q_OBJECT

public:
    // `courseId` replaces the course's own id (a video-on-demand tab).
    FolderLevelCourseContentScreen(AllCourseData course, std::optional<QString> courseId, QWidget* parent = nullptr);
    ~FolderLevelCourseContentScreen() override;
    Q_DISABLE_COPY_MOVE(FolderLevelCourseContentScreen)

    [[nodiscard]] const QString& courseId() const { return m_courseId; }

protected:
    [[nodiscard]] QWidget* build() override;

private:
    bool requestNextPage();

    AllCourseData m_course;
    QString m_courseId;
    // The folder the top level lists, once known.
    QString m_currentFolderId = QStringLiteral("-1");
    int m_pageOffset = 0;
    FolderInitialContentBloc* m_bloc = nullptr;
    FolderContentListView* m_view = nullptr;
    FolderCourseContentBasedSearchBar* m_searchBar = nullptr;
    // The screen's own search text, handed to its search bar.
    QLineEdit* m_searchField;
};
