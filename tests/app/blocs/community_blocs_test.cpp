// The help form's and the testimonials' controllers on the API fixture:
// what each posts, and the states an accepted post, a refusal, a server
// error and a dropped connection end in.

#include "app/blocs/help/help_bloc.h"
#include "app/blocs/testimonials/testimonial_bloc.h"

#include "tests/app/api/api_fixture.h"
#include "tests/app/blocs/states_after.h"

namespace {

using ts::FakeReply;

const QString kHelpPath = QStringLiteral("/api/post/help");
const QString kTestimonialPath = QStringLiteral("/api/post/insert_testimonial");

const LoadHelp kHelp{.email = QStringLiteral("asha@lindmar.example.com"),
                     .photo = QString(),
                     .userName = QStringLiteral("Asha"),
                     .issue = QStringLiteral("Payment Help"),
                     .phone = QStringLiteral("9876543210"),
                     .reason = QStringLiteral("The receipt never came")};

class CommunityBlocsTest : public ApiTest {
protected:
    void SetUp() override
    {
        ApiTest::SetUp();
        signIn(QStringLiteral("token-1"), QStringLiteral("41"));
    }
};

// How each reply ends, after the loading state, with the failure's text.
struct PostCase {
    const char* name;
    FakeReply reply;
    // Empty: accepted.
    QString failure;
};

TEST_F(CommunityBlocsTest, TheHelpFormGoesOutAsTypedAndEndsSubmittedOrInTheFailuresText)
{
    const PostCase cases[] = {
        {"accepted", FakeReply::json({{"status", 200}, {"message", "Thanks"}}), QString()},
        // Another success status is refused with its reason phrase.
        {"refused", FakeReply::json({{"status", 201}, {"message", "Queued"}}, 201), QStringLiteral(" Created")},
        // A server error's own message shows, as every API call shows it.
        {"server error", FakeReply::json({{"status", 500}, {"message", "down"}}, 500), QStringLiteral("down")},
        {"dropped", FakeReply::drop(), QStringLiteral("Some error occured")},
    };
    for (const PostCase& each : cases) {
        SCOPED_TRACE(each.name);
        server.clearRequests();
        server.on("POST", kHelpPath, each.reply);
        HelpBloc bloc{NetworkHelper()};
        const auto states = ts::statesAfter(bloc, {kHelp}, 2);
        ASSERT_EQ(states.size(), 2u);
        EXPECT_EQ(states.front(), HelpState(HelpLoading{}));
        EXPECT_TRUE(each.failure.isEmpty() == std::holds_alternative<HelpSubmitted>(states.back()));
        const auto* error = std::get_if<HelpError>(&states.back());
        EXPECT_EQ(error ? error->message : QString(), each.failure);
        const QList<ts::RecordedRequest> sent = server.requestsTo(kHelpPath);
        ASSERT_EQ(sent.size(), 1);
        EXPECT_EQ(sent[0].formValue(u"email"), "asha@lindmar.example.com");
        EXPECT_EQ(sent[0].formValue(u"issue"), "Payment Help");
        EXPECT_EQ(sent[0].formValue(u"reason"), "The receipt never came");
        EXPECT_EQ(sent[0].formValue(u"phone"), "9876543210");
        EXPECT_EQ(sent[0].formValue(u"username"), "Asha");
        EXPECT_EQ(sent[0].formValue(u"photo"), "");
    }
}

TEST_F(CommunityBlocsTest, ATestimonialGoesOutForTheUserWithTheRatingAsDecimalText)
{
    const PostCase cases[] = {
        {"accepted", FakeReply::json({{"status", 200}, {"message", "ok"}}), QString()},
        // A refusal's text is the whole body the server sent, as the API
        // client prints it.
        {"refused", FakeReply::json({{"message", "Already reviewed"}}, 201),
         QStringLiteral(" {message: Already reviewed}")},
        {"server error", FakeReply::json({{"status", 500}, {"message", "down"}}, 500), QStringLiteral("down")},
        {"dropped", FakeReply::drop(), QStringLiteral("Some error occured")},
    };
    for (const PostCase& each : cases) {
        SCOPED_TRACE(each.name);
        server.clearRequests();
        server.on("POST", kTestimonialPath, each.reply);
        TestimonialBloc bloc{NetworkHelper()};
        const auto states = ts::statesAfter(
            bloc, {AddTestimonialEvent{.testimonial = QStringLiteral("  Clear lectures  "), .rating = 3}}, 2);
        ASSERT_EQ(states.size(), 2u);
        EXPECT_EQ(states.front(), TestimonialState(TestimonialLoading{}));
        EXPECT_TRUE(each.failure.isEmpty() == std::holds_alternative<TestimonialSubmittedState>(states.back()));
        const auto* failed = std::get_if<TestimonialFailedState>(&states.back());
        EXPECT_EQ(failed ? failed->message : QString(), each.failure);
        const QList<ts::RecordedRequest> sent = server.requestsTo(kTestimonialPath);
        ASSERT_EQ(sent.size(), 1);
        EXPECT_EQ(sent[0].formValue(u"user_id"), "41");
        EXPECT_EQ(sent[0].formValue(u"rating"), "3.0");
        EXPECT_EQ(sent[0].formValue(u"testimonial"), "  Clear lectures  ");
    }
}

TEST_F(CommunityBlocsTest, NoStarIsTheRatingZeroPointZeroAndNoStoredUserAnEmptyId)
{
    (void)LocalRepo::writeText(local_repo_keys::kUserId, QString());
    server.on("POST", kTestimonialPath, FakeReply::json({{"status", 200}}));
    TestimonialBloc bloc{NetworkHelper()};
    (void)ts::statesAfter(bloc, {AddTestimonialEvent{.testimonial = QStringLiteral("Good"), .rating = 0}}, 2);
    const QList<ts::RecordedRequest> sent = server.requestsTo(kTestimonialPath);
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].formValue(u"rating"), "0.0");
    EXPECT_EQ(sent[0].formValue(u"user_id"), "");
}

} // namespace
