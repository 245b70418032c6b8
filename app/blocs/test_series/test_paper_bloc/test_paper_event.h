#pragma once

#include "app/models/tests/option.h"
#include "app/models/tests/test_answer_section.h"
#include "app/models/tests/test_title_data.h"
#include "toolkit/json/json.h"

#include <QList>
#include <QString>

#include <optional>
#include <variant>

// What the exam's parts ask of the paper controller. The update events name
// a question by its number; the controller applies them to the paper it
// holds, so a sender never needs a copy of the paper and a late sender never
// undoes another's change.

// The first event of every attempt: false starts one, true marks it
// submitted.
struct UpdateTestsubmissionEvent {
    bool submitted = false;
    bool operator==(const UpdateTestsubmissionEvent&) const = default;
};
// The question-paper file (the test's "test_questions_url").
struct UpdateQuestionDetailsEvent {
    QString url;
    bool operator==(const UpdateQuestionDetailsEvent&) const = default;
};
// The second-language file (the test's "test_questions_url_2"); "" for none.
struct UpdateTranslationQuestionDetailsEvent {
    QString url;
    bool operator==(const UpdateTranslationQuestionDetailsEvent&) const = default;
};
// Builds the answer paper of the test once its files have come, or resumes
// the one its journal holds.
struct GetJsonModelEvent {
    TestTitleData test;
    bool operator==(const GetJsonModelEvent&) const = default;
};

// The option choices and typed answers of one question.
struct UpdateOptionEvent {
    // What a kind does; it is also the question's new state when `selected`.
    static constexpr qint64 kClear = 1;
    static constexpr qint64 kChoose = 2;

    qint64 questionNumber = 0;
    // Absent for a clear.
    std::optional<qint64> optionNumber;
    bool selected = false;
    qint64 kind = kChoose;
    // Present only when a typed answer is saved: number 2, selected,
    // isSubjectiveAnswer, the typed text in `option`.
    std::optional<Option> typedAnswer;
    bool operator==(const UpdateOptionEvent&) const = default;
};
struct UpdateQuestionStateEvent {
    // The review mark.
    static constexpr qint64 kMarkedForReview = 3;

    qint64 questionNumber = 0;
    qint64 state = kMarkedForReview;
    bool operator==(const UpdateQuestionStateEvent&) const = default;
};
// The stopwatch's full count for its question.
struct UpdateTimeConsumedEvent {
    qint64 questionNumber = 0;
    qint64 seconds = 0;
    bool operator==(const UpdateTimeConsumedEvent&) const = default;
};
struct UpdateTotalTimeRemainingEvent {
    qint64 timeRemaining = 0;
    bool operator==(const UpdateTotalTimeRemainingEvent&) const = default;
};

// A test-maker test has no paper file: the server draws its questions from
// the request `body` ("test_series_id", "test_sections", "total_time").
struct GenerateTestMakerQuestionsEvent {
    tk::Json body;
    bool operator==(const GenerateTestMakerQuestionsEvent&) const = default;
};
// Builds the answer paper of a test-maker test from its generated sections
// and its total marks (decimal text).
struct GetTestMakerJsonModelEvent {
    TestTitleData test;
    QString marks;
    QList<TestAnswerSection> sections;
    bool operator==(const GetTestMakerJsonModelEvent&) const = default;
};

using TestPaperEvent =
    std::variant<UpdateTestsubmissionEvent, UpdateQuestionDetailsEvent, UpdateTranslationQuestionDetailsEvent,
                 GetJsonModelEvent, UpdateOptionEvent, UpdateQuestionStateEvent, UpdateTimeConsumedEvent,
                 UpdateTotalTimeRemainingEvent, GenerateTestMakerQuestionsEvent, GetTestMakerJsonModelEvent>;
