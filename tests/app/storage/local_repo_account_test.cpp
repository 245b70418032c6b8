#include "app/storage/local_repo.h"

#include "app/helpers/security.h"
#include "app/models/accounts/halvorine_data.h"
#include "app/models/accounts/otp_sign_in_user_model.h"
#include "app/models/accounts/sign_in_data.h"
#include "app/models/accounts/user_profile.h"
#include "app/storage/local_repo_keys.h"
#include "config/build_settings.h"
#include "tests/app/models/accounts/account_samples.h"
#include "tests/app/storage/local_repo_fixture.h"
#include "tests/support/qt_printers.h"
#include "tests/support/uncaught_errors.h"
#include "tests/support/wait.h"

#include <optional>
#include <vector>

namespace {

namespace keys = local_repo_keys;

SignInData sampleUser()
{
    return SignInData::fromJson(samples::signInDataJson());
}

OtpSignInUserModel sampleOtpUser()
{
    return OtpSignInUserModel::fromJson(samples::otpUserJson());
}

TEST_F(LocalRepoTest, AFreshInstallHasNoAccount)
{
    const LocalRepo repo;
    for (const QString& text : {repo.getAuth(), repo.getUserId(), repo.getUserName(), repo.getUserMobile(),
                                repo.getLastLoginUserId(), repo.getFirebaseToken(), repo.getCD()}) {
        EXPECT_EQ(text, QString());
    }
    EXPECT_EQ(repo.getUserData(), std::nullopt);
    EXPECT_EQ(repo.getIncompleteUserData(), std::nullopt);
    EXPECT_EQ(repo.isGuestUser(), std::nullopt) << "none, not false";
}

TEST_F(LocalRepoTest, SignedInUserIsStoredWholeAndByItsParts)
{
    const SignInData user = sampleUser();
    EXPECT_TRUE(saved(LocalRepo().setUserData(user)));

    const LocalRepo repo;
    EXPECT_EQ(repo.getAuth(), user.token);
    EXPECT_EQ(repo.getUserId(), user.userid);
    EXPECT_EQ(repo.getUserName(), user.name);
    EXPECT_EQ(repo.getUserMobile(), user.phone);
    EXPECT_EQ(LocalRepo::readText(keys::kCd), *user.cd) << "kept enciphered";
    EXPECT_EQ(repo.getUserData(), user);
    SharedStore::closeForTesting();
    EXPECT_EQ(repo.getUserData(), user) << "after a restart";
}

TEST_F(LocalRepoTest, CdIsStoredAsSentAndDecipheredOnRead)
{
    SignInData user = sampleUser();
    user.cd = std::nullopt;
    LocalRepo().setUserData(user);
    EXPECT_EQ(LocalRepo::readOptText(keys::kCd), QString());
    EXPECT_EQ(LocalRepo().getCD(), QString());

    user.cd = Security::encrypt(QStringLiteral("ORG-7")) + u':' + QString::fromLatin1(settings::kCipherIvBase64);
    LocalRepo().setUserData(user);
    EXPECT_EQ(LocalRepo().getCD(), QStringLiteral("ORG-7"));
}

TEST_F(LocalRepoTest, BlankUserDataMeansSignedOutAndUndecodableUserDataFails)
{
    for (const QString& blank : {QString(), QStringLiteral("   "), QStringLiteral("\n\t")}) {
        LocalRepo::writeText(keys::kUserData, blank);
        EXPECT_EQ(LocalRepo().getUserData(), std::nullopt) << blank.toStdString();
    }
    for (const char* broken : {"{\"userid\":", "[]", "{\"userid\":\"1\"}"}) {
        LocalRepo::writeText(keys::kUserData, QString::fromUtf8(broken));
        EXPECT_THROW((void)LocalRepo().getUserData(), tk::FormatError) << broken;
    }
}

TEST_F(LocalRepoTest, AnIncompleteOtpUserGetsATokenButIsNotSignedIn)
{
    LocalRepo().setUserIdForIncompleteUser(sampleOtpUser());

    const LocalRepo repo;
    EXPECT_EQ(repo.getAuth(), QStringLiteral("otp-token"));
    EXPECT_EQ(repo.getUserId(), QStringLiteral("52"));
    EXPECT_EQ(repo.getUserData(), std::nullopt);
    EXPECT_FALSE(LocalRepo::hasKey(keys::kUserName));
    EXPECT_FALSE(LocalRepo::hasKey(keys::kUserMobile));

    const std::optional<SignInData> incomplete = repo.getIncompleteUserData();
    ASSERT_TRUE(incomplete);
    EXPECT_EQ(incomplete->photo, QString());
    EXPECT_FALSE(incomplete->toJson().contains("is_blank"));
    EXPECT_EQ(*incomplete, SignInData::fromOtpUser(sampleOtpUser()));
}

TEST_F(LocalRepoTest, AnIncompleteOtpUserWithoutTextIdsFailsAfterTheKeysBeforeIt)
{
    OtpSignInUserModel numericId = sampleOtpUser();
    numericId.userid = 52;
    EXPECT_THROW(LocalRepo().setUserIdForIncompleteUser(numericId), tk::FormatError);
    EXPECT_EQ(LocalRepo().getAuth(), QStringLiteral("otp-token"));
    EXPECT_FALSE(LocalRepo::hasKey(keys::kUserId));
    EXPECT_FALSE(LocalRepo::hasKey(keys::kIncompleteUserData));

    OtpSignInUserModel noToken = sampleOtpUser();
    noToken.token = nullptr;
    LocalRepo::removeKey(keys::kAuthorization);
    EXPECT_THROW(LocalRepo().setUserIdForIncompleteUser(noToken), tk::FormatError);
    EXPECT_FALSE(LocalRepo::hasKey(keys::kAuthorization));
}

TEST_F(LocalRepoTest, UpdatingTheUserChangesNameAndPhoneAndThePhotoOnlyWhenGiven)
{
    const SignInData user = sampleUser();
    struct Case {
        const char* name;
        std::optional<QString> photo;
        std::optional<QString> stored;
    };
    const std::vector<Case> cases = {
        {"no photo given", std::nullopt, user.photo},
        {"empty photo", QString(), QString()},
        {"new photo", QStringLiteral("https://cdn.example.com/b.png"), QStringLiteral("https://cdn.example.com/b.png")},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        LocalRepo().setUserData(user);
        LocalRepo().updateUserData(QStringLiteral("Asha K"), QStringLiteral("9123456780"), testCase.photo);
        ASSERT_TRUE(ts::waitFor([] { return LocalRepo().getUserName() == QStringLiteral("Asha K"); }));

        SignInData expected = user;
        expected.name = QStringLiteral("Asha K");
        expected.phone = QStringLiteral("9123456780");
        expected.photo = testCase.stored;
        EXPECT_EQ(LocalRepo().getUserData(), expected);
        EXPECT_EQ(LocalRepo().getUserMobile(), expected.phone);
        EXPECT_EQ(LocalRepo().getAuth(), user.token);
    }
}

TEST_F(LocalRepoTest, UpdatingWithoutAStoredUserStoresNothingAndReportsTheFailure)
{
    const ts::UncaughtErrors errors;
    LocalRepo().updateUserData(QStringLiteral("Asha"), QStringLiteral("9"), std::nullopt);
    ASSERT_TRUE(ts::waitFor([&errors] { return errors.count() == 1; }));
    EXPECT_FALSE(LocalRepo::hasKey(keys::kUserData));
    EXPECT_FALSE(LocalRepo::hasKey(keys::kUserName));
}

TEST_F(LocalRepoTest, FlagsIdsAndRecordsOfTheAccountAreStoredAsGiven)
{
    const LocalRepo repo;
    repo.setLastLoginUserId(QString());
    EXPECT_TRUE(LocalRepo::hasKey(keys::kLastLoginUserId));
    EXPECT_EQ(repo.getLastLoginUserId(), QString());

    repo.enableGuestMode();
    EXPECT_EQ(repo.isGuestUser(), true);

    const tk::Json institute = {{"name", "Northgate"},
                                {"picture", nullptr},
                                {"api_url", nullptr},
                                {"availableCoursesType", "2"},
                                {"firebase_details", {{"databaseURL", nullptr}}}};
    repo.setHalvorineAppData(HalvorineData::fromJson(institute));
    EXPECT_EQ(LocalRepo::readText(keys::kHalvorineData), QString::fromUtf8(tk::dumpJson(institute)));

    const UserProfile stored = UserProfile::fromJson({{"id", "41"},
                                                      {"name", "Asha"},
                                                      {"email", ""},
                                                      {"phone", ""},
                                                      {"username", ""},
                                                      {"photo", ""},
                                                      {"district", ""},
                                                      {"info_1", ""},
                                                      {"info_2", ""},
                                                      {"info_3", ""},
                                                      {"info_4", ""},
                                                      {"info_5", ""},
                                                      {"refer_credits", "0"},
                                                      {"datetime", ""},
                                                      {"aadhar_status", ""},
                                                      {"is_blank", true},
                                                      {"refer_code", ""}});
    EXPECT_TRUE(saved(repo.setUserProfileData(stored)));
    EXPECT_EQ(LocalRepo::readRecord(keys::kUserProfileData, &UserProfile::fromJson), stored);
}

} // namespace
