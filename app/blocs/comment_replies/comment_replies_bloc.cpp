/*
 * Keeps one comment's replies up to date through a live query and posts new ones. LoadReplies puts
 * a new listener in m_replies, and each value event from it becomes a CommentRepliesLoaded with
 * the whole sorted list. AddReply writes to the database and confirms with ReplyAdded, but never
 * changes a list itself.
 */
#include "app/blocs/comment_replies/comment_replies_bloc.h"

#include "app/blocs/common_comments/comment_author.h"
#include "app/blocs/common_comments/live_thread.h"
#include "app/blocs/common_comments/newest_first.h"
#include "app/firebase/comment_post.h"
#include "app/firebase/firebase_helper.h"
#include "toolkit/json/format_error.h"
#include "toolkit/json/json.h"

#include <optional>
#include <utility>

using comment_replies::AddReply;
using comment_replies::CommentRepliesError;
using comment_replies::CommentRepliesInitial;
using comment_replies::CommentRepliesLoaded;
using comment_replies::CommentRepliesLoading;
using comment_replies::LoadReplies;
using comment_replies::ReplyAdded;

CommentRepliesBloc::CommentRepliesBloc() : tk::Bloc<Event, State>(CommentRepliesInitial{})
{
    on<LoadReplies>([this](LoadReplies event, Emit emit) { return loadReplies(std::move(event), std::move(emit)); });
    on<AddReply>([this](AddReply event, Emit emit) { return addReply(std::move(event), std::move(emit)); });
}

CommentRepliesBloc::~CommentRepliesBloc()
{
    m_replies.reset();
}

void CommentRepliesBloc::close()
{
    // The listener goes before the base class closes, so no value event arrives for a bloc that is
    // already closed.
    m_replies.reset();
    tk::Bloc<Event, State>::close();
}

QList<CommonCommentReply> CommentRepliesBloc::repliesOf(const firebase::DataSnapshot& snapshot)
{
    QList<CommonCommentReply> replies;
    const tk::Json value = snapshot.value();
    if (!value.is_array())
        return replies;
    for (const tk::Json& element : value) {
        // An index without a reply reads as null. Of an array holding null, an object and the
        // number 7, just the object is parsed.
        if (!element.is_object())
            continue;
        try {
            replies.push_back(CommonCommentReply::fromFirebase(element));
        } catch (const tk::FormatError&) {
            // Written by another client in another form: the rest still show.
        }
    }
    sortNewestFirst(replies);
    return replies;
}

QCoro::Task<> CommentRepliesBloc::loadReplies(LoadReplies event, Emit emit)
{
    emit(CommentRepliesLoading{});
    // The old query ends before the new one opens, so replies of the previous comment cannot
    // follow the loading state. If opening fails, m_replies stays empty.
    m_replies.reset();
    try {
        const FirebaseHelper helper;
        m_replies = event.isFeedPost ? helper.feedCommentsReplyStream(event.threadId, event.commentKey)
                                     : helper.recordedVideoCommentsReplyStream(event.commentKey, event.threadId,
                                                                               event.isFolderCourse);
    } catch (...) {
        emit(CommentRepliesError{.message = live_thread::failureText()});
        co_return;
    }
    // The handler returns after this call. The connections hold their own copies of the emitter
    // and go on emitting for as long as the listener lives.
    live_thread::emitEachValue(
        m_replies.get(), emit,
        [](const firebase::DataSnapshot& snapshot) {
            return State(CommentRepliesLoaded{.replies = repliesOf(snapshot)});
        },
        [](const QString& message) { return State(CommentRepliesError{.message = message}); });
}

QCoro::Task<> CommentRepliesBloc::addReply(AddReply event, Emit emit)
{
    // Trimming serves the check alone; the text is sent as typed. A blank text or key ends here
    // without a state, so the page sees no change.
    if (event.text.trimmed().isEmpty() || event.commentKey.trimmed().isEmpty())
        co_return;
    std::optional<State> next;
    try {
        bool numeric = false;
        const qint64 firstIndex = event.replyIndex.toLongLong(&numeric);
        // An empty text or "abc" leaves numeric false, and "-1" parses but is refused as negative.
        // The throw is caught below and becomes a CommentRepliesError before anything is written.
        if (!numeric || firstIndex < 0)
            throw tk::FormatError("expected a decimal index, got \"" + event.replyIndex.toStdString() + '"',
                                  "replyIndex");
        const CommentPost reply = co_await signedInCommentPost(event.text);
        // The sign-in may take a while. If the emitter is done by then, the reply is not written.
        if (emit.isDone())
            co_return;
        const FirebaseHelper helper;
        if (event.isFeedPost)
            co_await helper.addReplyToFeedPostComment(event.commentKey, reply, event.threadId, firstIndex);
        else
            co_await helper.pushMessagesToRecordedVideoCommentRepoly(event.commentKey, event.threadId,
                                                                     event.isFolderCourse, reply, firstIndex);
        next = ReplyAdded{};
    } catch (...) {
        next = CommentRepliesError{.message = live_thread::failureText()};
    }
    // Both the end of the try and the catch set next, so it holds a value whenever this line is
    // reached.
    emit(std::move(*next));
}
