/*
 * Runs the webinar controller and the zoom controller against the fake server and compares the
 * states they emit. The webinar states are turned into short texts first, so a whole run compares
 * as a list of strings. The join link is built from the stored user as well as from the stream id,
 * so the fixture stores a user before each webinar test. The zoom controller ends in its error
 * without asking the server.
 */
#include "app/blocs/webinar/webinar_bloc.h"
#include "app/blocs/zoom/zoom_bloc.h"

#include "app/models/accounts/sign_in_data.h"
#include "tests/app/api/api_fixture.h"
#include "tests/app/blocs/states_after.h"

#include <QUrlQuery>

#include <type_traits>

namespace {

using ts::FakeReply;

const QString kWebinarAuthPath = QStringLiteral("/api/Livepush/get_schedule_id_by_meetingid");

// The link is written fully encoded, so "%26" stays visible in the text instead of turning back
// into "&". The last branch takes whatever is left as "Error".
QString webinarStateText(const WebinarState& state)
{
    return std::visit(
        [](const auto& value) -> QString {
            using S = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<S, WebinarInitial>)
                return QStringLiteral("Initial");
            else if constexpr (std::is_same_v<S, AuthenticatingWebinarId>)
                return QStringLiteral("Authenticating");
            else if constexpr (std::is_same_v<S, JoinWebinar>)
                return QStringLiteral("Join ") + value.link.toString(QUrl::FullyEncoded);
            else
                return QStringLiteral("Error");
        },
        state);
}

class WebinarBlocTest : public ApiTest {
protected:
    void SetUp() override
    {
        ApiTest::SetUp();
        // The token "t&k=1" holds two characters that separate fields in a query, which lets the
        // link test notice a value that was not encoded.
        signIn(QStringLiteral("t&k=1"), QStringLiteral("41"));
        (void)LocalRepo().setUserData(SignInData{.userid = "41", .token = "t&k=1", .name = "Asha Rao"});
    }

    [[nodiscard]] QStringList statesFor(const QString& streamId, std::size_t count)
    {
        WebinarBloc bloc{NetworkHelper()};
        QStringList texts;
        for (const WebinarState& state : ts::statesAfter(bloc, {AuthenticateWebinarId{streamId}}, count))
            texts.append(webinarStateText(state));
        return texts;
    }
};

// The link is the service's player page for the stored user, each value
// encoded: a token or a stream id holding "&", "=" or "#" adds no field.
TEST_F(WebinarBlocTest, AnAdmittedStreamJoinsThePlayerPageWithEachValueEncoded)
{
    server.on("POST", kWebinarAuthPath, FakeReply::json({{"status", 200}}));
    const QStringList states = statesFor(QStringLiteral("71#a&b"), 2);
    ASSERT_EQ(states.size(), 2) << states.join(u'|').toStdString();
    EXPECT_EQ(states[0], QStringLiteral("Authenticating"));
    EXPECT_EQ(states[1], QStringLiteral("Join https://webinar.lindmar.invalid/webinar-player"
                                        "?webinarId=71%23a%26b&token=t%26k%3D1&name=Asha%20Rao&userId=41"));
    // mid(5) drops "Join ", which is five characters. Left unencoded, "token=t&k=1" would split
    // into two fields and the "#" in the stream id would start the fragment; four fields show that
    // neither happened.
    const QUrlQuery query(QUrl(states[1].mid(5)));
    EXPECT_EQ(query.queryItems(QUrl::FullyDecoded).size(), 4);
    EXPECT_EQ(query.queryItemValue(QStringLiteral("token"), QUrl::FullyDecoded), QStringLiteral("t&k=1"));

    const QList<ts::RecordedRequest> sent = server.requestsTo(kWebinarAuthPath);
    ASSERT_EQ(sent.size(), 1);
    // The body carries the stream id as it was given; the percent encoding belongs to the link
    // only.
    EXPECT_EQ(sent[0].json(), nlohmann::ordered_json({{"meeting_id", ""}, {"stream_id", "71#a&b"}}));
}

// A refusal, a broken answer, a dropped connection and a signed-out user all
// end in the one error state.
TEST_F(WebinarBlocTest, EveryFailureEndsInTheError)
{
    const struct {
        const char* name;
        FakeReply reply;
        bool signedOut;
    } cases[] = {
        {"refused", FakeReply::json({{"status", 400}, {"message", "No such webinar"}}, 400), false},
        {"server error", FakeReply::text("oops", 500), false},
        {"not JSON", FakeReply::text("<html>", 200), false},
        {"dropped", FakeReply::drop(), false},
        {"signed out", FakeReply::json({{"status", 200}}), true},
    };
    // The signed-out row has to stay last, since the removed user is not put back. Its reply is a
    // good one, so only the missing user can cause the error.
    for (const auto& row : cases) {
        server.on("POST", kWebinarAuthPath, row.reply);
        if (row.signedOut)
            (void)LocalRepo().remove(local_repo_keys::kUserData);
        EXPECT_EQ(statesFor(QStringLiteral("71"), 2), (QStringList{"Authenticating", "Error"})) << row.name;
    }
}

using ZoomBlocTest = ApiTest;

TEST_F(ZoomBlocTest, LoadZoomGoesThroughLoadingToTheErrorWithoutARequest)
{
    ZoomBloc bloc{NetworkHelper()};
    EXPECT_TRUE(std::holds_alternative<ZoomInitial>(bloc.state()));
    const std::vector<ZoomState> states = ts::statesAfter(bloc, {LoadZoom{}}, 2);
    EXPECT_EQ(states, (std::vector<ZoomState>{ZoomLoading{}, ZoomError{.message = ZoomBloc::kNothingToLoad}}));
    EXPECT_EQ(server.requestCount(), 0);
}

} // namespace
