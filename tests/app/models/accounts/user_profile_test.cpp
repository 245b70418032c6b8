/*
 * Checks that a user profile is written back as the server sent it, less the password, and that a
 * missing or wrongly typed required member fails the parse with that member named.
 */
#include "app/models/accounts/user_profile.h"

#include "tests/app/models/accounts/account_samples.h"
#include "tests/app/models/format_error_path.h"
#include "tests/support/qt_printers.h"
#include "toolkit/json/json.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(UserProfile, IgnoresThePasswordAndWritesTheOtherMembersBackInOrder)
{
    tk::Json answer = samples::userProfileJson();
    answer["password"] = "secret";
    const UserProfile profile = UserProfile::fromJson(answer);

    EXPECT_EQ(profile.referCredits, QStringLiteral("120"));
    EXPECT_EQ(profile.state, std::nullopt);
    // The expected text is the sample before the password was added, so a password that slipped
    // into the written form would show here.
    EXPECT_EQ(tk::dumpJson(profile.toJson()), QByteArray(samples::kUserProfile));
    EXPECT_EQ(UserProfile::fromJson(profile.toJson()), profile);
}

TEST(UserProfile, AMissingRequiredMemberOrOneOfTheWrongKindFailsTheWholeParse)
{
    // Null is refused for photo although the sample's null state is accepted, and the credits must
    // be the text "120", not the number.
    const std::vector<std::pair<const char*, tk::Json>> cases = {
        {"photo", nullptr},
        {"is_blank", "false"},
        {"refer_credits", 120},
        {"aadhar_image", 0},
    };
    for (const auto& [key, value] : cases) {
        tk::Json answer = samples::userProfileJson();
        answer[key] = value;
        EXPECT_EQ(ts::formatErrorPath([&] { return UserProfile::fromJson(answer); }), key) << answer.dump();
    }
    tk::Json withoutDistrict = samples::userProfileJson();
    withoutDistrict.erase("district");
    EXPECT_EQ(ts::formatErrorPath([&] { return UserProfile::fromJson(withoutDistrict); }), "district");
}

} // namespace
