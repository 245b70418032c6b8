#include "app/blocs/folder_content/folder_initial_content_bloc.h"

#include "app/blocs/folder_content/folder_content_pager.h"
#include "app/storage/local_repo.h"

FolderInitialContentBloc::FolderInitialContentBloc(NetworkHelper networkHelper)
    : tk::Bloc<FolderInitialContentEvent, FolderInitialContentState>(FolderInitialContentDefault{}),
      m_pager(std::make_unique<Pager>(
          std::move(networkHelper), [](QString courseId) { return LocalRepo().getPlayedVideos(std::move(courseId)); }))
{
    on<LoadFolderInitialContent>(
        [this](LoadFolderInitialContent e, Emit emit) { return m_pager->load(std::move(e.queries), std::move(emit)); });
    on<FolderInitialContentSearch>([this](FolderInitialContentSearch e, Emit emit) {
        return m_pager->search(std::move(e.queries), std::move(emit));
    });
    on<RefreshFolderInitialContent>(
        [this](RefreshFolderInitialContent, Emit emit) { return m_pager->refresh(std::move(emit)); });
}

FolderInitialContentBloc::~FolderInitialContentBloc() = default;
