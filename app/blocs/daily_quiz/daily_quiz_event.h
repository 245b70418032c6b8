#pragma once

#include "app/models/quizzes/quiz_titles_data.h"

#include <QString>

#include <variant>

// What the quiz screens ask of the quiz controller.
struct LoadQuizTitles {
    QString start;
    // "" for the latest quizzes of every exam.
    QString exam;
    bool operator==(const LoadQuizTitles&) const = default;
};
struct LoadQuizQuestions {
    // Always "-1": a quiz comes whole.
    QString start;
    // The quiz page's title: the quiz's exam.
    QString pageTitle;
    QuizTitlesData quiz;
    bool operator==(const LoadQuizQuestions&) const = default;
};
struct LoadQuizRank {
    // Decimal texts.
    QString marks;
    QString maxMarks;
    QString quizId;
    bool operator==(const LoadQuizRank&) const = default;
};

using DailyQuizEvent = std::variant<LoadQuizTitles, LoadQuizQuestions, LoadQuizRank>;
