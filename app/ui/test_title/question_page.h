#pragma once

#include "app/models/tests/question_details.h"
#include "app/models/tests/test_answer_paper.h"
#include "app/ui/test_title/question_page_settings.h"

#include <QList>
#include <QWidget>

class QuestionOptionTile;
class QuestionStatsRow;
class QVBoxLayout;
class TypedAnswerField;

// One page of the exam's question pager: the stats row over a card with the
// question, "Mark & Next" and its options or typed-answer field. The page
// keeps its renderers for as long as it shows the same question text; a
// new paper only changes what answers change (the tiles' looks, the typed
// answer, the time).
class QuestionPage final : public QWidget {
    Q_OBJECT

public:
    QuestionPage(QuestionPageSettings settings, int pageIndex, int pageCount, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(QuestionPage)

    // `shown` is the question drawn (the translation or the primary one),
    // `primary` the primary-language question at the same place, on which
    // answers are recorded, and `paper` the paper they come from.
    void showQuestion(const QuestionDetails& shown, const QuestionDetails& primary, const TestAnswerPaper& paper);
    // A time-only update of the paper.
    void showTime(const QuestionDetails& primary);

    [[nodiscard]] const QList<QuestionOptionTile*>& optionTiles() const { return m_tiles; }
    [[nodiscard]] TypedAnswerField* typedAnswerField() const { return m_typedAnswer; }
    [[nodiscard]] QuestionStatsRow* statsRow() const { return m_stats; }
    // How often the question's renderers have been made.
    [[nodiscard]] int buildCount() const { return m_builds; }

    // The moves of the page, as its controls make them.
    void tapOption(qsizetype position);
    void markAndNext();
    void openTypedAnswer();

private:
    void build();
    void updateAnswers();

    QuestionPageSettings m_settings;
    int m_pageIndex;
    int m_pageCount;
    QuestionDetails m_shown;
    QuestionDetails m_primary;
    TestAnswerPaper m_paper;
    bool m_built = false;
    int m_builds = 0;
    QVBoxLayout* m_column;
    QWidget* m_content = nullptr;
    QuestionStatsRow* m_stats = nullptr;
    QList<QuestionOptionTile*> m_tiles;
    TypedAnswerField* m_typedAnswer = nullptr;
};
