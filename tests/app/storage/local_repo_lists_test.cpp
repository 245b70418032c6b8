#include "app/storage/local_repo.h"

#include "app/config/flavor_config.h"
#include "app/models/community/social_link_model.h"
#include "app/models/community/stock_company_data.h"
#include "app/models/configuration/configuration_model.h"
#include "app/models/courses/all_course_data.h"
#include "app/models/quizzes/daily_quiz_data.h"
#include "app/storage/local_repo_keys.h"
#include "tests/app/models/configuration/configuration_samples.h"
#include "tests/app/storage/local_repo_fixture.h"
#include "tests/support/qt_printers.h"

namespace {

namespace keys = local_repo_keys;

// The cached configuration and links also live in FlavorConfig.
class LocalRepoListsTest : public LocalRepoTest {
protected:
    void SetUp() override
    {
        LocalRepoTest::SetUp();
        FlavorConfig& config = FlavorConfig::create({});
        config.remoteAppConfig.reset();
        config.socialLinks.reset();
    }
};

SocialLinkModel link(const char* url)
{
    return {.type = SocialLinkType::youtube, .url = QString::fromUtf8(url)};
}

TEST_F(LocalRepoListsTest, AnEmptyListIsStoredAsAnEmptyList)
{
    (void)LocalRepo().setAllCourses({});
    EXPECT_EQ(LocalRepo::readText(keys::kAllCourses), QStringLiteral("[]"));
    EXPECT_TRUE(LocalRepo().getAllCourses().isEmpty());
}

TEST_F(LocalRepoListsTest, AnEmptyDownloadKeepsTheSocialLinks)
{
    EXPECT_TRUE(ts::runTask(LocalRepo().setSocialMediaLinks({link("https://yt.example/a")})));
    EXPECT_FALSE(ts::runTask(LocalRepo().setSocialMediaLinks({})));
    EXPECT_EQ(LocalRepo().getSocialMediaLinks(), QList<SocialLinkModel>({link("https://yt.example/a")}));
    EXPECT_EQ(FlavorConfig::instance().socialLinks, QList<SocialLinkModel>({link("https://yt.example/a")}));
}

TEST_F(LocalRepoListsTest, QuizExamsKeepOnlyTheirNames)
{
    (void)LocalRepo::writeText(keys::kQuizUniqueExam, QStringLiteral(R"([{"exam":"SSC","id":"4"},{"exam":"Bank"}])"));
    EXPECT_EQ(LocalRepo().geQuizUniqueExams(),
              QList<DailyQuizData>({{.exam = QStringLiteral("SSC")}, {.exam = QStringLiteral("Bank")}}));
}

TEST_F(LocalRepoListsTest, RecentlyViewedStocksNeedAStoredList)
{
    EXPECT_TRUE(LocalRepo().getRecentlyViewedStocks().isEmpty());
    (void)LocalRepo::writeText(keys::kRecentlyViewedStocks, QStringLiteral(" "));
    EXPECT_THROW((void)LocalRepo().getRecentlyViewedStocks(), tk::FormatError);
}

TEST_F(LocalRepoListsTest, TheConfigurationInMemoryWinsOverTheCachedCopy)
{
    EXPECT_FALSE(LocalRepo().getConfiguration());
    EXPECT_FALSE(FlavorConfig::instance().remoteAppConfig);

    const ConfigurationModel cached = ConfigurationModel::fromServerJson(samples::serverConfiguration());
    (void)LocalRepo().setConfiguration(cached);
    EXPECT_EQ(LocalRepo().getConfiguration(), cached);
    EXPECT_EQ(FlavorConfig::instance().remoteAppConfig, cached);

    ConfigurationModel fresh = cached;
    fresh.enableReferEarn = !cached.enableReferEarn;
    FlavorConfig::instance().remoteAppConfig = fresh;
    EXPECT_EQ(LocalRepo().getConfiguration(), fresh);
}

} // namespace
