// DoubtBloc on the loopback fake: what each event sends (its fields in
// order, the user-id rule, the whole list with "-1"), the states it ends in
// for lists, empty lists, replies that do not read and failures, the removal
// statuses, and two screens' events running side by side.

#include "app/blocs/doubt/doubt_bloc.h"
#include "app/storage/local_repo_keys.h"
#include "tests/app/api/api_fixture.h"
#include "tests/app/api/endpoints/commerce/commerce_samples.h"
#include "tests/app/blocs/states_after.h"
#include "toolkit/json/json.h"

#include <QUrlQuery>

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace std::chrono_literals;
using ts::FakeReply;

tk::Json doubtListReply(tk::Json data)
{
    return samples::statusMsgList(std::move(data));
}

tk::Json withMember(tk::Json record, const char* key, tk::Json value)
{
    record[key] = std::move(value);
    return record;
}

tk::Json withoutMember(tk::Json record, const char* key)
{
    record.erase(key);
    return record;
}

// The names and values a request carried, in the order sent: its query for
// a GET, its form for a POST.
QStringList sentFields(const ts::RecordedRequest& request)
{
    QStringList fields;
    if (request.method == "GET") {
        const QByteArray target = request.target;
        const QUrlQuery query(QString::fromUtf8(target.mid(target.indexOf('?') + 1)));
        for (const auto& [name, value] : query.queryItems(QUrl::FullyDecoded))
            fields.append(name + u'=' + value);
    } else {
        for (const ts::FormField& field : request.formFields())
            fields.append(field.name + u'=' + QString::fromUtf8(field.value));
    }
    return fields;
}

QString failureText(const DoubtState& state)
{
    if (const auto* error = std::get_if<DoubtError>(&state))
        return error->message;
    if (const auto* error = std::get_if<AddDoubtCommentError>(&state))
        return error->message;
    return {};
}

class DoubtBlocTest : public ApiTest {
protected:
    void SetUp() override
    {
        ApiTest::SetUp();
        signIn(QStringLiteral("demo-token"), QStringLiteral("41"));
        const tk::Json list = doubtListReply(tk::Json::array({samples::doubtJson()}));
        server.on("GET", "/api/doubt/get_doubt_list", FakeReply::json(list));
        server.on("GET", "/api/doubt/get_doubt_exams",
                  FakeReply::json(doubtListReply(tk::Json::array({samples::doubtExamJson()}))));
        server.on("GET", "/api/get/getteacherbycourse",
                  FakeReply::json({{"status", 200}, {"message", "ok"}, {"data", {{{"id", "7"}, {"name", "Rao"}}}}}));
        server.on("GET", "/api/doubt/get_doubt_comments",
                  FakeReply::json(doubtListReply(tk::Json::array({samples::commentJson()}))));
        for (const char* post : {"add_doubt", "add_doubt_comment", "remove_doubt", "remove_doubt_comment"})
            server.on("POST", QStringLiteral("/api/doubt/") + QString::fromLatin1(post),
                      FakeReply::json({{"status", 200}, {"message", "ok"}}));
    }

    DoubtBloc bloc{NetworkHelper()};
};

