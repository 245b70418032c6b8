// AskDoubtBloc and ViewAnswerBloc on the loopback fake: the states each
// reply ends in (matches absent, null, empty or present; an unreachable
// service as no matches; other failures as errors), and the relay's requests
// as sent: their form fields in order and the doubt service's two headers
// only, none of the API's.

#include "app/api/doubt_client.h"
#include "app/blocs/ask_doubt/ask_doubt_bloc.h"
#include "app/blocs/view_answers/view_answer_bloc.h"
#include "app/config/flavor_config.h"
#include "config/build_settings.h"
#include "tests/app/api/api_fixture.h"
#include "tests/app/api/endpoints/commerce/commerce_samples.h"
#include "tests/app/blocs/states_after.h"
#include "toolkit/json/json.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

using ts::FakeReply;

// Both routes are answered by the loopback server, which stands in for the relay to the doubt
// service.
const QString kAskRoute = QStringLiteral("/api/post/doubtnut_ask");
const QString kAnswerRoute = QStringLiteral("/api/post/doubtnut_view_answer");

// The sample question with only its match list exchanged, so a case differs from the good reply in
// that one value. Passing null keeps the key with a null value.
tk::Json withMatches(tk::Json matches)
{
    tk::Json question = samples::doubtnutQuestionJson();
    question["matched_questions"] = std::move(matches);
    return samples::statusMessage(std::move(question));
}

// Here the key itself is gone, which is a different reply from one with a null list.
tk::Json withoutMatches()
{
    tk::Json question = samples::doubtnutQuestionJson();
    question.erase("matched_questions");
    return samples::statusMessage(std::move(question));
}

// Each field as "name=text" in the order sent. Comparing the whole list catches an extra, repeated
// or misplaced field as well as a wrong value.
QStringList sentForm(const ts::RecordedRequest& request)
{
    QStringList fields;
    for (const ts::FormField& field : request.formFields())
        fields.append(field.name + u'=' + field.text());
    return fields;
}

// The kind of the last state, and the failure's text when it is one.
template<typename State>
std::pair<std::size_t, QString> outcomeOf(const std::vector<State>& states)
{
    // `back()` must not be called on an empty vector. variant_npos is no state's index, so the
    // result matches none of the expected outcomes.
    if (states.empty())
        return {std::variant_npos, {}};
    const State& last = states.back();
    QString failure;
    std::visit(
        [&failure](const auto& state) {
            // Decided at compile time for each kind of state: one without a `message` member
            // leaves the text empty.
            if constexpr (requires { state.message; })
                failure = state.message;
        },
        last);
    return {last.index(), failure};
}

// Both blocs are members, so each test gets new ones, made before SetUp runs. Within a test they
// are used again from case to case.
class InstantDoubtBlocsTest : public ApiTest {
protected:
    void SetUp() override
    {
        ApiTest::SetUp();
        // Reset before and after each test, so that no client is carried over from one test to the
        // next.
        DoubtClient::resetForTesting();
        // A signed-in student on a linked course: none of it may reach the relay.
        signIn(QStringLiteral("student-token"), QStringLiteral("41"));
        // Set on the shared config so that the header and field checks mean something: a linked
        // course or a student's token that slipped into a relay request would show up there.
        FlavorConfig::instance().currentLinkedCourseId = QStringLiteral("77");
    }

    void TearDown() override
    {
        DoubtClient::resetForTesting();
        ApiTest::TearDown();
    }

    AskDoubtBloc ask{NetworkHelper()};
    ViewAnswerBloc answer{NetworkHelper()};
};

