#pragma once

#include "app/models/quizzes/quiz_questions_data.h"
#include "app/models/quizzes/quiz_rank_data.h"
#include "app/models/quizzes/quiz_titles_data.h"

#include <QList>
#include <QString>

#include <variant>

// What the quiz controller reports. Every quiz screen shares the one
// controller, so each state names the request it answers (the exam of a
// list, the quiz of questions or a rank): a screen draws and acts on the
// answers to its own requests only.
struct QuizTitleInitial {
    bool operator==(const QuizTitleInitial&) const = default;
};
struct QuizTitlesLoading {
    QString exam;
    bool operator==(const QuizTitlesLoading&) const = default;
};
struct QuizTitlesLoaded {
    QString exam;
    // In the server's order.
    QList<QuizTitlesData> quizzes;
    bool operator==(const QuizTitlesLoaded&) const = default;
};
struct NoQuizTitles {
    QString exam;
    bool operator==(const NoQuizTitles&) const = default;
};
// A list load failed; the failure's text.
struct DailyQuizError {
    QString exam;
    QString message;
    bool operator==(const DailyQuizError&) const = default;
};
struct QuizQuestionsLoading {
    QString quizId;
    bool operator==(const QuizQuestionsLoading&) const = default;
};
struct QuizQuestionsLoaded {
    // In the server's order; never empty.
    QList<QuizQuestionsData> questions;
    QString pageTitle;
    QuizTitlesData quiz;
    bool operator==(const QuizQuestionsLoaded&) const = default;
};
struct QuizQuestionsNoData {
    QString quizId;
    bool operator==(const QuizQuestionsNoData&) const = default;
};
// A question or rank load failed; the failure's text.
struct QuizQuestionsError {
    QString quizId;
    QString message;
    // The rank request failed, not the question load: only the overview
    // that asked answers it.
    bool forRank = false;
    bool operator==(const QuizQuestionsError&) const = default;
};
struct QuizRankLoading {
    QString quizId;
    bool operator==(const QuizRankLoading&) const = default;
};
struct QuizRankLoaded {
    QString quizId;
    QuizRankData rank;
    bool operator==(const QuizRankLoaded&) const = default;
};

using DailyQuizState = std::variant<QuizTitleInitial, QuizTitlesLoading, QuizTitlesLoaded, NoQuizTitles, DailyQuizError,
                                    QuizQuestionsLoading, QuizQuestionsLoaded, QuizQuestionsNoData, QuizQuestionsError,
                                    QuizRankLoading, QuizRankLoaded>;
