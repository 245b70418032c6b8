#include "app/blocs/folder_content/sub_folder_content_bloc.h"

#include "app/blocs/folder_content/folder_content_pager.h"
#include "app/storage/local_repo.h"

namespace {

QCoro::Task<QStringList> subFolderCompletion(QString courseId)
{
    QStringList ids = LocalRepo().getAttemptedSubjectiveTests(courseId);
    ids += co_await LocalRepo().getPlayedVideos(courseId);
    co_return ids;
}

} // namespace

SubFolderContentBloc::SubFolderContentBloc(NetworkHelper networkHelper)
    : tk::Bloc<SubFolderContentEvent, SubFolderContentState>(FolderCoursesContentFoldersInitial{}),
      m_pager(std::make_unique<Pager>(std::move(networkHelper), subFolderCompletion))
{
    on<LoadSubFolderContent>(
        [this](LoadSubFolderContent e, Emit emit) { return m_pager->load(std::move(e.queries), std::move(emit)); });
    on<FolderContentSearch>(
        [this](FolderContentSearch e, Emit emit) { return m_pager->search(std::move(e.queries), std::move(emit)); });
    on<RefreshSubFolderContent>(
        [this](RefreshSubFolderContent, Emit emit) { return m_pager->refresh(std::move(emit)); });
    on<ReloadCompletionStatus>([this](ReloadCompletionStatus, Emit emit) { return reloadCompletionStatus(emit); });
}

SubFolderContentBloc::~SubFolderContentBloc() = default;

QCoro::Task<> SubFolderContentBloc::reloadCompletionStatus(Emit emit)
{
    if (m_pager->items().isEmpty())
        co_return;
    try {
        const QString courseId = courseText(m_pager->items().first()->courseId);
        const LocalRepo repo;
        m_pager->setCompletedIds(repo.getLocalVideoHistory(courseId) + repo.getAttemptedSubjectiveTests(courseId));
        emit(m_pager->shown());
    } catch (...) {
        emit(SubFolderContentError{QStringLiteral("Failed to reload completion status: ") +
                                   QString::fromStdString(tk::describeError(std::current_exception()))});
    }
}