// A dropped connection and a 500 count as no matches. A reply that arrives but cannot be used,
// such as a 201, a body that is not JSON or a match lacking a key, is an error.
TEST_F(InstantDoubtBlocsTest, AskingEndsInTheMatchesNoMatchesOrAnError)
{
    // The indexes come from sample states, so the table does not depend on the order of the
    // variant's alternatives.
    const std::size_t loaded = AskDoubtState(AskDoubtLoaded{}).index();
    const std::size_t noData = AskDoubtState(AskDoubtNoData{}).index();
    const std::size_t error = AskDoubtState(AskDoubtError{}).index();
    tk::Json matchWithoutSubject = samples::doubtnutQuestionJson()["matched_questions"][0];
    matchWithoutSubject.erase("subject");
    const struct {
        const char* name;
        FakeReply reply;
        std::size_t outcome;
        // Part of the error's text.
        const char* failure = "";
    } cases[] = {
        {"matches", FakeReply::json(samples::statusMessage(samples::doubtnutQuestionJson())), loaded},
        {"no match list", FakeReply::json(withoutMatches()), noData},
        {"a null match list", FakeReply::json(withMatches(nullptr)), noData},
        {"an empty match list", FakeReply::json(withMatches(tk::Json::array())), noData},
        {"a dropped connection", FakeReply::drop(), noData},
        {"a server failure", FakeReply::json({{"message", "down"}}, 500), noData},
        {"another success status", FakeReply::json(samples::statusMessage(samples::doubtnutQuestionJson()), 201), error,
         "Created"},
        {"a body that is not JSON", FakeReply::text("<html>busy</html>"), error},
        {"a match without its subject", FakeReply::json(withMatches(tk::Json::array({matchWithoutSubject}))), error,
         "subject"},
        {"a question id as a number", FakeReply::json([] {
             // The id is a number here instead of a string. It is not converted: the load fails,
             // and the error names the field.
             tk::Json reply = samples::statusMessage(samples::doubtnutQuestionJson());
             reply["data"]["question_id"] = 5;
             return reply;
         }()),
         error, "question_id"},
    };
    // The same bloc goes through all the cases, so each one also shows that it can start over from
    // the way the last one ended.
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        server.on("POST", kAskRoute, testCase.reply);
        // Two states are awaited: loading, and the one the request ends in.
        const std::vector<AskDoubtState> states =
            ts::statesAfter(ask, {LoadApi{.imageUrl = QStringLiteral("https://cdn.example.com/q.png")}}, 2);
        ASSERT_EQ(states.size(), 2U);
        EXPECT_TRUE(std::holds_alternative<AskDoubtLoading>(states.front()));
        const auto [kind, failure] = outcomeOf(states);
        EXPECT_EQ(kind, testCase.outcome);
        // An empty `failure` is contained in every text, so rows that leave it out check only the
        // kind of state.
        EXPECT_TRUE(failure.contains(QString::fromLatin1(testCase.failure))) << failure.toStdString();
    }
    // The matches come as the service listed them.
    server.on("POST", kAskRoute, FakeReply::json(samples::statusMessage(samples::doubtnutQuestionJson())));
    const std::vector<AskDoubtState> states = ts::statesAfter(ask, {LoadApi{.imageUrl = QStringLiteral("u")}}, 2);
    const auto* shown = std::get_if<AskDoubtLoaded>(&states.back());
    ASSERT_TRUE(shown);
    // Compares the whole question with the parsed sample, so a dropped or reordered match would
    // fail.
    EXPECT_EQ(shown->question, DoubtnutQuestionData::fromJson(samples::doubtnutQuestionJson()));
}

