#pragma once

#include <QString>

#include <optional>
#include <variant>

// What the doubt screens ask of the app-wide DoubtBloc. Every list request of
// these screens sends `start` "-1": the whole list in one reply.

// A course's doubts ("-1": every course). `userId` "-1" asks for everybody's;
// a blank or absent one for the signed-in student's own.
struct LoadDoubt {
    QString start;
    QString courseId;
    std::optional<QString> userId;
    bool operator==(const LoadDoubt&) const = default;
};
// The teachers of a course a doubt can be addressed to.
struct LoadDoubtTeacher {
    QString courseId;
    bool operator==(const LoadDoubtTeacher&) const = default;
};
// The exams a doubt can be filed under.
struct LoadDoubtExam {
    QString start;
    bool operator==(const LoadDoubtExam&) const = default;
};
// Posts a doubt as the signed-in student; the text as typed.
struct AddDoubt {
    QString doubt;
    QString examId;
    QString courseId;
    QString teacherId;
    QString imageUrl;
    QString teacherName;
    bool operator==(const AddDoubt&) const = default;
};
// The comments on a doubt.
struct LoadAddDoubtComment {
    QString doubtId;
    QString start;
    bool operator==(const LoadAddDoubtComment&) const = default;
};
// Posts a comment on a doubt as the signed-in student; the text as typed.
struct AddComment {
    QString doubtId;
    QString comment;
    QString imageUrl;
    bool operator==(const AddComment&) const = default;
};
struct DeleteDoubt {
    QString doubtId;
    bool operator==(const DeleteDoubt&) const = default;
};
struct DeleteComment {
    QString commentId;
    bool operator==(const DeleteComment&) const = default;
};

using DoubtEvent = std::variant<LoadDoubt, LoadDoubtTeacher, LoadDoubtExam, AddDoubt, LoadAddDoubtComment, AddComment,
                                DeleteDoubt, DeleteComment>;
