#pragma once

#include "app/models/community/matched_question.h"
#include "toolkit/json/json_fwd.h"

#include <QList>
#include <QString>

// An instant doubt as the doubt-solving service understood it, with the
// questions that match it.
struct DoubtnutQuestionData final {
    QString questionId;
    // The question's text as recognised.
    QString ocrText;
    // URL of the question's picture.
    QString questionImage;
    // Absent or null on the wire: none.
    QList<MatchedQuestion> matchedQuestions;

    // Throws tk::FormatError, naming the key, for a missing or mistyped
    // "question_id", "ocr_text" or "question_image", and for a
    // "matched_questions" that is not a list of valid matches.
    [[nodiscard]] static DoubtnutQuestionData fromJson(const tk::Json& json);
    // The keys in the order of the members above, no matches as [].
    [[nodiscard]] tk::Json toJson() const;

    friend bool operator==(const DoubtnutQuestionData&, const DoubtnutQuestionData&) = default;
};
