/*
 * Checks the password login's records: the signed-in user, its making from a verified OTP user,
 * and the response around it. Here the required members are strict about presence and kind, where
 * the OTP user is loose. Samples are round-tripped or spoiled in one member, and
 * ts::formatErrorPath gives the member at which a parse fails.
 */
#include "app/models/accounts/otp_sign_in_user_model.h"
#include "app/models/accounts/sign_in_data.h"
#include "app/models/accounts/sign_in_response.h"

#include "tests/app/models/accounts/account_samples.h"
#include "tests/app/models/format_error_path.h"
#include "tests/support/qt_printers.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

TEST(SignInData, WritesBackTheAnswerMemberForMemberInOrderAndReadsItsOwnJsonBack)
{
    const tk::Json answer = samples::signInDataJson();
    const SignInData user = SignInData::fromJson(answer);

    EXPECT_EQ(user.userid, QStringLiteral("41"));
    EXPECT_EQ(user.appCategory, QStringLiteral("3,7"));
    EXPECT_EQ(user.reportUrl, std::nullopt);
    EXPECT_EQ(tk::dumpJson(user.toJson()), tk::dumpJson(answer));
    EXPECT_EQ(SignInData::fromJson(user.toJson()), user);
}

TEST(SignInData, AnAbsentPhotoIsEmptyButANullOneStaysNull)
{
    // Absence is not preserved: a record read without a photo is written with "" for it. Null is a
    // separate state that survives the round trip.
    tk::Json withoutPhoto = samples::signInDataJson();
    withoutPhoto.erase("photo");
    const SignInData user = SignInData::fromJson(withoutPhoto);
    EXPECT_EQ(user.photo, QString());
    EXPECT_EQ(user.toJson()["photo"], "");

    tk::Json nullPhoto = samples::signInDataJson();
    nullPhoto["photo"] = nullptr;
    EXPECT_EQ(SignInData::fromJson(nullPhoto).photo, std::nullopt);
    EXPECT_TRUE(SignInData::fromJson(nullPhoto).toJson()["photo"].is_null());
}

TEST(SignInData, AMissingRequiredMemberOrOneOfTheWrongKindFailsTheWholeParse)
{
    // Each entry pairs the member the error must name with the edit that causes it. Nothing is
    // converted: the text "false" is no boolean and the number 41 is no userid.
    const std::vector<std::pair<std::string, std::function<void(tk::Json&)>>> cases = {
        {"is_tester", [](tk::Json& json) { json.erase("is_tester"); }},
        {"is_tester", [](tk::Json& json) { json["is_tester"] = "false"; }},
        {"userid", [](tk::Json& json) { json["userid"] = 41; }},
        {"token", [](tk::Json& json) { json["token"] = nullptr; }},
        {"app_category", [](tk::Json& json) { json.erase("app_category"); }},
        {"photo", [](tk::Json& json) { json["photo"] = 0; }},
        {"state", [](tk::Json& json) { json["state"] = tk::Json::array(); }},
        {"cd", [](tk::Json& json) { json["cd"] = 1; }},
    };
    for (const auto& [key, spoil] : cases) {
        tk::Json answer = samples::signInDataJson();
        spoil(answer);
        SCOPED_TRACE(answer.dump());
        EXPECT_EQ(ts::formatErrorPath([&] { return SignInData::fromJson(answer); }), key);
    }
}

TEST(SignInData, AVerifiedOtpUserBecomesASignedInRecordWithoutPhotoOrBlankMark)
{
    // The sample OTP user has no photo, which becomes the empty text, just as for a login answer
    // without one. Its is_blank mark has no place in the signed-in record.
    const SignInData user = SignInData::fromOtpUser(OtpSignInUserModel::fromJson(samples::otpUserJson()));
    EXPECT_EQ(user.token, QStringLiteral("otp-token"));
    EXPECT_EQ(user.photo, QString());
    EXPECT_EQ(user.state, std::nullopt);
    EXPECT_FALSE(user.toJson().contains("is_blank"));

    // The OTP record itself accepts a numeric userid, so the failure expected here arises in
    // fromOtpUser(), where the loose value has to become a text.
    tk::Json numericId = samples::otpUserJson();
    numericId["userid"] = 52;
    EXPECT_EQ(ts::formatErrorPath([&] { return SignInData::fromOtpUser(OtpSignInUserModel::fromJson(numericId)); }),
              "userid");
}

TEST(SignInResponse, DataIsTheUserOrNoneWhenAbsentOrNull)
{
    tk::Json answer = {{"status", 200}, {"message", "ok"}, {"data", samples::signInDataJson()}};
    const SignInResponse withUser = SignInResponse::fromJson(answer);
    EXPECT_EQ(withUser.status, 200);
    EXPECT_EQ(withUser.data, SignInData::fromJson(samples::signInDataJson()));
    EXPECT_EQ(tk::dumpJson(withUser.toJson()), tk::dumpJson(answer));

    // Null and absent data both give no user, and none is written as null.
    answer["data"] = nullptr;
    EXPECT_EQ(tk::dumpJson(SignInResponse::fromJson(answer).toJson()),
              QByteArrayLiteral(R"({"status":200,"message":"ok","data":null})"));
    answer.erase("data");
    EXPECT_EQ(SignInResponse::fromJson(answer).data, std::nullopt);
}

TEST(SignInResponse, FailsOnAStatusThatIsNoIntegerAMissingMessageOrABadUser)
{
    // The status must be an integer, so 200.0 fails although its value is whole. In the last case
    // several members are missing after userid, and the error names token, the first one the parse
    // misses.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {R"({"status":200.0,"message":"ok"})", "status"},
        {R"({"status":"200","message":"ok"})", "status"},
        {R"({"status":200})", "message"},
        {R"({"status":200,"message":"ok","data":"user"})", "data"},
        {R"({"status":200,"message":"ok","data":{"userid":"1"}})", "data.token"},
    };
    for (const auto& [answer, path] : cases) {
        SCOPED_TRACE(answer);
        EXPECT_EQ(
            ts::formatErrorPath([&] { return SignInResponse::fromJson(tk::parseJson(QString::fromUtf8(answer))); }),
            path);
    }
}

} // namespace
