#pragma once

#include "app/blocs/test_series/question_number/question_number_bloc.h"
#include "app/blocs/test_series/translate_question/translation_question_bloc.h"
#include "app/ui/test_title/timer_section_widget.h"
#include "tests/app/blocs/test_series/test_series_fixture.h"

#include <QList>

#include <memory>

// The demo paper's attempt (sections s1: questions 1-3, s2: 4-5) with a
// timer bar over it, on the API fixture's fake clock. The bar's hooks are
// counted.
class TimerBarTest : public TestSeriesTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the demo test with `time` and makes the bar over its paper.
    void startExam(const char* time, const char* showPause = "0", const char* testId = "301");
    void makeBar(const char* showPause = "0");
    // The bar over `paper` instead of the loaded one.
    void makeBarOver(const TestAnswerPaper& paper, const char* showPause = "0");
    // Moves fake time on and lets the controllers' handlers run.
    void pass(std::chrono::milliseconds span);
    void tapRing();

    QuestionNumberBloc questionNumberBloc;
    TranslationQuestionBloc translationBloc;
    std::unique_ptr<TimerSectionWidget> bar;
    // Whether the bar notes its countdown in the journal: each note is
    // written within seconds, which makes long fake runs slow.
    bool notesInJournal = false;
    int forcedSubmissions = 0;
    int drawerOpenings = 0;
    int backs = 0;
    QList<qint64> pages;
};
