/*
 * Checks how the user profile moves between the profile route and the store. Each test routes a
 * canned reply, calls LocalRepo and then looks at the returned name, the stored key or the request
 * count. The count is what tells a stored answer from a fetched one.
 */
#include "tests/app/api/api_fixture.h"

#include "app/api/custom_network_exception.h"
#include "app/models/accounts/user_profile.h"
#include "tests/app/models/accounts/account_samples.h"

#include <nlohmann/json.hpp>

namespace {

using ts::FakeReply;

// The profile sits in a one-element list under "data", so the name that a test passes is the one
// the fetch reads back.
FakeReply profileReply(const char* name)
{
    tk::Json profile = samples::userProfileJson();
    profile["name"] = name;
    return FakeReply::json({{"status", 200}, {"data", tk::Json::array({profile})}});
}

} // namespace

TEST_F(ApiTest, TheProfileIsFetchedOnceAndAgainOnReset)
{
    signIn(QStringLiteral("t"), QStringLiteral("41"));
    server.on("GET", "/api/get/get_user_dt", profileReply("First"));
    const LocalRepo repo;

    EXPECT_EQ(ts::runTask(repo.getUserProfileData()).name, QStringLiteral("First"));
    EXPECT_EQ(server.requests().at(0).queryValue(u"userid"), QStringLiteral("41"));
    // The route now answers "Second", yet a plain read must still give "First" with one request.
    // Only the reset below makes request two.
    server.on("GET", "/api/get/get_user_dt", profileReply("Second"));
    EXPECT_EQ(ts::runTask(repo.getUserProfileData()).name, QStringLiteral("First"));
    EXPECT_EQ(server.requestCount(), 1);

    EXPECT_EQ(ts::runTask(repo.getUserProfileData(true)).name, QStringLiteral("Second"));
    EXPECT_EQ(ts::runTask(repo.getUserProfileData()).name, QStringLiteral("Second"));
    EXPECT_EQ(server.requestCount(), 2);
}

TEST_F(ApiTest, AFailedProfileFetchStoresNothing)
{
    // The body says 200 but the HTTP status is 201, and the HTTP status decides.
    server.on("GET", "/api/get/get_user_dt", FakeReply::json({{"status", 200}}, 201));
    try {
        (void)ts::runTask(LocalRepo().getUserProfileData());
        FAIL() << "no exception";
    } catch (const BadRequestException& error) {
        EXPECT_EQ(error.toString(), QStringLiteral(" Created"));
    }
    EXPECT_FALSE(LocalRepo::hasKey(local_repo_keys::kUserProfileData));
}

TEST_F(ApiTest, TheAadhaarImageLandsInTheStoredProfile)
{
    server.on("GET", "/api/get/get_user_dt", profileReply("Asha"));
    LocalRepo().updateUserProfileData(QStringLiteral("https://cdn.example.com/new.jpg"));
    // The update is not awaited, so the test polls. Waiting for the key first matters: an earlier
    // read could fetch the profile itself and spoil the count of one.
    ASSERT_TRUE(ts::waitFor([] { return LocalRepo::hasKey(local_repo_keys::kUserProfileData); }));
    ASSERT_TRUE(ts::waitFor([] {
        return ts::runTask(LocalRepo().getUserProfileData()).aadharImage ==
               QStringLiteral("https://cdn.example.com/new.jpg");
    }));
    EXPECT_EQ(server.requestCount(), 1);
}
