#pragma once

#include "app/blocs/comment_replies/comment_replies_event.h"
#include "app/blocs/comment_replies/comment_replies_state.h"
#include "toolkit/bloc/bloc.h"

#include <memory>

namespace firebase {
class DataSnapshot;
class ValueListener;
} // namespace firebase

// The replies of one comment, read live from the app's own database. Each
// reply page makes its own; closing it ends the live query.
class CommentRepliesBloc final : public tk::Bloc<comment_replies::Event, comment_replies::State> {
public:
    CommentRepliesBloc();
    ~CommentRepliesBloc() override;
    Q_DISABLE_COPY_MOVE(CommentRepliesBloc)

    void close() override;

    // One value event of a comment's "replies" as its replies, newest first.
    // The value is the array the database makes of decimal indexes; its
    // empty places and elements that are not replies are dropped, and a value
    // that is no array gives none.
    [[nodiscard]] static QList<CommonCommentReply> repliesOf(const firebase::DataSnapshot& snapshot);

private:
    using Event = comment_replies::Event;
    using State = comment_replies::State;
    using Emit = tk::Emitter<State>;

    QCoro::Task<> loadReplies(comment_replies::LoadReplies event, Emit emit);
    QCoro::Task<> addReply(comment_replies::AddReply event, Emit emit);

    std::unique_ptr<firebase::ValueListener> m_replies;
};