// Every event's one request, its fields in order: the list's user id is the
// event's, or the signed-in student's for a blank or absent one; the posts
// carry the stored user id and name ("" when none is stored).
TEST_F(DoubtBlocTest, EachEventSendsItsFieldsInOrder)
{
    const struct {
        const char* name;
        DoubtEvent event;
        const char* path;
        QStringList fields;
    } cases[] = {
        {"everybody's doubts of every course",
         LoadDoubt{.start = "-1", .courseId = "-1", .userId = QStringLiteral("-1")},
         "/api/doubt/get_doubt_list",
         {"course_id=-1", "start=-1", "user_id=-1"}},
        {"my doubts of a course",
         LoadDoubt{.start = "-1", .courseId = "12", .userId = QString()},
         "/api/doubt/get_doubt_list",
         {"course_id=12", "start=-1", "user_id=41"}},
        {"a user id of spaces",
         LoadDoubt{.start = "-1", .courseId = "12", .userId = QStringLiteral("  ")},
         "/api/doubt/get_doubt_list",
         {"course_id=12", "start=-1", "user_id=41"}},
        {"no user id",
         LoadDoubt{.start = "-1", .courseId = "12", .userId = std::nullopt},
         "/api/doubt/get_doubt_list",
         {"course_id=12", "start=-1", "user_id=41"}},
        {"teachers", LoadDoubtTeacher{.courseId = "12"}, "/api/get/getteacherbycourse", {"courseid=12"}},
        {"exams", LoadDoubtExam{.start = "-1"}, "/api/doubt/get_doubt_exams", {"start=-1"}},
        {"a doubt",
         AddDoubt{.doubt = " Why? ",
                  .examId = "-1",
                  .courseId = "12",
                  .teacherId = "",
                  .imageUrl = "https://cdn.example/a.png",
                  .teacherName = ""},
         "/api/doubt/add_doubt",
         {"doubt= Why? ", "exam_id=-1", "user_id=41", "user_name=", "course_id=12",
          "teacher_id=", "image_url=https://cdn.example/a.png", "teacher_name="}},
        {"comments",
         LoadAddDoubtComment{.doubtId = "4", .start = "-1"},
         "/api/doubt/get_doubt_comments",
         {"doubt_id=4", "start=-1"}},
        {"a comment",
         AddComment{.doubtId = "4", .comment = "Nice", .imageUrl = ""},
         "/api/doubt/add_doubt_comment",
         {"doubt_id=4", "comment=Nice", "user_id=41", "user_name=", "image_url="}},
        {"a doubt's removal", DeleteDoubt{.doubtId = "4"}, "/api/doubt/remove_doubt", {"doubt_id=4"}},
        {"a comment's removal", DeleteComment{.commentId = "9"}, "/api/doubt/remove_doubt_comment", {"comment_id=9"}},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        server.clearRequests();
        (void)ts::statesAfter(bloc, {testCase.event}, 1);
        ASSERT_TRUE(ts::waitFor([&] { return !server.requests().isEmpty(); }));
        const QList<ts::RecordedRequest> sent = server.requests();
        ASSERT_EQ(sent.size(), 1);
        EXPECT_EQ(sent.front().path, QString::fromLatin1(testCase.path));
        EXPECT_EQ(sentFields(sent.front()), testCase.fields);
    }
}

TEST_F(DoubtBlocTest, PostsCarryTheStoredUserName)
{
    (void)LocalRepo::writeText(local_repo_keys::kUserName, QStringLiteral("Asha"));
    (void)ts::statesAfter(bloc, {AddComment{.doubtId = "4", .comment = "Nice", .imageUrl = ""}}, 2);
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_TRUE(sentFields(server.requests().front()).contains(QStringLiteral("user_name=Asha")));
}

