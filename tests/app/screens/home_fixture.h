#pragma once

#include "app/config/flavor_config.h"
#include "app/models/accounts/sign_in_data.h"
#include "app/storage/local_repo.h"
#include "tests/app/models/accounts/account_samples.h"
#include "tests/app/screens/app_root_fixture.h"

namespace fixture {

// The app's root with the sample user "41" (Asha) signed in.
class HomeTest : public AppRootTest {
protected:
    void SetUp() override
    {
        AppRootTest::SetUp();
        (void)LocalRepo().setUserData(SignInData::fromJson(samples::signInDataJson()));
        // The dashboard's other loads find empty lists.
        server.on("GET", "/api/get/coursecategories",
                  FakeReply::json({{"message", "ok"}, {"status", 200}, {"data", tk::Json::array()}}));
        server.on("GET", "/api/get/quizuniqueexams",
                  FakeReply::json({{"status", 200}, {"msg", ""}, {"data", tk::Json::array()}, {"message", "ok"}}));
    }

    void TearDown() override
    {
        AppRootTest::TearDown();
        flavor().testMode = false;
    }

    // The slider answers with `banners` (records of get/slider).
    void serveBanners(const tk::Json& banners)
    {
        server.on("GET", "/api/get/slider",
                  FakeReply::json({{"message", "ok"}, {"status", 200}, {"data", banners}, {"total", banners.size()}}));
    }
};

} // namespace fixture
