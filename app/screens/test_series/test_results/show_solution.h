#pragma once

#include "app/models/tests/answer_summary_type.h"
#include "app/models/tests/question_details.h"
#include "app/models/tests/test_question_solution.h"
#include "toolkit/widgets/screen.h"

#include <QList>
#include <QString>

class SolutionPager;

// "Full Solution": the questions of one section and one outcome, a page
// each, swiped sideways or moved with "Prev" and "Next": the question, its
// options with the correct ones marked green and wrong choices red, and its
// solution (heading, text, video link, pictures). A question without a
// solution record shows no solution parts; so does a test that hides its
// solutions.
class ShowSolution final : public tk::Screen {
    Q_OBJECT

public:
    struct Properties {
        QList<QuestionDetails> questions;
        int startIndex = 0;
        AnswerSummaryType kind = AnswerSummaryType::correct;
        QList<TestQuestionSolution> solutions;
        QString testId;
        QString testSeriesId;
        // False for a test whose "show_solutions" is "0".
        bool showSolutions = true;
    };

    // How an option's border is drawn.
    enum class OptionMark { correct, wrongChoice, plain };

    explicit ShowSolution(Properties properties, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(ShowSolution)

    // The first record whose id is `questionId`, or null.
    [[nodiscard]] static const TestQuestionSolution* findSolution(const QList<TestQuestionSolution>& solutions,
                                                                  const QString& questionId);
    // The mark of the option at `position` (from 0): correct when the
    // answer lists its number (parts that are not whole numbers list
    // none), a wrong choice when it is chosen but not correct.
    [[nodiscard]] static OptionMark optionMark(const QuestionDetails& question, qsizetype position);
    // The typed text when there is one, else the option's text.
    [[nodiscard]] static QString optionText(const Option& option);

    [[nodiscard]] SolutionPager* pager() const { return m_pager; }
    [[nodiscard]] bool webViewForAllHtml() const { return m_webView; }

protected:
    [[nodiscard]] QWidget* build() override;

private:
    [[nodiscard]] QWidget* makePage(int index);
    [[nodiscard]] QWidget* headerRow(const QuestionDetails& question);
    [[nodiscard]] QWidget* html(const QString& fragment) const;
    void addSolutionParts(QWidget* page, const TestQuestionSolution& solution) const;
    [[nodiscard]] QWidget* pagerButtons();

    Properties m_properties;
    bool m_webView;
    SolutionPager* m_pager = nullptr;
};
