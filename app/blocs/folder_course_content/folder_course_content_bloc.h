#pragma once

#include "app/api/network_helper.h"
#include "app/blocs/folder_course_content/folder_course_content_event.h"
#include "app/blocs/folder_course_content/folder_course_content_state.h"
#include "toolkit/bloc/bloc.h"

#include <optional>

struct ConfigurationModel;
struct CourseLiveUpcomingData;

// Decides the tabs of a folder course screen, their order and titles, from
// the course record, whether it is bought, the remote configuration and the
// flavor's titles and tab positions; the course's live and upcoming classes
// are fetched once for its "Live" tab. Each course screen makes its own, so a
// screen lying under another keeps its tab set.
class FolderCourseContentBloc final : public tk::Bloc<FolderCourseContentEvent, FolderCourseContentState> {
public:
    explicit FolderCourseContentBloc(NetworkHelper networkHelper);

    // The tabs in display order. Without a configuration the flavor's titles
    // are used; a blank video-on-demand id is skipped but keeps its number.
    [[nodiscard]] static QList<FolderCourseTab> courseTabs(const LoadFolderCourseContentEvent& event,
                                                           const CourseLiveUpcomingData& liveClasses,
                                                           const std::optional<ConfigurationModel>& configuration);

private:
    using Emit = tk::Emitter<FolderCourseContentState>;

    QCoro::Task<> loadFolderLevelCourseContentData(LoadFolderCourseContentEvent event, Emit emit);

    NetworkHelper m_networkHelper;
};
