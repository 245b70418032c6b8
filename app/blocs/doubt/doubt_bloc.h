#pragma once

#include "app/api/network_helper.h"
#include "app/blocs/doubt/doubt_event.h"
#include "app/blocs/doubt/doubt_state.h"
#include "toolkit/bloc/bloc.h"

// The app-wide controller of the doubts: the doubt lists, the exam and
// teacher choices of the ask form, posting and removing doubts, and the
// comments on a doubt. It keeps no data of its own: lists live only in the
// states it emits. Handlers run side by side, so with several doubt screens
// open their states interleave in the order the replies come back.
//
// A failure of any handler emits DoubtError with its text, but for the
// comment list, which has AddDoubtCommentError. A removal answered with a
// success status other than 200 changes nothing and emits nothing.
class DoubtBloc final : public tk::Bloc<DoubtEvent, DoubtState> {
public:
    explicit DoubtBloc(NetworkHelper networkHelper);

private:
    using Emit = tk::Emitter<DoubtState>;

    QCoro::Task<> loadDoubt(LoadDoubt event, Emit emit);
    QCoro::Task<> loadDoubtTeacher(LoadDoubtTeacher event, Emit emit);
    QCoro::Task<> loadDoubtExam(LoadDoubtExam event, Emit emit);
    QCoro::Task<> addDoubt(AddDoubt event, Emit emit);
    QCoro::Task<> loadDoubtComment(LoadAddDoubtComment event, Emit emit);
    QCoro::Task<> addComment(AddComment event, Emit emit);
    QCoro::Task<> deleteDoubt(DeleteDoubt event, Emit emit);
    QCoro::Task<> deleteComment(DeleteComment event, Emit emit);

    NetworkHelper m_networkHelper;
};
