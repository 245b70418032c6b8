// The demo test paper of tests/fixtures/tests (two languages, choice,
// multi-answer and typed-answer questions, two sections) as the app gets it:
// fetched from a lindmar-platform process and assembled into an answer paper.

#include "app/api/network_helper.h"
#include "app/helpers/test_helper.h"
#include "app/models/tests/test_maker_generate_questions_response.h"
#include "config/build_tree.h"
#include "tests/app/api/api_fixture.h"
#include "tests/support/fixture_file.h"
#include "tests/support/platform_process.h"
#include "tests/support/qt_printers.h"
#include "tests/support/run_task.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class TestPaperFixture : public ApiTest {
protected:
    void SetUp() override
    {
        ApiTest::SetUp();
        m_platform = std::make_unique<ts::PlatformProcess>(
            build_tree::buildPath(QStringLiteral("bin/lindmar-platform")), QStringList());
        m_origin = m_platform->origin();
        ASSERT_FALSE(m_origin.isEmpty()) << "lindmar-platform did not start";
        FlavorConfig::instance().baseUrl = m_origin + QStringLiteral("/api/");
    }

    void TearDown() override
    {
        m_platform.reset();
        ApiTest::TearDown();
    }

    [[nodiscard]] QList<TestQuestionPaperResponse> servedPaper(const char* language) const
    {
        const QString url = m_origin + QStringLiteral("/documents/tests/question_paper_") + QLatin1String(language);
        return ts::runTask(NetworkHelper().getQuestionPaper(url));
    }

    std::unique_ptr<ts::PlatformProcess> m_platform;
    QString m_origin;
};

TEST_F(TestPaperFixture, TheServedPaperAssemblesIntoTwoLanguageSections)
{
    const QList<TestQuestionPaperResponse> english = servedPaper("en");
    const QList<TestQuestionPaperResponse> hindi = servedPaper("hi");
    const QList<SectionDetails> sections =
        ts::runTask(NetworkHelper().getTestSectionList(tk::Json{{"test_title_id", "301"}}));
    ASSERT_EQ(english.size(), 5);
    ASSERT_EQ(hindi.size(), english.size());
    ASSERT_EQ(sections.size(), 2);
    // The files are served as they are, the platform's address filled in.
    const QList<TestQuestionPaperResponse> onDisk =
        TestQuestionPaperResponse::listFromJson(ts::fixtureJson(QStringLiteral("tests/question_paper_en.json")));
    EXPECT_EQ(english[0], onDisk[0]);
    EXPECT_EQ(english[4].optionImage1, m_origin + QStringLiteral("/media/child.png"));

    TestAnswerPaper paper;
    paper.testSections = TestHelper::getTestAnswerSectionsList(english, sections, false, 0, hindi);
    ASSERT_EQ(paper.testSections.size(), 2);
    const TestAnswerSection& quant = paper.testSections[0];
    const TestAnswerSection& language = paper.testSections[1];
    EXPECT_EQ(quant.sectionTitle, QStringLiteral("Quantitative Aptitude"));
    ASSERT_EQ(quant.questions.size(), 3);
    ASSERT_EQ(language.questions.size(), 2);
    ASSERT_EQ(language.translation.size(), 2);
    EXPECT_EQ(language.questions[0].questionNumber, 4);
    EXPECT_EQ(language.translation[0].questionNumber, 4);
    EXPECT_EQ(language.translation[0].questionHeading, QStringLiteral("शब्दावली"));

    // Choice, several choices, typed: q1, q2, q3 and q4, q5.
    EXPECT_EQ(quant.questions[1].questionType, QStringLiteral("2"));
    const bool typed[] = {false, false, true, false, true};
    qsizetype index = 0;
    for (const TestAnswerSection& section : paper.testSections) {
        for (const QuestionDetails& question : section.questions) {
            EXPECT_EQ(question.isSubjectiveQuestion(), typed[index]) << question.questionId.toStdString();
            ++index;
        }
    }
    EXPECT_EQ(quant.questions[2].options.size(), 1);
    EXPECT_EQ(language.questions[1].options.size(), 2);
    EXPECT_EQ(TestHelper::unansweredQuestionsPerSection(paper).size(), 2);
    EXPECT_TRUE(TestHelper::isSectionChanged(3, true, paper));

    // Shuffled, each question keeps its twin and the numbers stay in order.
    const QList<TestAnswerSection> shuffled = TestHelper::getTestAnswerSectionsList(english, sections, true, 77, hindi);
    qint64 number = 1;
    for (const TestAnswerSection& section : shuffled) {
        for (qsizetype i = 0; i < section.questions.size(); ++i, ++number) {
            EXPECT_EQ(section.questions[i].questionNumber, number);
            EXPECT_EQ(section.translation[i].questionId, section.questions[i].questionId);
            EXPECT_EQ(section.translation[i].questionNumber, number);
        }
    }
}

