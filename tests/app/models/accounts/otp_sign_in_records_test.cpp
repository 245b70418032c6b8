/*
 * Checks the two records of an OTP sign-in: the user, whose members are mostly kept in whatever
 * kind they arrive, and the response that wraps a user and an institute. The tests read a sample
 * answer, write it back and compare the dumped text, which shows changes of kind and order alike.
 */
#include "app/models/accounts/otp_sign_in_response_model.h"
#include "app/models/accounts/otp_sign_in_user_model.h"

#include "tests/app/models/accounts/account_samples.h"
#include "tests/app/models/format_error_path.h"
#include "tests/support/qt_printers.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(OtpSignInUserModel, KeepsItsLooseMembersAsTheyCameAndWritesThemBackInOrderWithoutPhoto)
{
    tk::Json answer = samples::otpUserJson();
    // The sample has "52" and false here. A number and a text in their place must come back
    // unconverted.
    answer["userid"] = 52;
    answer["is_tester"] = "0";
    answer["photo"] = "ignored";
    const OtpSignInUserModel user = OtpSignInUserModel::fromJson(answer);

    // The photo was added only to show that it is dropped, so it leaves the expected answer as
    // well.
    answer.erase("photo");
    EXPECT_EQ(tk::dumpJson(user.toJson()), tk::dumpJson(answer));
    EXPECT_EQ(OtpSignInUserModel::fromJson(user.toJson()), user);

    tk::Json withoutName = samples::otpUserJson();
    withoutName.erase("name");
    EXPECT_TRUE(OtpSignInUserModel::fromJson(withoutName).name.is_null());
}

TEST(OtpSignInUserModel, ItsOptionalTextsMustBeTextsOrNull)
{
    for (const char* key : {"report_url", "info_1", "cd"}) {
        tk::Json answer = samples::otpUserJson();
        answer[key] = 7;
        EXPECT_EQ(ts::formatErrorPath([&] { return OtpSignInUserModel::fromJson(answer); }), key);
    }
}

TEST(OtpSignInResponseModel, KeepsStatusMessageAndDataOfAnyKindAndWritesTheFiveMembersInOrder)
{
    // Text is compared because 200 and 200.0 have to stay distinct, which a numeric comparison
    // need not show.
    const std::vector<tk::Json> statuses = {200, "200", 200.0, true, nullptr};
    for (const tk::Json& status : statuses) {
        const tk::Json answer = {{"status", status},
                                 {"message", tk::Json::array({"a"})},
                                 {"data", 3},
                                 {"user", samples::otpUserJson()},
                                 {"app", nullptr}};
        const OtpSignInResponseModel response = OtpSignInResponseModel::fromJson(answer);
        EXPECT_EQ(tk::dumpJson(response.status), tk::dumpJson(status));
        EXPECT_EQ(response.user, OtpSignInUserModel::fromJson(samples::otpUserJson()));
        EXPECT_EQ(response.app, std::nullopt);
        EXPECT_EQ(tk::dumpJson(response.toJson()), tk::dumpJson(answer));
    }

    const OtpSignInResponseModel empty = OtpSignInResponseModel::fromJson(tk::Json::object());
    EXPECT_EQ(tk::dumpJson(empty.toJson()),
              QByteArrayLiteral(R"({"status":null,"message":null,"data":null,"user":null,"app":null})"));
}

TEST(OtpSignInResponseModel, AUserOrInstituteThatIsNoValidRecordFailsTheParse)
{
    // Errors inside a nested record carry the outer member in front. The user holding only a bad
    // cd is reported at "user.cd", so its absent members are no error.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {R"({"status":200,"user":"52"})", "user"},
        {R"({"status":200,"user":{"cd":false}})", "user.cd"},
        {R"({"status":200,"app":{"name":"Institute"}})", "app.firebase_details"},
    };
    for (const auto& [answer, path] : cases) {
        SCOPED_TRACE(answer);
        EXPECT_EQ(ts::formatErrorPath(
                      [&] { return OtpSignInResponseModel::fromJson(tk::parseJson(QString::fromUtf8(answer))); }),
                  path);
    }
}

} // namespace