// Each list event: its loading state, then the list, its empty state or its
// error state with the reason; the comment list shares the exams' loading
// state and has an error state of its own.
TEST_F(DoubtBlocTest, ListsEndInTheirListTheirEmptyStateOrTheirError)
{
    const tk::Json doubt = samples::doubtJson();
    const tk::Json withoutMessage = withoutMember(doubtListReply(tk::Json::array({doubt})), "message");
    const tk::Json messageOnly = withoutMember(doubtListReply(tk::Json::array({doubt})), "msg");
    const struct {
        const char* name;
        DoubtEvent event;
        const char* path;
        FakeReply reply;
        DoubtState loading;
        // The last state's kind; with an error, part of its text.
        std::size_t outcome;
        const char* failure = "";
    } cases[] = {
        {"a doubt list", LoadDoubt{.start = "-1", .courseId = "-1", .userId = QStringLiteral("-1")},
         "/api/doubt/get_doubt_list", FakeReply::json(doubtListReply(tk::Json::array({doubt}))), DoubtLoading{},
         DoubtState(DoubtLoaded{}).index()},
        {"no doubts", LoadDoubt{.start = "-1", .courseId = "-1"}, "/api/doubt/get_doubt_list",
         FakeReply::json(doubtListReply(tk::Json::array())), DoubtLoading{}, DoubtState(NoDoubts{}).index()},
        {"msg without message", LoadDoubt{.start = "-1", .courseId = "-1"}, "/api/doubt/get_doubt_list",
         FakeReply::json(withoutMessage), DoubtLoading{}, DoubtState(DoubtError{}).index(), "message"},
        {"message without msg", LoadDoubt{.start = "-1", .courseId = "-1"}, "/api/doubt/get_doubt_list",
         FakeReply::json(messageOnly), DoubtLoading{}, DoubtState(DoubtLoaded{}).index()},
        {"a null image", LoadDoubt{.start = "-1", .courseId = "-1"}, "/api/doubt/get_doubt_list",
         FakeReply::json(doubtListReply(tk::Json::array({withMember(doubt, "image", nullptr)}))), DoubtLoading{},
         DoubtState(DoubtError{}).index(), "image"},
        {"a status as text", LoadDoubt{.start = "-1", .courseId = "-1"}, "/api/doubt/get_doubt_list",
         FakeReply::json(withMember(doubtListReply(tk::Json::array({doubt})), "status", "200")), DoubtLoading{},
         DoubtState(DoubtError{}).index(), "status"},
        {"a server failure", LoadDoubt{.start = "-1", .courseId = "-1"}, "/api/doubt/get_doubt_list",
         FakeReply::json({{"message", "Server is down"}}, 500), DoubtLoading{}, DoubtState(DoubtError{}).index(),
         "Server is down"},
        {"exams", LoadDoubtExam{.start = "-1"}, "/api/doubt/get_doubt_exams",
         FakeReply::json(doubtListReply(tk::Json::array({samples::doubtExamJson()}))), DoubtExamLoading{},
         DoubtState(DoubtExamLoaded{}).index()},
        {"no exams", LoadDoubtExam{.start = "-1"}, "/api/doubt/get_doubt_exams",
         FakeReply::json(doubtListReply(tk::Json::array())), DoubtExamLoading{}, DoubtState(NoDoubtExams{}).index()},
        {"no teachers", LoadDoubtTeacher{.courseId = "12"}, "/api/get/getteacherbycourse",
         FakeReply::json({{"status", 200}, {"message", "ok"}, {"data", tk::Json::array()}}), DoubtTeacherLoading{},
         DoubtState(NoDoubtTeachers{}).index()},
        {"teachers that do not read", LoadDoubtTeacher{.courseId = "12"}, "/api/get/getteacherbycourse",
         FakeReply::jsonText("{\"status\":"), DoubtTeacherLoading{}, DoubtState(DoubtError{}).index()},
        {"comments", LoadAddDoubtComment{.doubtId = "4", .start = "-1"}, "/api/doubt/get_doubt_comments",
         FakeReply::json(doubtListReply(tk::Json::array({samples::commentJson()}))), DoubtExamLoading{},
         DoubtState(AddDoubtCommentLoaded{}).index()},
        {"no comments", LoadAddDoubtComment{.doubtId = "4", .start = "-1"}, "/api/doubt/get_doubt_comments",
         FakeReply::json(doubtListReply(tk::Json::array())), DoubtExamLoading{},
         DoubtState(AddDoubtCommentNoData{}).index()},
        {"a comment with a bad date", LoadAddDoubtComment{.doubtId = "4", .start = "-1"},
         "/api/doubt/get_doubt_comments",
         FakeReply::json(doubtListReply(tk::Json::array({withMember(samples::commentJson(), "datetime", "soon")}))),
         DoubtExamLoading{}, DoubtState(AddDoubtCommentError{}).index(), "datetime"},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        server.on("GET", QString::fromLatin1(testCase.path), testCase.reply);
        DoubtBloc fresh{NetworkHelper()};
        EXPECT_EQ(fresh.state(), DoubtState(DoubtInitial{}));
        const std::vector<DoubtState> states = ts::statesAfter(fresh, {testCase.event}, 2);
        ASSERT_EQ(states.size(), 2u);
        EXPECT_EQ(states.front(), testCase.loading);
        EXPECT_EQ(states.back().index(), testCase.outcome);
        EXPECT_TRUE(failureText(states.back()).contains(QString::fromLatin1(testCase.failure)))
            << failureText(states.back()).toStdString();
    }
    // The lists hold the records in server order.
    server.on("GET", "/api/doubt/get_doubt_list",
              FakeReply::json(doubtListReply(tk::Json::array({doubt, withMember(doubt, "id", "5")}))));
    const std::vector<DoubtState> states =
        ts::statesAfter(bloc, {LoadDoubt{.start = "-1", .courseId = "-1", .userId = QStringLiteral("-1")}}, 2);
    ASSERT_EQ(states.size(), 2u);
    const auto* loaded = std::get_if<DoubtLoaded>(&states.back());
    ASSERT_TRUE(loaded);
    ASSERT_EQ(loaded->doubts.size(), 2);
    EXPECT_EQ(loaded->doubts.at(0).id, u"4");
    EXPECT_EQ(loaded->doubts.at(1).id, u"5");
    EXPECT_TRUE(loaded->doubts.at(0).image.isEmpty());
}

