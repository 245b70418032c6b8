#include "app/screens/folder_courses/hobvarin_sub_folder_content_screen.h"

#include "app/blocs/folder_content/sub_folder_content_bloc.h"
#include "app/models/courses/course_text.h"
#include "app/screens/folder_courses/sub_folder_content_screen.h"
#include "app/ui/tab_layout.h"
#include "toolkit/provider/provider_scope.h"

#include <QVBoxLayout>

HobvarinSubFolderContentScreen::HobvarinSubFolderContentScreen(const CourseRecordData& folder,
                                                               const AllCourseData& course, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("HobvarinSubFolderContentScreen"));
    const auto tab = [&folder, &course](const char* label, std::optional<FolderContentType> filter) {
        auto* scope = new tk::ProviderScope;
        scope->provide<SubFolderContentBloc>([] { return std::make_unique<SubFolderContentBloc>(NetworkHelper()); });
        scope->setChild(new SubFolderContentScreen({.showAppBar = false,
                                                    .courseId = courseText(folder.courseId),
                                                    .folderId = courseText(folder.id),
                                                    .course = course,
                                                    .filter = filter}));
        return TabLayout::Tab{QString::fromLatin1(label), scope};
    };
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(
        new TabLayout({.tabs = {tab("All", std::nullopt), tab("Lectures", FolderContentType::video),
                                tab("Notes", FolderContentType::pdf), tab("Tests", FolderContentType::test)},
                       .initialIndex = 0}));
}
