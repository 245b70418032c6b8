/*
 * Checks how a signed-in user, the guest flag and an institute record change the process-wide
 * FlavorConfig at run time. Apart from the matching table, the tests store a user or build a
 * record, let the DefaultConfig check or setup run to its end, and read the outcome back from the
 * shared instance. That instance outlives a test, so the fixture saves its four roots beforehand
 * and puts them back afterwards with both modes off.
 */
#include "app/config/default_config.h"

#include "app/helpers/security.h"
#include "app/models/accounts/halvorine_data.h"
#include "app/models/accounts/sign_in_data.h"
#include "app/storage/local_repo_keys.h"
#include "config/build_settings.h"
#include "tests/app/config/lindmar_config_fixture.h"
#include "tests/app/models/accounts/account_samples.h"
#include "tests/app/storage/local_repo_fixture.h"
#include "tests/support/qt_printers.h"
#include "tests/support/wait.h"

#include <array>
#include <stdexcept>

namespace {

// The sample record fills the remaining fields, so email and phone alone decide whether the user
// counts as a tester.
SignInData userWith(const QString& email, const QString& phone)
{
    SignInData user = SignInData::fromJson(samples::signInDataJson());
    user.email = email;
    user.phone = phone;
    return user;
}

// The modes and roots are process-wide: each test starts from the flavor's.
class DefaultConfigTest : public LocalRepoTest {
protected:
    // The roots are copied before a test can move them. The modes are set to false instead of
    // being saved, so one left on earlier cannot leak in.
    void SetUp() override
    {
        LocalRepoTest::SetUp();
        FlavorConfig& config = fixture::lindmarConfig();
        m_saved = {config.baseUrl, config.baseUrlAlias, config.alternateBaseUrl, config.firebaseUrl};
        config.testMode = false;
        config.guestMode = false;
    }
    // The indexes must follow the order used in SetUp. The four entries share one type, so a
    // swapped pair would compile and quietly give later tests the wrong root.
    void TearDown() override
    {
        FlavorConfig& config = FlavorConfig::instance();
        config.baseUrl = m_saved[0];
        config.baseUrlAlias = m_saved[1];
        config.alternateBaseUrl = m_saved[2];
        config.firebaseUrl = m_saved[3];
        config.testMode = false;
        config.guestMode = false;
        LocalRepoTest::TearDown();
    }