// Unlike asking, an answer has no outcome for an absent result: here a dropped connection and a
// 500 are errors too.
TEST_F(InstantDoubtBlocsTest, AnAnswerEndsInItsDetailsOrAnError)
{
    const std::size_t loaded = ViewAnswerState(ViewAnswerLoaded{}).index();
    const std::size_t error = ViewAnswerState(ViewAnswerError{}).index();
    // The answer without its view id, which alone must be enough to make the load fail.
    tk::Json noViewId = samples::answerVideoJson();
    noViewId.erase("view_id");
    const struct {
        const char* name;
        FakeReply reply;
        std::size_t outcome;
    } cases[] = {
        {"an answer", FakeReply::json(samples::statusMessage(samples::answerVideoJson())), loaded},
        {"a server failure", FakeReply::json({{"message", "down"}}, 500), error},
        {"a dropped connection", FakeReply::drop(), error},
        {"a body that is not JSON", FakeReply::text("{\"status\":200,"), error},
        {"no view id", FakeReply::json(samples::statusMessage(noViewId)), error},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        server.on("POST", kAnswerRoute, testCase.reply);
        const std::vector<ViewAnswerState> states = ts::statesAfter(
            answer, {LoadAnswer{.parentId = QStringLiteral("q1"), .questionId = QStringLiteral("m1")}}, 2);
        ASSERT_EQ(states.size(), 2U);
        EXPECT_TRUE(std::holds_alternative<ViewAnswerLoading>(states.front()));
        const auto [kind, failure] = outcomeOf(states);
        EXPECT_EQ(kind, testCase.outcome);
        // An error names its reason.
        EXPECT_EQ(failure.isEmpty(), kind != error) << failure.toStdString();
    }
    // A second try after a failure gets the answer.
    server.on("POST", kAnswerRoute, FakeReply::json(samples::statusMessage(samples::answerVideoJson())));
    // The last case of the table left this bloc in an error, so this is a retry on the same
    // object.
    const std::vector<ViewAnswerState> states =
        ts::statesAfter(answer, {LoadAnswer{.parentId = QStringLiteral("q1"), .questionId = QStringLiteral("m1")}}, 2);
    const auto* shown = std::get_if<ViewAnswerLoaded>(&states.back());
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->answer.viewId, u"v1");
}

// Both relay calls: the form fields in order, the doubt service's token and
// package name, and none of the API's own headers or linked-course fields.
TEST_F(InstantDoubtBlocsTest, TheRelayGetsItsFormFieldsInOrderAndItsTwoHeadersOnly)
{
    server.on("POST", kAskRoute, FakeReply::json(samples::statusMessage(samples::doubtnutQuestionJson())));
    server.on("POST", kAnswerRoute, FakeReply::json(samples::statusMessage(samples::answerVideoJson())));
    (void)ts::statesAfter(ask, {LoadApi{.imageUrl = QStringLiteral("https://cdn.example.com/q.png")}}, 2);
    (void)ts::statesAfter(answer, {LoadAnswer{.parentId = QStringLiteral("q1"), .questionId = QStringLiteral("m1")}},
                          2);

    // All requests the server got, in order. Exactly two means that neither bloc sent anything
    // besides its own call.
    const QList<ts::RecordedRequest> sent = server.requests();
    ASSERT_EQ(sent.size(), 2);
    // Compared as whole lists, so a field added for the linked course "77" would fail here.
    EXPECT_EQ(sentForm(sent[0]), QStringList{QStringLiteral("image_url=https://cdn.example.com/q.png")});
    EXPECT_EQ(sentForm(sent[1]), (QStringList{QStringLiteral("parent_id=q1"), QStringLiteral("question_id=m1")}));
    // What the HTTP client adds on its own.
    const std::set<QByteArray> transport = {"host",       "content-type",    "content-length",  "connection",
                                            "user-agent", "accept-encoding", "accept-language", "mime-version"};
    for (const ts::RecordedRequest& request : sent) {
        SCOPED_TRACE(request.path.toStdString());
        // Only the start is compared, because a multipart content type goes on with a boundary.
        EXPECT_TRUE(request.header("content-type").startsWith("multipart/form-data"));
        // What is left after the transport's own headers, in the order sent. Names are lowercased
        // for the lookup only, as HTTP header names ignore case, so a header that is not expected
        // ends up in this list and fails the comparison.
        QList<QByteArray> own;
        for (const auto& [name, value] : request.headers)
            if (!transport.contains(name.toLower()))
                own.append(name);
        EXPECT_EQ(own, (QList<QByteArray>{"x-auth-token", "package_name"}));
        // Compared, never printed: the token is a secret.
        EXPECT_TRUE(request.header("x-auth-token") == QByteArray(settings::kDoubtServiceToken))
            << "the token is not the build setting's";
        EXPECT_EQ(request.header("package_name"), QByteArray(settings::kDoubtServicePackageName));
    }
}

} // namespace
