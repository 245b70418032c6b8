/*
 * Shows a thread's comments from a live database query and stores new ones. LoadComments opens the
 * listener kept in m_comments, and each of its value events gives a complete, newly sorted
 * CommonCommentsLoaded. AddComment just writes and confirms with CommentAdded; a failed post emits
 * an error but leaves the live query running.
 */
#include "app/blocs/common_comments/common_comments_bloc.h"

#include "app/blocs/common_comments/comment_author.h"
#include "app/blocs/common_comments/live_thread.h"
#include "app/blocs/common_comments/newest_first.h"
#include "app/firebase/comment_post.h"
#include "app/firebase/firebase_helper.h"
#include "toolkit/json/format_error.h"
#include "toolkit/json/json.h"

#include <optional>
#include <utility>

using common_comments::AddComment;
using common_comments::CommentAdded;
using common_comments::CommonCommentsError;
using common_comments::CommonCommentsInitial;
using common_comments::CommonCommentsLoaded;
using common_comments::CommonCommentsLoading;
using common_comments::LoadComments;

CommonCommentsBloc::CommonCommentsBloc() : tk::Bloc<Event, State>(CommonCommentsInitial{})
{
    on<LoadComments>([this](LoadComments event, Emit emit) { return loadComments(std::move(event), std::move(emit)); });
    on<AddComment>([this](AddComment event, Emit emit) { return addComment(std::move(event), std::move(emit)); });
}

CommonCommentsBloc::~CommonCommentsBloc()
{
    m_comments.reset();
}

void CommonCommentsBloc::close()
{
    m_comments.reset();
    tk::Bloc<Event, State>::close();
}

QList<CommonCommentData> CommonCommentsBloc::commentsOf(const firebase::DataSnapshot& snapshot)
{
    QList<CommonCommentData> comments;
    const tk::Json value = snapshot.value();
    // A thread without comments has the value null, which is no object, and so shows as an empty
    // loaded list rather than as an error.
    if (!value.is_object())
        return comments;
    // An upper bound: records that fail to parse leave the list shorter.
    comments.reserve(qsizetype(value.size()));
    // Comments come as a map, where replies come as an array. The key is passed along with the
    // record, since it is not part of the record's own value.
    for (const auto& [key, record] : value.items()) {
        try {
            comments.push_back(CommonCommentData::fromFirebase(QString::fromStdString(key), record));
        } catch (const tk::FormatError&) {
            // Written by another client in another form: the rest still show.
        }
    }
    sortNewestFirst(comments);
    return comments;
}

QCoro::Task<> CommonCommentsBloc::loadComments(LoadComments event, Emit emit)
{
    emit(CommonCommentsLoading{});
    // One listener at a time: loading another thread, or every comment instead of the newest 50,
    // first ends the running query.
    m_comments.reset();
    try {
        const FirebaseHelper helper;
        m_comments = event.isFeedPost
                         ? helper.feedCommentsStream(event.threadId, event.allComments)
                         : helper.recordedVideoCommentsStream(event.threadId, event.isFolderCourse, event.allComments);
    } catch (...) {
        // m_comments is still empty here, so no late value can replace this error.
        emit(CommonCommentsError{.message = live_thread::failureText()});
        co_return;
    }
    live_thread::emitEachValue(
        m_comments.get(), emit,
        [](const firebase::DataSnapshot& snapshot) {
            return State(CommonCommentsLoaded{.comments = commentsOf(snapshot)});
        },
        [](const QString& message) { return State(CommonCommentsError{.message = message}); });
}

QCoro::Task<> CommonCommentsBloc::addComment(AddComment event, Emit emit)
{
    if (event.text.trimmed().isEmpty())
        co_return;
    // Held until the try is over, so that a post ends in just one state, either success or
    // failure.
    std::optional<State> next;
    try {
        const CommentPost comment = co_await signedInCommentPost(event.text);
        if (emit.isDone())
            co_return;
        const FirebaseHelper helper;
        if (event.isFeedPost)
            co_await helper.addCommentToFeedPost(event.threadId, comment);
        else
            co_await helper.addCommentToRecordedVideo(event.threadId, event.isFolderCourse, comment);
        next = CommentAdded{};
    } catch (...) {
        next = CommonCommentsError{.message = live_thread::failureText()};
    }
    emit(std::move(*next));
}
