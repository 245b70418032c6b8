#pragma once

#include "app/api/network_helper.h"
#include "app/blocs/folder_content/sub_folder_content_event.h"
#include "app/blocs/folder_content/sub_folder_content_state.h"
#include "toolkit/bloc/bloc.h"

#include <memory>

template<typename State, typename Loading, typename Loaded, typename NoData, typename Error>
class FolderContentPager;

// One folder of a folder course's content, page by page, optionally filtered
// by kind, with the course's attempted subjective tests and finished videos
// as completion ids; also searches it. The root's one is shared by the
// sub-folder screens, which replace one another: each first page starts it
// afresh for its folder.
class SubFolderContentBloc final : public tk::Bloc<SubFolderContentEvent, SubFolderContentState> {
public:
    explicit SubFolderContentBloc(NetworkHelper networkHelper);
    ~SubFolderContentBloc() override;
    Q_DISABLE_COPY_MOVE(SubFolderContentBloc)

private:
    using Emit = tk::Emitter<SubFolderContentState>;
    using Pager = FolderContentPager<SubFolderContentState, SubFolderContentLoading, SubFolderContentLoaded,
                                     SubFolderContentNoData, SubFolderContentError>;

    QCoro::Task<> reloadCompletionStatus(Emit emit);

    std::unique_ptr<Pager> m_pager;
};
