/*
 * Runs UpdateProfileBloc against a scripted HTTP server and compares the states it emits, the
 * requests the server recorded and the data left in LocalRepo. Saving takes two steps:
 * InitiateProfileUpdate compares old and new values and ends in a decision state, while
 * UpdateProfileData and AadhaarVerificationEvent post the form and, once accepted, change the
 * stored data. The server and the sign-in come from the authentication fixture, and a test has to
 * call signIn() before an update can be posted. Replies must be scripted before the event is sent,
 * and some tests clear the recorded requests between cases that share the server.
 */
#include "app/blocs/update_profile/update_profile_bloc.h"

#include "app/models/accounts/sign_in_data.h"
#include "app/models/accounts/user_profile.h"
#include "app/storage/local_repo.h"
#include "tests/app/blocs/authentication_fixture.h"
#include "tests/app/blocs/states_after.h"
#include "tests/app/models/accounts/account_samples.h"

#include <optional>
#include <vector>

namespace {

using ts::FakeReply;
using UpdateProfileBlocTest = AuthenticationTest;

const QString kUpdatePath = QStringLiteral("/api/post/update_profilev3");
const QString kCodePath = QStringLiteral("/api/get/sendotpv2");
// Typed as the state variant and not as UpdateProfileLoading, so it can stand in the expected
// vectors and be compared with a recorded state directly.
const UpdateProfileState kLoading = UpdateProfileLoading{};

// The status is a Json value so that a case can send it as text, such as "200". It goes into the
// body and leaves the HTTP status alone. The data defaults to a text because null data makes the
// bloc report an error even with status 200.
FakeReply updateReply(tk::Json status, tk::Json data = "done")
{
    return FakeReply::json({{"status", std::move(status)}, {"message", "ok"}, {"data", std::move(data)}});
}

// Keeps the order and any repeated names, so comparing the result catches a field that is moved,
// doubled, missing or extra.
QStringList fieldNames(const ts::RecordedRequest& request)
{
    QStringList names;
    for (const ts::FormField& field : request.formFields())
        names.append(field.name);
    return names;
}

SignInData storedSample()
{
    return SignInData::fromJson(samples::signInDataJson());
}

// The old values are fixed at "Asha" and 9876543210, so a case states only what the user typed.
// Passing that same pair again means that nothing changed, and any photo is then the deciding
// value.
InitiateProfileUpdate save(const char* newName, const char* newPhone, std::optional<QString> photo = std::nullopt)
{
    return {.user = storedSample(),
            .oldName = QStringLiteral("Asha"),
            .oldPhone = QStringLiteral("9876543210"),
            .newName = QString::fromUtf8(newName),
            .newPhone = QString::fromUtf8(newPhone),
            .photoUrl = std::move(photo)};
}

TEST_F(UpdateProfileBlocTest, SaveChangesDecidesWhatFollows)
{
    signIn();
    // A body with a status and no data is enough for the code request to count as sent.
    server.on("GET", kCodePath, FakeReply::json({{"status", 200}}));
    struct Case {
        const char* name;
        InitiateProfileUpdate event;
        UpdateProfileState outcome;
        int codeRequests;
    };
    // "Asha " differs from "Asha" by its trailing blank and so counts as a new name, whereas a
    // photo of two blanks is treated as absent. 0123456789 has ten digits but fails on its leading
    // zero, "91234 56780" on the space and 912345678 on its length. None of the refused numbers
    // costs a code request.
    const std::vector<Case> cases = {
        {"nothing changed", save("Asha", "9876543210"), NoChanges{}, 0},
        {"a photo of only blanks is no photo", save("Asha", "9876543210", QStringLiteral("  ")), NoChanges{}, 0},
        {"a new photo", save("Asha", "9876543210", QStringLiteral("https://cdn/p.jpg")),
         UpdateOnlyName{.photoUrl = QStringLiteral("https://cdn/p.jpg")}, 0},
        {"the name alone", save("Asha K", "9876543210"), UpdateOnlyName{}, 0},
        {"the name compared exactly", save("Asha ", "9876543210"), UpdateOnlyName{}, 0},
        {"a new ten-digit phone", save("Asha", "9123456780"), VerifyPhoneForProfileUpdate{}, 1},
        {"a new phone with a country code", save("Asha", "+919123456780"), VerifyPhoneForProfileUpdate{}, 1},
        {"a leading zero", save("Asha", "0123456789"), InvalidPhoneNumber{}, 0},
        {"a space", save("Asha", "91234 56780"), InvalidPhoneNumber{}, 0},
        {"nine digits", save("Asha", "912345678"), InvalidPhoneNumber{}, 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // The server is shared by all cases. Without clearing, the country code case would count 2
        // code requests, its own and the one from the ten-digit case before it.
        server.clearRequests();
        UpdateProfileBloc bloc{NetworkHelper()};
        EXPECT_EQ(ts::statesAfter(bloc, {test.event}, 2), (std::vector<UpdateProfileState>{kLoading, test.outcome}));
        EXPECT_EQ(server.requestsTo(kCodePath).size(), test.codeRequests);
        EXPECT_TRUE(server.requestsTo(kUpdatePath).isEmpty()) << "the decision itself sends no update";
    }
    // Repeats the valid phone case to look inside its request. If no request arrived, value(0)
    // gives an empty one, so the checks below fail instead of reading past the end.
    const ts::RecordedRequest code = [&] {
        server.clearRequests();
        UpdateProfileBloc bloc{NetworkHelper()};
        (void)ts::statesAfter(bloc, {save("Asha", "9123456780")}, 2);
        return server.requestsTo(kCodePath).value(0);
    }();
    EXPECT_EQ(code.queryValue(u"phone"), QStringLiteral("9123456780"));
    EXPECT_TRUE(code.queryValue(u"device_id").has_value());
}

// The form's progress dialog must close: a code that cannot be sent ends in
// the error state with the failure's text.
TEST_F(UpdateProfileBlocTest, ACodeThatCannotBeSentEndsInTheErrorState)
{
    signIn();
    // The server's own "slow down" is not what the user sees: for HTTP 429 the state carries a
    // fixed text.
    server.on("GET", kCodePath, FakeReply::json({{"status", 429}, {"message", "slow down"}}, 429));
    UpdateProfileBloc bloc{NetworkHelper()};
    EXPECT_EQ(ts::statesAfter(bloc, {save("Asha", "9123456780")}, 2),
              (std::vector<UpdateProfileState>{
                  kLoading, UpdateProfileError{
                                .message = QStringLiteral("Too many requests! Please try again after sometime.")}}));
}

// Without a photo or with an empty one, photo_url is left out of the form. A single blank is sent,
// unlike in the decision step, where a photo of blanks counts as none.
TEST_F(UpdateProfileBlocTest, AnAcceptedUpdateSendsItsFieldsInOrderAndStoresTheNewName)
{
    signIn();
    server.on("POST", kUpdatePath, updateReply(200));
    for (const auto& [photo, sent] : std::vector<std::pair<std::optional<QString>, bool>>{
             {std::nullopt, false}, {QString(), false}, {QStringLiteral(" "), true}}) {
        server.clearRequests();
        UpdateProfileBloc bloc{NetworkHelper()};
        const UpdateProfileData event{.name = QStringLiteral("Asha K"),
                                      .phone = QStringLiteral("9123456780"),
                                      .district = QStringLiteral("Kollam"),
                                      .photoUrl = photo};
        EXPECT_EQ(ts::statesAfter(bloc, {event}, 2),
                  (std::vector<UpdateProfileState>{kLoading, UpdateProfileSuccess{}}));
        const ts::RecordedRequest request = server.requestsTo(kUpdatePath).value(0);
        // The order is part of the expectation, with photo_url last when it is present.
        QStringList expected = {u"name"_qs,       u"phone"_qs,       u"userid"_qs,     u"district"_qs,
                                u"mydeviceid"_qs, u"update_type"_qs, u"devicetoken"_qs};
        if (sent)
            expected.append(u"photo_url"_qs);
        EXPECT_EQ(fieldNames(request), expected);
        // The event carries no user id, update type or device token, so the bloc has to add them
        // itself.
        EXPECT_EQ(request.formValue(u"userid"), QStringLiteral("41"));
        EXPECT_EQ(request.formValue(u"update_type"), QStringLiteral("PROFILE_UPDATE"));
        EXPECT_EQ(request.formValue(u"devicetoken"), QStringLiteral("t0k"));
        EXPECT_EQ(request.formValue(u"district"), QStringLiteral("Kollam"));
        // Polled, because the success state may be seen before the write to the store has
        // finished. The phone is read once the name has arrived.
        EXPECT_TRUE(ts::waitFor([] { return LocalRepo().getUserData()->name == u"Asha K"; }));
        EXPECT_EQ(LocalRepo().getUserData()->phone, QStringLiteral("9123456780"));
    }
}

TEST_F(UpdateProfileBlocTest, ARefusedOrUnreadableUpdateReportsWhyAndStoresNothing)
{
    // An empty message means that the exact wording is left open; the error then only has to
    // mention "data".
    struct Case {
        const char* name;
        FakeReply reply;
        std::optional<QString> message;
    };
    // The first three replies differ in the body alone. A body status of 400 turns the data text
    // into the message, not the "ok" beside it, and "200" as text is rejected, not converted. With
    // HTTP 403 the body's "no" gives way to a fixed text.
    const std::vector<Case> cases = {
        {"refused in the body", updateReply(400, "Phone already used"), QStringLiteral("Phone already used")},
        {"status as text", updateReply("200", "not a number"),
         QStringLiteral(R"("status": expected an integer, got a string)")},
        {"no explanation", updateReply(200, nullptr), std::nullopt},
        {"forbidden", FakeReply::json({{"message", "no"}}, 403), QStringLiteral("Access forbidden")},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Signing in again for each case puts "Asha" back in the store, so the last check would
        // show "Other" if this reply had been saved.
        signIn();
        server.on("POST", kUpdatePath, test.reply);
        UpdateProfileBloc bloc{NetworkHelper()};
        const std::vector<UpdateProfileState> states = ts::statesAfter(
            bloc, {UpdateProfileData{.name = QStringLiteral("Other"), .phone = QStringLiteral("9876543210")}}, 2);
        ASSERT_EQ(states.size(), 2U);
        EXPECT_EQ(states[0], kLoading);
        const auto* error = std::get_if<UpdateProfileError>(&states[1]);
        ASSERT_TRUE(error);
        if (test.message)
            EXPECT_EQ(error->message, *test.message);
        else
            EXPECT_TRUE(error->message.contains(u"data")) << error->message.toStdString();
        EXPECT_EQ(LocalRepo().getUserData()->name, QStringLiteral("Asha"));
    }
}

TEST_F(UpdateProfileBlocTest, NobodySignedInIsAnErrorWithoutARequest)
{
    // The server would accept an update, so the empty request list below shows that the bloc
    // stopped by itself.
    server.on("POST", kUpdatePath, updateReply(200));
    UpdateProfileBloc bloc{NetworkHelper()};
    const std::vector<UpdateProfileState> states =
        ts::statesAfter(bloc, {AadhaarVerificationEvent{.aadhaarImageUrl = QStringLiteral("https://cdn/a.jpg")}}, 2);
    ASSERT_EQ(states.size(), 2U);
    EXPECT_TRUE(std::holds_alternative<UpdateProfileError>(states[1]));
    EXPECT_TRUE(server.requestsTo(kUpdatePath).isEmpty());
}

TEST_F(UpdateProfileBlocTest, TheAadhaarImageGoesWithTheStoredNameAndPhoneAndIsKeptInTheProfile)
{
    // A profile has to be stored as well as the sign-in, since the accepted image is written into
    // it and read back from there.
    signIn();
    (void)LocalRepo().setUserProfileData(
        UserProfile::fromJson(tk::parseJson(QString::fromUtf8(samples::kUserProfile))));
    server.on("POST", kUpdatePath, updateReply(200));
    UpdateProfileBloc bloc{NetworkHelper()};
    EXPECT_EQ(
        ts::statesAfter(bloc, {AadhaarVerificationEvent{.aadhaarImageUrl = QStringLiteral("https://cdn/a.jpg")}}, 2),
        (std::vector<UpdateProfileState>{kLoading, AadhaarVerified{}}));
    const ts::RecordedRequest request = server.requestsTo(kUpdatePath).value(0);
    // Unlike a profile update, this form has no district and no update_type.
    EXPECT_EQ(fieldNames(request), (QStringList{u"name"_qs, u"phone"_qs, u"userid"_qs, u"mydeviceid"_qs,
                                                u"devicetoken"_qs, u"aadhar_image_url"_qs}));
    EXPECT_EQ(request.formValue(u"name"), QStringLiteral("Asha"));
    EXPECT_EQ(request.formValue(u"phone"), QStringLiteral("9876543210"));
    EXPECT_TRUE(ts::waitFor([] {
        return ts::runTask(LocalRepo().getUserProfileData()).aadharImage == QStringLiteral("https://cdn/a.jpg");
    }));

    // Refused: the stored profile keeps its image.
    server.on("POST", kUpdatePath, updateReply(400, "Image unreadable"));
    // The same bloc is used again, now with the refusing reply in place of the accepting one. The
    // data text becomes the message, and a.jpg must survive the attempt with b.jpg.
    EXPECT_EQ(
        ts::statesAfter(bloc, {AadhaarVerificationEvent{.aadhaarImageUrl = QStringLiteral("https://cdn/b.jpg")}}, 2),
        (std::vector<UpdateProfileState>{kLoading, UpdateProfileError{.message = QStringLiteral("Image unreadable")}}));
    EXPECT_EQ(ts::runTask(LocalRepo().getUserProfileData()).aadharImage, QStringLiteral("https://cdn/a.jpg"));
}

} // namespace
