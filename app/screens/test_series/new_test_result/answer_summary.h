#pragma once

#include "app/helpers/section_title_map.h"
#include "app/models/tests/answer_summary_type.h"
#include "app/models/tests/question_details.h"
#include "app/models/tests/test_question_solution.h"
#include "app/models/tests/test_title_data.h"
#include "toolkit/widgets/screen.h"

#include <QList>
#include <QString>

#include <optional>

class TestHelper;

// "Solutions", the foot of the new result screen: the attempt's questions
// by section, filtered by outcome ("Correct", "Incorrect", "Unattempted"),
// in the first or, when the second-language lists match it, the second
// language; a card per question leads to its solution pages. It never
// changes the result's lists, and does not scroll by itself.
class AnswerSummary final : public tk::Screen {
    Q_OBJECT

public:
    using QuestionsByTitle = SectionTitleMap<QList<QuestionDetails>>;

    struct Properties {
        QList<TestQuestionSolution> solutions;
        std::optional<QList<TestQuestionSolution>> translationSolutions;
        bool webView = false;
        // "id", "test_series_id" and "show_solutions" are read.
        TestTitleData test;
        // Offers the merged view of every outcome.
        bool showAll = false;
    };

    // The filter labels; any other label selects the merged view.
    static inline const QString kCorrect = QStringLiteral("Correct");
    static inline const QString kIncorrect = QStringLiteral("Incorrect");
    static inline const QString kUnattempted = QStringLiteral("Unattempted");
    static inline const QString kAll = QStringLiteral("All");

    // Takes copies of the result's six outcome lists.
    AnswerSummary(const TestHelper& result, Properties properties, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(AnswerSummary)

    // The number of questions in all lists of `map`.
    [[nodiscard]] static qsizetype totalListItems(const QuestionsByTitle& map);
    // Appends every entry of `second` to `first`, in `second`'s order: a new
    // title gets a copy of its list, a known one its questions added.
    static void mergeMap(QuestionsByTitle& first, const QuestionsByTitle& second);

    void selectFilter(const QString& label);
    void toggleTranslation();
    [[nodiscard]] const QString& selectedFilter() const { return m_selectedLabel; }
    [[nodiscard]] AnswerSummaryType currentType() const { return m_type; }
    [[nodiscard]] bool isTranslated() const { return m_isTranslated; }
    // The lists shown now.
    [[nodiscard]] const QuestionsByTitle& selectedAnswerSummary() const { return m_selected; }
    // Whether the second-language lists hold as many questions as the
    // first-language ones, and some.
    [[nodiscard]] bool offersTranslation() const;

    // Opens the solution pages of `sectionName`'s shown list at `index`.
    void openSolution(const QString& sectionName, int index);

protected:
    [[nodiscard]] QWidget* build() override;

private:
    // Sets the type and both lists of the selected filter, then the shown one.
    void chooseLists();
    [[nodiscard]] QWidget* header();
    [[nodiscard]] QWidget* filterRow();
    [[nodiscard]] QWidget* filterButton(const QString& label, const QColor& color);
    [[nodiscard]] QWidget* sectionBlock(const QString& sectionName);

    QuestionsByTitle m_correct;
    QuestionsByTitle m_incorrect;
    QuestionsByTitle m_unattempted;
    QuestionsByTitle m_correctTranslation;
    QuestionsByTitle m_incorrectTranslation;
    QuestionsByTitle m_unattemptedTranslation;
    Properties m_properties;

    QString m_selectedLabel = kCorrect;
    AnswerSummaryType m_type = AnswerSummaryType::correct;
    bool m_isTranslated = false;
    QuestionsByTitle m_first;
    QuestionsByTitle m_second;
    QuestionsByTitle m_selected;
};
