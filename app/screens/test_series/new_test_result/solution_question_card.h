#pragma once

#include "app/models/tests/answer_summary_type.h"
#include "app/models/tests/question_details.h"
#include "app/models/tests/test_title_data.h"

#include <QString>
#include <QWidget>

#include <functional>

// One question of the answer summary: its number and outcome badge, then a
// card with the bookmark, the section's name, the question's HTML (made when
// it comes into view) and, unless the test hides its solutions, "See Full
// Solution".
class SolutionQuestionCard final : public QWidget {
    Q_OBJECT

public:
    struct Properties {
        QString sectionName;
        TestTitleData test;
        QuestionDetails question;
        AnswerSummaryType type = AnswerSummaryType::correct;
        bool webView = false;
        std::function<void()> onSeeFullSolution;
    };

    explicit SolutionQuestionCard(Properties properties, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(SolutionQuestionCard)

    // Whether a test record's "show_solutions", as text, is anything but "0".
    [[nodiscard]] static bool showsSolutions(const TestTitleData& test);
};
