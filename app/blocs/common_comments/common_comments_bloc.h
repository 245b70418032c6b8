#pragma once

#include "app/blocs/common_comments/common_comments_event.h"
#include "app/blocs/common_comments/common_comments_state.h"
#include "toolkit/bloc/bloc.h"

#include <memory>

namespace firebase {
class DataSnapshot;
class ValueListener;
} // namespace firebase

// The comments of one recorded video or feed post, read live from the app's
// own database: every change under the thread's node brings the whole list
// anew. Each comment panel makes its own; closing it ends the live query.
class CommonCommentsBloc final : public tk::Bloc<common_comments::Event, common_comments::State> {
public:
    CommonCommentsBloc();
    ~CommonCommentsBloc() override;
    Q_DISABLE_COPY_MOVE(CommonCommentsBloc)

    void close() override;

    // One value event of a thread's node as its comments, newest first (by
    // "postedAt"; those without it last). Entries that do not read as comments
    // are dropped; a value that is not a map of comments gives none.
    [[nodiscard]] static QList<CommonCommentData> commentsOf(const firebase::DataSnapshot& snapshot);

private:
    using Event = common_comments::Event;
    using State = common_comments::State;
    using Emit = tk::Emitter<State>;

    QCoro::Task<> loadComments(common_comments::LoadComments event, Emit emit);
    QCoro::Task<> addComment(common_comments::AddComment event, Emit emit);

    std::unique_ptr<firebase::ValueListener> m_comments;
};
