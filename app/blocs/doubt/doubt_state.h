#pragma once

#include "app/models/community/add_doubt_comment_data.h"
#include "app/models/community/doubt_data.h"
#include "app/models/community/doubt_exam_data.h"
#include "app/models/community/doubt_teacher_data.h"

#include <QList>
#include <QString>

#include <variant>

// What DoubtBloc reports. Every doubt screen sees every state, whichever
// screen caused it, and picks out those it reacts to.

struct DoubtInitial {
    bool operator==(const DoubtInitial&) const = default;
};
struct DoubtLoading {
    bool operator==(const DoubtLoading&) const = default;
};
// A non-empty doubt list, in server order.
struct DoubtLoaded {
    QList<DoubtData> doubts;
    bool operator==(const DoubtLoaded&) const = default;
};
struct NoDoubts {
    bool operator==(const NoDoubts&) const = default;
};
// Exam choices or comments are on their way: the comment list shares it.
struct DoubtExamLoading {
    bool operator==(const DoubtExamLoading&) const = default;
};
struct DoubtExamLoaded {
    QList<DoubtExamData> exams;
    bool operator==(const DoubtExamLoaded&) const = default;
};
struct NoDoubtExams {
    bool operator==(const NoDoubtExams&) const = default;
};
struct DoubtTeacherLoading {
    bool operator==(const DoubtTeacherLoading&) const = default;
};
struct DoubtTeacherLoaded {
    QList<DoubtTeacherData> teachers;
    bool operator==(const DoubtTeacherLoaded&) const = default;
};
struct NoDoubtTeachers {
    bool operator==(const NoDoubtTeachers&) const = default;
};
// A doubt or a comment is being posted.
struct AddingDoubt {
    bool operator==(const AddingDoubt&) const = default;
};
struct DoubtAdded {
    bool operator==(const DoubtAdded&) const = default;
};
struct CommentAdded {
    bool operator==(const CommentAdded&) const = default;
};
// Each removal is a state of its own: two in a row must both reach the
// screens, and an equal state would be dropped.
struct DoubtDeleted {
    QString doubtId;
    bool operator==(const DoubtDeleted&) const = default;
};
struct CommentDeleted {
    QString commentId;
    bool operator==(const CommentDeleted&) const = default;
};
// A non-empty comment list, in server order.
struct AddDoubtCommentLoaded {
    QList<AddDoubtCommentData> comments;
    bool operator==(const AddDoubtCommentLoaded&) const = default;
};
struct AddDoubtCommentNoData {
    bool operator==(const AddDoubtCommentNoData&) const = default;
};
struct AddDoubtCommentError {
    QString message;
    bool operator==(const AddDoubtCommentError&) const = default;
};
struct DoubtError {
    QString message;
    bool operator==(const DoubtError&) const = default;
};

using DoubtState = std::variant<DoubtInitial, DoubtLoading, DoubtLoaded, NoDoubts, DoubtExamLoading, DoubtExamLoaded,
                                NoDoubtExams, DoubtTeacherLoading, DoubtTeacherLoaded, NoDoubtTeachers, AddingDoubt,
                                DoubtAdded, CommentAdded, DoubtDeleted, CommentDeleted, AddDoubtCommentLoaded,
                                AddDoubtCommentNoData, AddDoubtCommentError, DoubtError>;
