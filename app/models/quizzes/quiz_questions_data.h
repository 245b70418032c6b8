#pragma once

#include "toolkit/json/json_fwd.h"

#include <QString>

// One question of a quiz. Texts marked HTML are shown as markup; an empty
// option text means the option is shown by its image.
struct QuizQuestionsData final {
    QString id;
    QString quizId;
    // HTML.
    QString question;
    // HTML.
    QString option1;
    QString option2;
    QString option3;
    QString option4;
    QString option5;
    // The number of the correct option, "1" to "5".
    QString answer;
    // HTML; may be blank.
    QString solutionHeading;
    QString solutionText;
    // URLs; may be blank.
    QString solutionImage;
    QString solutionVideo;
    // Decimal texts.
    QString correctScore;
    QString negativeScore;
    QString difficultyLevel;
    QString questionImage;
    QString optionImage1;
    QString optionImage2;
    QString optionImage3;
    QString optionImage4;
    QString optionImage5;
    // The number of the option the user picked ("1" to "5"); never on the
    // wire, empty in a parsed question.
    QString chosenOption;

    // Throws tk::FormatError, naming the key, for any of the 22 keys missing
    // or not a text.
    [[nodiscard]] static QuizQuestionsData fromJson(const tk::Json& json);
    // The 22 wire keys in the order of the members above; not the chosen
    // option.
    [[nodiscard]] tk::Json toJson() const;
    // This question answered with `option`.
    [[nodiscard]] QuizQuestionsData copyWith(const QString& option) const;

    friend bool operator==(const QuizQuestionsData&, const QuizQuestionsData&) = default;
};
