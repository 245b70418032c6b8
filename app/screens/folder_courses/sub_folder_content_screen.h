#pragma once

#include "app/blocs/folder_content/folder_content_shown.h"
#include "app/blocs/folder_content/folder_content_type.h"
#include "app/models/courses/all_course_data.h"
#include "toolkit/bloc/subscription.h"
#include "toolkit/widgets/screen.h"

#include <QString>

#include <optional>

class FolderContentListView;
class FolderCourseContentBasedSearchBar;
class SubFolderContentBloc;

// One folder of a folder course's content, page by page, through the nearest
// SubFolderContentBloc, which sub-folder screens share: its first page
// starts the controller afresh for this folder. Uncovered again (a player or
// test closed over it), it re-reads the stored completion marks. Its back
// step climbs to the parent folder (handleBackNavigation).
class SubFolderContentScreen final : public tk::Screen {
    Q_OBJECT

public:
    struct Properties {
        bool showAppBar = true;
        QString courseId;
        QString folderId;
        AllCourseData course;
        std::optional<FolderContentType> filter;
    };

    explicit SubFolderContentScreen(Properties properties, QWidget* parent = nullptr);
    ~SubFolderContentScreen() override;
    Q_DISABLE_COPY_MOVE(SubFolderContentScreen)

    [[nodiscard]] const Properties& properties() const { return m_properties; }

    // The back step of the sub-folder screen `context`: asks for the parent
    // P of `folderId`, then for P's own parent. When P has one, a sub-folder
    // screen of P takes the place of `context` and the result is false; when
    // P is the course's top level the result is true (the screen may close).
    // A failed or empty first answer, or a failed second one, is false too,
    // with nothing opened: the screen stays.
    static QCoro::Task<bool> handleBackNavigation(const QWidget* context, QString courseId, AllCourseData course,
                                                  QString folderId);

protected:
    [[nodiscard]] QWidget* build() override;

private:
    [[nodiscard]] SubFolderContentBloc& bloc() const;
    [[nodiscard]] bool requestNextPage();
    [[nodiscard]] ContentQueryFields pageQueries(int start) const;

    Properties m_properties;
    int m_pageOffset = 0;
    FolderContentListView* m_view = nullptr;
    FolderCourseContentBasedSearchBar* m_searchBar = nullptr;
    bool m_goingBack = false;
    tk::Subscription m_uncovered;
};