    // The API root goes in encrypted, followed by a colon and the IV setting, while the database
    // URL stays plain text. Passing nullopt gives a record without a database.
    static HalvorineData institute(const QString& apiRoot, std::optional<QString> databaseUrl)
    {
        HalvorineData data;
        data.apiUrl = Security::encrypt(apiRoot) + u':' + QString::fromUtf8(settings::kCipherIvBase64);
        data.firebaseDetails.databaseURL = std::move(databaseUrl);
        return data;
    }

private:
    std::array<std::optional<QString>, 4> m_saved;
};

// Either field is enough: the first row matches by phone alone, the third by email alone. Nothing
// is normalised, so a "+91" prefix, upper case or a leading space each lose the match.
TEST_F(DefaultConfigTest, TestersAreMatchedExactly)
{
    const QString testerEmail = DefaultConfig::testerEmails().constFirst();
    const struct {
        QString email;
        QString phone;
        bool tester;
    } cases[] = {
        {QStringLiteral("someone@example.com"), QStringLiteral("5301827460"), true},
        {QStringLiteral("someone@example.com"), QStringLiteral("+915301827460"), false},
        {testerEmail, QStringLiteral("1"), true},
        {testerEmail.toUpper(), QStringLiteral("1"), false},
        {u' ' + testerEmail, QStringLiteral("1"), false},
    };
    EXPECT_EQ(DefaultConfig::testerPhoneNumbers(), QStringList({"5274016389", "5301827460"}));
    for (const auto& [email, phone, tester] : cases)
        EXPECT_EQ(DefaultConfig::isTester(userWith(email, phone)), tester)
            << email.toStdString() << " " << phone.toStdString();
}

// The checks can set a mode but do not clear it, so the steps run in order on one instance: no
// tester, tester, then an ordinary user.
TEST_F(DefaultConfigTest, ChecksOnlyEverSwitchModesOn)
{
    FlavorConfig& config = FlavorConfig::instance();
    ts::runTask(DefaultConfig::checkForTestUser());
    ts::runTask(DefaultConfig::checkForGuestUser());
    EXPECT_FALSE(DefaultConfig::inReviewMode());

    (void)LocalRepo().setUserData(userWith(QStringLiteral("a@b.c"), QStringLiteral("5274016389")));
    ts::runTask(DefaultConfig::checkForTestUser());
    EXPECT_EQ(config.testMode, true);
    EXPECT_TRUE(DefaultConfig::inReviewMode());

    (void)LocalRepo().setUserData(userWith(QStringLiteral("a@b.c"), QStringLiteral("1")));
    // Phone "1" matches no tester, yet test mode stays on from the previous user. Here it is
    // TearDown that clears it.
    ts::runTask(DefaultConfig::checkForTestUser());
    EXPECT_EQ(config.testMode, true);

    (void)LocalRepo().enableGuestMode();
    ts::runTask(DefaultConfig::checkForGuestUser());
    EXPECT_EQ(config.guestMode, true);
}

TEST_F(DefaultConfigTest, AProfileUpdateToATesterNumberSwitchesTestModeOn)
{
    (void)LocalRepo().setUserData(userWith(QStringLiteral("a@b.c"), QStringLiteral("1")));
    // No check is run by hand here: the update itself has to start it. The switch may land after
    // the call returns, hence the polling below.
    LocalRepo().updateUserData(QStringLiteral("Asha"), QStringLiteral("5301827460"), std::nullopt);
    EXPECT_TRUE(ts::waitFor([] { return FlavorConfig::instance().testMode == true; }));
    EXPECT_EQ(LocalRepo().getUserMobile(), QStringLiteral("5301827460"));
}

// A missing final slash is added: ".../api" goes in and ".../api/" comes out, and the database
// root is treated the same way.
TEST_F(DefaultConfigTest, AnInstituteMovesEveryRootAndItsDatabase)
{
    ts::runTask(DefaultConfig::setupHalvorineApp(
        institute(QStringLiteral("https://institute.example/api"), QStringLiteral("https://institute-db.example"))));
    const FlavorConfig& config = FlavorConfig::instance();
    for (const std::optional<QString>& root : {config.baseUrl, config.baseUrlAlias, config.alternateBaseUrl})
        EXPECT_EQ(root, QStringLiteral("https://institute.example/api/"));
    EXPECT_EQ(config.firebaseUrl, QStringLiteral("https://institute-db.example/"));
    EXPECT_TRUE(LocalRepo::hasKey(local_repo_keys::kHalvorineData));
}

TEST_F(DefaultConfigTest, AnInstituteWithoutADatabaseKeepsTheFlavorsOne)
{
    // Copied before the setup runs, since a later read would only compare the value with itself.
    // The root below already ends in a slash and does not get a second one.
    const std::optional<QString> flavorDatabase = FlavorConfig::instance().firebaseUrl;
    ts::runTask(
        DefaultConfig::setupHalvorineApp(institute(QStringLiteral("https://institute.example/"), std::nullopt)));
    EXPECT_EQ(FlavorConfig::instance().firebaseUrl, flavorDatabase);
    EXPECT_EQ(FlavorConfig::instance().baseUrl, QStringLiteral("https://institute.example/"));
}

// An http root is refused with std::invalid_argument, which reaches the caller through runTask.
// The database URL is https, so its unchanged value shows that nothing is applied before the
// refusal.
TEST_F(DefaultConfigTest, AnInsecureInstituteRootChangesNothing)
{
    const std::optional<QString> baseUrl = FlavorConfig::instance().baseUrl;
    const std::optional<QString> firebaseUrl = FlavorConfig::instance().firebaseUrl;
    EXPECT_THROW(ts::runTask(DefaultConfig::setupHalvorineApp(
                     institute(QStringLiteral("http://institute.example/"), QStringLiteral("https://db.example/")))),
                 std::invalid_argument);
    EXPECT_EQ(FlavorConfig::instance().baseUrl, baseUrl);
    EXPECT_EQ(FlavorConfig::instance().firebaseUrl, firebaseUrl);
}

} // namespace