// Posts go through AddingDoubt to their own stored state; removals have no
// loading state and emit only for 200; every failure is DoubtError.
TEST_F(DoubtBlocTest, PostsAndRemovalsEndInTheirStateOnlyWhenStored)
{
    const AddDoubt doubt{.doubt = "Why?", .examId = "-1", .courseId = "12"};
    const AddComment comment{.doubtId = "4", .comment = "Nice"};
    const struct {
        const char* name;
        DoubtEvent event;
        const char* path;
        FakeReply reply;
        std::vector<DoubtState> states;
    } cases[] = {
        {"a doubt stored",
         doubt,
         "/api/doubt/add_doubt",
         FakeReply::json({{"status", 200}, {"message", "ok"}}),
         {AddingDoubt{}, DoubtAdded{}}},
        {"a comment stored",
         comment,
         "/api/doubt/add_doubt_comment",
         FakeReply::json({{"status", 200}, {"message", "ok"}}),
         {AddingDoubt{}, CommentAdded{}}},
        {"a doubt refused",
         doubt,
         "/api/doubt/add_doubt",
         FakeReply::json({{"message", "Bad doubt"}}, 400),
         {AddingDoubt{}, DoubtError{"Bad doubt"}}},
        {"a doubt removed",
         DeleteDoubt{"4"},
         "/api/doubt/remove_doubt",
         FakeReply::json({{"status", 200}}),
         {DoubtDeleted{"4"}}},
        {"a doubt answered 201",
         DeleteDoubt{"4"},
         "/api/doubt/remove_doubt",
         FakeReply::json({{"status", 201}}, 201),
         {}},
        {"a comment removed",
         DeleteComment{"9"},
         "/api/doubt/remove_doubt_comment",
         FakeReply::json({{"status", 200}}),
         {CommentDeleted{"9"}}},
        {"a comment answered 201",
         DeleteComment{"9"},
         "/api/doubt/remove_doubt_comment",
         FakeReply::json({{"status", 201}}, 201),
         {}},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        server.on("POST", QString::fromLatin1(testCase.path), testCase.reply);
        server.clearRequests();
        DoubtBloc fresh{NetworkHelper()};
        const std::vector<DoubtState> states =
            ts::statesAfter(fresh, {testCase.event}, std::max<std::size_t>(testCase.states.size(), 1));
        EXPECT_EQ(server.requests().size(), 1) << "every post goes out once";
        EXPECT_EQ(states, testCase.states);
    }
    // A transport failure of a removal is an error too.
    server.on("POST", "/api/doubt/remove_doubt", FakeReply::json({{"message", "Server is down"}}, 500));
    const std::vector<DoubtState> failed = ts::statesAfter(bloc, {DeleteDoubt{"4"}}, 1);
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_TRUE(std::holds_alternative<DoubtError>(failed.front()));
}

// Two screens' events at once: the discussion's reload and the comment
// page's list run side by side, their states in the order the replies come.
TEST_F(DoubtBlocTest, EventsOfTwoScreensInterleaveInTheOrderTheirRepliesCome)
{
    server.on("GET", "/api/doubt/get_doubt_list",
              FakeReply::json(doubtListReply(tk::Json::array({samples::doubtJson()}))).delayedBy(300ms));
    const std::vector<DoubtState> states =
        ts::statesAfter(bloc,
                        {LoadDoubt{.start = "-1", .courseId = "-1", .userId = QStringLiteral("-1")},
                         LoadAddDoubtComment{.doubtId = "4", .start = "-1"}},
                        4);
    ASSERT_EQ(states.size(), 4u);
    EXPECT_EQ(states.at(0), DoubtState(DoubtLoading{}));
    EXPECT_EQ(states.at(1), DoubtState(DoubtExamLoading{}));
    EXPECT_TRUE(std::holds_alternative<AddDoubtCommentLoaded>(states.at(2)));
    EXPECT_TRUE(std::holds_alternative<DoubtLoaded>(states.at(3)));
}

} // namespace
