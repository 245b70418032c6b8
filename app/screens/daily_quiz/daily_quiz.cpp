#include "app/screens/daily_quiz/daily_quiz.h"

#include "app/models/quizzes/daily_quiz_data.h"
#include "app/screens/daily_quiz/quiz_tab_titles.h"
#include "app/storage/local_repo.h"
#include "app/ui/tab_layout.h"

DailyQuiz::DailyQuiz(QString, QWidget* parent) : tk::Screen(parent)
{
    setObjectName(QStringLiteral("DailyQuiz"));
}

QWidget* DailyQuiz::build()
{
    std::vector<TabLayout::Tab> tabs;
    tabs.push_back({.label = QStringLiteral("Latest"), .page = new QuizTabTitles(QString())});
    for (const DailyQuizData& exam : LocalRepo().geQuizUniqueExams())
        tabs.push_back({.label = exam.exam, .page = new QuizTabTitles(exam.exam)});
    return new TabLayout({.title = QStringLiteral("Quiz"), .nestedHeader = true, .tabs = std::move(tabs)});
}
