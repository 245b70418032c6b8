#pragma once

#include "app/api/network_helper.h"
#include "app/blocs/folder_content/folder_initial_content_event.h"
#include "app/blocs/folder_content/folder_initial_content_state.h"
#include "toolkit/bloc/bloc.h"

#include <memory>

template<typename State, typename Loading, typename Loaded, typename NoData, typename Error>
class FolderContentPager;

// The top level of a folder course's content, page by page, with the
// course's finished videos as completion ids; also searches it. The content
// tab makes its own and closes it with the tab.
class FolderInitialContentBloc final : public tk::Bloc<FolderInitialContentEvent, FolderInitialContentState> {
public:
    explicit FolderInitialContentBloc(NetworkHelper networkHelper);
    ~FolderInitialContentBloc() override;
    Q_DISABLE_COPY_MOVE(FolderInitialContentBloc)

private:
    using Emit = tk::Emitter<FolderInitialContentState>;
    using Pager = FolderContentPager<FolderInitialContentState, FolderInitialContentLoading, FolderInitialContentLoaded,
                                     FolderInitialContentNoData, FolderInitialContentError>;
    std::unique_ptr<Pager> m_pager;
};
