#include "app/blocs/doubt/doubt_bloc.h"

#include "app/blocs/bloc_steps.h"
#include "app/storage/local_repo.h"
#include "toolkit/async/uncaught_error.h"
#include "toolkit/json/json.h"

#include <exception>
#include <optional>
#include <utility>

namespace {

using State = DoubtState;

State doubtErrorOf(const std::exception_ptr& error)
{
    return DoubtError{.message = QString::fromStdString(tk::describeError(error))};
}

// AddingDoubt, then `done` once `post` has stored the doubt or comment.
template<typename Post>
QCoro::Task<> postThen(tk::Emitter<State> emit, State done, Post post)
{
    return bloc_steps::loadThen(
        std::move(emit), State(AddingDoubt{}), std::move(post), [done = std::move(done)](bool) { return done; },
        doubtErrorOf);
}

// `removed` when `remove` answers with 200; nothing for another success
// status. No loading state: the list stays as it is until it is reloaded.
template<typename Remove>
QCoro::Task<> removeThen(tk::Emitter<State> emit, State removed, Remove remove)
{
    std::optional<State> next;
    try {
        if (co_await remove())
            next = std::move(removed);
    } catch (...) {
        next = doubtErrorOf(std::current_exception());
    }
    if (next)
        emit(std::move(*next));
}

} // namespace

DoubtBloc::DoubtBloc(NetworkHelper networkHelper) : Bloc(DoubtInitial{}), m_networkHelper(std::move(networkHelper))
{
    on<LoadDoubt>([this](LoadDoubt event, Emit emit) { return loadDoubt(std::move(event), std::move(emit)); });
    on<LoadDoubtTeacher>(
        [this](LoadDoubtTeacher event, Emit emit) { return loadDoubtTeacher(std::move(event), std::move(emit)); });
    on<LoadDoubtExam>(
        [this](LoadDoubtExam event, Emit emit) { return loadDoubtExam(std::move(event), std::move(emit)); });
    on<AddDoubt>([this](AddDoubt event, Emit emit) { return addDoubt(std::move(event), std::move(emit)); });
    on<LoadAddDoubtComment>(
        [this](LoadAddDoubtComment event, Emit emit) { return loadDoubtComment(std::move(event), std::move(emit)); });
    on<AddComment>([this](AddComment event, Emit emit) { return addComment(std::move(event), std::move(emit)); });
    on<DeleteDoubt>([this](DeleteDoubt event, Emit emit) { return deleteDoubt(std::move(event), std::move(emit)); });
    on<DeleteComment>(
        [this](DeleteComment event, Emit emit) { return deleteComment(std::move(event), std::move(emit)); });
}

QCoro::Task<> DoubtBloc::loadDoubt(LoadDoubt event, Emit emit)
{
    // A blank user id becomes the signed-in student's in the request
    // (NetworkHelper::getdoubt), so the screens ask for their own doubts
    // with none and for everybody's with "-1".
    tk::Json queries = {{"course_id", event.courseId.toStdString()},
                        {"start", event.start.toStdString()},
                        {"user_id", event.userId.value_or(QString()).toStdString()}};
    return bloc_steps::loadList<DoubtLoaded, NoDoubts, DoubtError>(
        std::move(emit), State(DoubtLoading{}),
        [api = m_networkHelper, queries = std::move(queries)] { return api.getdoubt(queries); });
}

QCoro::Task<> DoubtBloc::loadDoubtTeacher(LoadDoubtTeacher event, Emit emit)
{
    tk::Json queries = {{"courseid", event.courseId.toStdString()}};
    return bloc_steps::loadList<DoubtTeacherLoaded, NoDoubtTeachers, DoubtError>(
        std::move(emit), State(DoubtTeacherLoading{}),
        [api = m_networkHelper, queries = std::move(queries)] { return api.getDoubtTecher(queries); });
}

QCoro::Task<> DoubtBloc::loadDoubtExam(LoadDoubtExam event, Emit emit)
{
    tk::Json queries = {{"start", event.start.toStdString()}};
    return bloc_steps::loadList<DoubtExamLoaded, NoDoubtExams, DoubtError>(
        std::move(emit), State(DoubtExamLoading{}),
        [api = m_networkHelper, queries = std::move(queries)] { return api.getDoubtExam(queries); });
}

QCoro::Task<> DoubtBloc::addDoubt(AddDoubt event, Emit emit)
{
    const LocalRepo store;
    tk::Json body = {{"doubt", event.doubt.toStdString()},         {"exam_id", event.examId.toStdString()},
                     {"user_id", store.getUserId().toStdString()}, {"user_name", store.getUserName().toStdString()},
                     {"course_id", event.courseId.toStdString()},  {"teacher_id", event.teacherId.toStdString()},
                     {"image_url", event.imageUrl.toStdString()},  {"teacher_name", event.teacherName.toStdString()}};
    return postThen(std::move(emit), State(DoubtAdded{}),
                    [api = m_networkHelper, body = std::move(body)] { return api.addDoubt(body); });
}

QCoro::Task<> DoubtBloc::loadDoubtComment(LoadAddDoubtComment event, Emit emit)
{
    tk::Json queries = {{"doubt_id", event.doubtId.toStdString()}, {"start", event.start.toStdString()}};
    // The comment list shares the exam list's loading state.
    return bloc_steps::loadList<AddDoubtCommentLoaded, AddDoubtCommentNoData, AddDoubtCommentError>(
        std::move(emit), State(DoubtExamLoading{}),
        [api = m_networkHelper, queries = std::move(queries)] { return api.getDoubtComment(queries); });
}

QCoro::Task<> DoubtBloc::addComment(AddComment event, Emit emit)
{
    const LocalRepo store;
    tk::Json body = {{"doubt_id", event.doubtId.toStdString()},
                     {"comment", event.comment.toStdString()},
                     {"user_id", store.getUserId().toStdString()},
                     {"user_name", store.getUserName().toStdString()},
                     {"image_url", event.imageUrl.toStdString()}};
    return postThen(std::move(emit), State(CommentAdded{}),
                    [api = m_networkHelper, body = std::move(body)] { return api.addcomment(body); });
}

QCoro::Task<> DoubtBloc::deleteDoubt(DeleteDoubt event, Emit emit)
{
    tk::Json body = {{"doubt_id", event.doubtId.toStdString()}};
    return removeThen(std::move(emit), State(DoubtDeleted{.doubtId = event.doubtId}),
                      [api = m_networkHelper, body = std::move(body)] { return api.deleteDoubt(body); });
}

QCoro::Task<> DoubtBloc::deleteComment(DeleteComment event, Emit emit)
{
    tk::Json body = {{"comment_id", event.commentId.toStdString()}};
    return removeThen(std::move(emit), State(CommentDeleted{.commentId = event.commentId}),
                      [api = m_networkHelper, body = std::move(body)] { return api.deleteDoubtComment(body); });
}
