#pragma once

#include "app/blocs/saved_questions/saved_questions_bloc.h"
#include "app/blocs/test_series/test_paper_bloc/test_paper_bloc.h"
#include "app/models/configuration/configuration_model.h"
#include "app/models/tests/test_attempt_journal.h"
#include "app/models/tests/test_title_data.h"
#include "app/screens/saved_questions_screen/saved_questions_screen.h"
#include "app/storage/local_repo.h"
#include "app/storage/local_repo_keys.h"
#include "tests/app/screens/app_root_fixture.h"

#include <QList>
#include <QString>

namespace question_tools {

using ts::FakeReply;

inline const QString kUserId = QStringLiteral("41");

// One question item as the server sends it, with `options` (at most ten)
// and the series and test it was saved from.
inline tk::Json questionItem(const char* id, const char* text, const QStringList& options, const char* answer,
                             const char* testId = "301")
{
    tk::Json item = {
        {"id", id}, {"test_series_id", "7"}, {"test_id", testId}, {"question_type", "1"}, {"question", text}};
    for (int number = 1; number <= 10; ++number)
        item["option_" + std::to_string(number)] = number <= options.size() ? options.at(number - 1) : QString();
    for (int number = 1; number <= 10; ++number)
        item["option_image_" + std::to_string(number)] = "";
    for (const char* key : {"image_link_1", "image_link_2", "image_link_3"})
        item[key] = "";
    item["answer"] = answer;
    item["solution_heading"] = "Solution";
    item["solution_text"] = "<p>Worked out in full.</p>";
    for (const char* key : {"solution_image_1", "solution_image_2", "solution_video", "difficulty_level", "topic",
                            "exam", "subject", "concept", "question_heading", "directive"})
        item[key] = "";
    item["section_id"] = "s1";
    item["report_count"] = "0";
    item["positive_marks"] = "2";
    item["negative_marks"] = "0.5";
    item["question_ui_type"] = nullptr;
    item["test_series_title"] = "Banking Mock Series";
    item["test_title"] = "Mock Test 1";
    return item;
}

// The root as the app has it, signed in as user "41", with a remote
// configuration whose test section offers bookmarks.
class QuestionToolsTest : public fixture::AppRootTest {
protected:
    void SetUp() override
    {
        fixture::AppRootTest::SetUp();
        (void)LocalRepo::writeText(local_repo_keys::kUserId, kUserId);
        fixture::flavor().remoteAppConfig = bookmarkConfiguration("1");
        fixture::flavor().savedQuestionsList = QList<QuestionDetails>();
        addSavedQuestionsScreens(ScreenFactories::shared());
    }
    void TearDown() override
    {
        fixture::flavor().remoteAppConfig.reset();
        fixture::flavor().savedQuestionsList = QList<QuestionDetails>();
        fixture::AppRootTest::TearDown();
    }

    static ConfigurationModel bookmarkConfiguration(const char* enabled)
    {
        ConfigurationModel configuration;
        configuration.testRemoteConfig.ENABLE_TEST_BOOKMARK = QString::fromLatin1(enabled);
        return configuration;
    }

    void serveSavedQuestions(const tk::Json& items)
    {
        server.on("GET", "/api/Test_Series/getSavedQuestions", FakeReply::json({{"status", 200}, {"data", items}}));
    }

    // The toggle's answer for `questionId`: 1 saved, 0 removed.
    void serveToggle(const char* questionId, int saved)
    {
        server.on("POST", "/api/Test_Series/toggleSaveQuestion",
                  FakeReply::json({{"status", 200}, {"data", {{questionId, saved}}}}));
    }

    [[nodiscard]] SavedQuestionsBloc& savedBloc() const { return tk::read<SavedQuestionsBloc>(m_navigator); }
    [[nodiscard]] TestPaperBloc& paperBloc() const { return tk::read<TestPaperBloc>(m_navigator); }

    // The test every question-view test runs: its id and series.
    [[nodiscard]] static TestTitleData examTest(const char* uiType = "")
    {
        TestTitleData test;
        test.id = "501";
        test.testSeriesId = "7";
        test.time = "30";
        test.uiType = uiType;
        test.shuffleQuestions = "0";
        return test;
    }

    // Makes `paper` the running attempt's paper, as a resumed attempt's
    // journal holds it: the paper file and the section list are not read.
    void startAttemptWith(const TestAnswerPaper& paper, const TestTitleData& test)
    {
        TestAttemptJournal journal{.paper = paper, .attempted = {}, .seed = -1};
        (void)LocalRepo().setTestAttemptJournal(local_repo_keys::testAttemptJournal(kUserId, paper.id), journal);
        server.on("GET", "/papers/501", FakeReply::json(tk::Json::array()));
        TestPaperBloc& bloc = paperBloc();
        const tk::Subscription starter = bloc.subscribe([&bloc, test](const TestPaperState& state) {
            if (std::holds_alternative<TestQuestionsLoaded>(state))
                bloc.add(GetJsonModelEvent{.test = test});
        });
        bloc.add(UpdateTestsubmissionEvent{.submitted = false});
        bloc.add(UpdateQuestionDetailsEvent{.url = server.url(QStringLiteral("papers/501")).toString()});
        bloc.add(UpdateTranslationQuestionDetailsEvent{.url = QString()});
        ASSERT_TRUE(ts::waitFor([&bloc] { return std::holds_alternative<TestPaperLoaded>(bloc.state()); }));
    }

    [[nodiscard]] TestAnswerPaper currentPaper() const { return *std::get<TestPaperLoaded>(paperBloc().state()).paper; }
};

} // namespace question_tools
