#include "app/storage/local_repo.h"

#include "app/config/flavor_config.h"
#include "app/models/community/social_link_model.h"
#include "app/models/community/stock_company_data.h"
#include "app/models/courses/all_course_data.h"
#include "app/models/courses/course_category_data.h"
#include "app/models/courses/my_course_data.h"
#include "app/models/home/app_category_data.h"
#include "app/models/quizzes/daily_quiz_data.h"
#include "app/models/tests/test_pass_data.h"
#include "app/models/tests/test_question_paper_response.h"
#include "app/models/tests/test_series_data.h"
#include "app/storage/local_repo_keys.h"
#include "toolkit/json/json.h"

namespace keys = local_repo_keys;

namespace {

// The list screens replace theirs whole: the old list goes first.
template<typename Record>
LocalRepo::Persisted replaceRecords(const QString& key, const QList<Record>& records)
{
    (void)LocalRepo::removeKey(key);
    return LocalRepo::writeRecords(key, records);
}

} // namespace

LocalRepo::Persisted LocalRepo::setAllCourses(const QList<AllCourseData>& courses) const
{
    return replaceRecords(keys::kAllCourses, courses);
}

QList<AllCourseData> LocalRepo::getAllCourses() const
{
    return readRecords(keys::kAllCourses, &AllCourseData::fromJson);
}

LocalRepo::Persisted LocalRepo::setMyCourses(const QList<MyCourseData>& courses) const
{
    return replaceRecords(keys::kMyCourses, courses);
}

QList<MyCourseData> LocalRepo::getMyCourses() const
{
    return readRecords(keys::kMyCourses, &MyCourseData::fromJson);
}

LocalRepo::Persisted LocalRepo::setAllTestSeries(const QList<TestSeriesData>& series) const
{
    return replaceRecords(keys::kAllTestSeries, series);
}

QList<TestSeriesData> LocalRepo::getAllTestSeries() const
{
    return readRecords(keys::kAllTestSeries, &TestSeriesData::fromJson);
}

LocalRepo::Persisted LocalRepo::setMyTestSeries(const QList<TestSeriesData>& series) const
{
    return replaceRecords(keys::kMyTestSeries, series);
}

QList<TestSeriesData> LocalRepo::getMyTestSeries() const
{
    return readRecords(keys::kMyTestSeries, &TestSeriesData::fromJson);
}

LocalRepo::Persisted LocalRepo::setLiveTestSeries(const QList<TestSeriesData>& series) const
{
    return replaceRecords(keys::kLiveTestSeries, series);
}

QList<TestSeriesData> LocalRepo::getLiveTestSeries() const
{
    return readRecords(keys::kLiveTestSeries, &TestSeriesData::fromJson);
}

LocalRepo::Persisted LocalRepo::setPreviousYearPapers(const QList<TestSeriesData>& papers) const
{
    return replaceRecords(keys::kPreviousYearPapers, papers);
}

QList<TestSeriesData> LocalRepo::getPreviousYearPapers() const
{
    return readRecords(keys::kPreviousYearPapers, &TestSeriesData::fromJson);
}

LocalRepo::Persisted LocalRepo::setCourseCategories(const QList<CourseCategoryData>& categories) const
{
    return writeRecords(keys::kCourseCategories, categories);
}

QList<CourseCategoryData> LocalRepo::getCourseCategories() const
{
    return readRecords(keys::kCourseCategories, &CourseCategoryData::fromJson);
}

LocalRepo::Persisted LocalRepo::setFolderCourseCategories(const QList<CourseCategoryData>& categories) const
{
    return writeRecords(keys::kFolderCourseCategories, categories);
}

QList<CourseCategoryData> LocalRepo::getFolderCourseCategories() const
{
    return readRecords(keys::kFolderCourseCategories, &CourseCategoryData::fromJson);
}

LocalRepo::Persisted LocalRepo::setAppCategories(const QList<AppCategoryData>& categories) const
{
    return writeRecords(keys::kAppCategoryData, categories);
}

QList<AppCategoryData> LocalRepo::getAppCategories() const
{
    return readRecords(keys::kAppCategoryData, &AppCategoryData::fromJson);
}

QCoro::Task<bool> LocalRepo::setSocialMediaLinks(QList<SocialLinkModel> links) const
{
    if (links.isEmpty())
        co_return false;
    FlavorConfig::instance().socialLinks = links;
    co_return co_await writeRecords(keys::kSocialMediaLinks, links);
}

QList<SocialLinkModel> LocalRepo::getSocialMediaLinks() const
{
    return readRecords(keys::kSocialMediaLinks, &SocialLinkModel::fromJson);
}

LocalRepo::Persisted LocalRepo::setQuizUniqueExam(const QList<DailyQuizData>& exams) const
{
    return writeRecords(keys::kQuizUniqueExam, exams);
}

QList<DailyQuizData> LocalRepo::geQuizUniqueExams() const
{
    return readRecords(keys::kQuizUniqueExam, &DailyQuizData::fromJson);
}

LocalRepo::Persisted LocalRepo::setSavedQuestions(const QList<TestQuestionPaperResponse>& questions) const
{
    return writeRecords(keys::kSavedQuestions, questions);
}

QList<StockCompanyData> LocalRepo::getRecentlyViewedStocks() const
{
    if (!hasKey(keys::kRecentlyViewedStocks))
        return {};
    // Unlike the other lists a blank text reads as no list: it fails to decode.
    (void)tk::parseJson(readText(keys::kRecentlyViewedStocks));
    return readRecords(keys::kRecentlyViewedStocks, &StockCompanyData::fromJson);
}

LocalRepo::Persisted LocalRepo::setTestpassData(const TestPassData& testPass) const
{
    return writeRecord(keys::kTestpass, testPass);
}

std::optional<TestPassData> LocalRepo::getTestpassData() const
{
    return readRecord(keys::kTestpass, &TestPassData::fromJson);
}