// The answer file of an attempt at the demo paper: three answered (one
// typed), one marked for review without a choice, one left open.
TEST(TestPaperAnswerFixture, TheDemoAnswerFileReadsBack)
{
    const TestAnswerPaper paper = TestAnswerPaper::fromJson(ts::fixtureJson(QStringLiteral("tests/answer_paper.json")));
    EXPECT_EQ(TestAnswerPaper::fromJson(paper.toJson()), paper);
    EXPECT_EQ(TestHelper::getTotalTestTime(paper.time), 15);
    EXPECT_TRUE(TestHelper::isTestRestricted(paper.time));
    EXPECT_EQ(TestHelper::unansweredQuestionsPerSection(paper),
              (QList<UnansweredSectionCount>{{QStringLiteral("English Language"), 2}}));
    // Whether an option holds a typed answer is not kept in the file, so read
    // back, the typed "42" counts as a second text option.
    EXPECT_FALSE(paper.testSections[0].questions[2].isSubjectiveQuestion());
    EXPECT_EQ(paper.testSections[0].questions[2].isAnswered()->optionval, QStringLiteral("42"));
}

// The scored demo answer file: q1 and q2 right, the typed "42" kept as a
// second option of q3 wrong (the paper's q3 has no option 2), q4 and q5 open.
TEST(TestPaperAnswerFixture, TheDemoAnswerFileScores)
{
    TestAnswerPaper paper = TestAnswerPaper::fromJson(ts::fixtureJson(QStringLiteral("tests/answer_paper.json")));
    const QList<TestQuestionPaperResponse> english =
        TestQuestionPaperResponse::listFromJson(ts::fixtureJson(QStringLiteral("tests/question_paper_en.json")));
    TestHelper helper;
    const OverviewEntity overview = helper.prepareTestData(QStringLiteral("0"), paper, english, {});
    EXPECT_DOUBLE_EQ(overview.score, 3.5);
    EXPECT_DOUBLE_EQ(overview.total, 10);
    EXPECT_EQ(overview.correct, 2);
    EXPECT_EQ(overview.incorrect, 1);
    EXPECT_EQ(overview.unattempted, 2);
    EXPECT_EQ(overview.correctAnswerTimeConsumed, 85);
    EXPECT_EQ(overview.wrongAnswerTimeConsumed, 20);
    ASSERT_EQ(overview.sectionOverviewEntityList.size(), 2);
    EXPECT_EQ(overview.sectionOverviewEntityList[0].total, 6);
    EXPECT_EQ(overview.sectionOverviewEntityList[1].cutoffScore, QStringLiteral("1"));
}

// The platform's generated test-maker paper: the demo questions in their two
// sections.
TEST_F(TestPaperFixture, TheServedTestMakerPaperReads)
{
    const TestMakerGenerateQuestionsResponse reply = ts::runTask(NetworkHelper().generateTestMakerQuestions(
        tk::Json{{"test_series_id", "7"}, {"test_sections", tk::Json::array()}, {"total_time", "30"}}));
    EXPECT_EQ(reply.status, 200);
    EXPECT_EQ(TestQuestionPaperResponse::listFromJson(reply.data["questions"]).size(), 5);
    ASSERT_EQ(reply.data["sections"].size(), 2u);
    EXPECT_EQ(reply.data["sections"][0]["section_id"], "s1");
}

} // namespace
