#pragma once

#include "app/helpers/section_title_map.h"
#include "app/models/tests/answer_summary_type.h"
#include "app/models/tests/question_details.h"
#include "app/models/tests/test_question_solution.h"
#include "toolkit/color/color.h"

#include <QList>
#include <QScrollArea>
#include <QString>

class AnswerRow;

// One answer tab of the classic result screen ("Correct", "Incorrect" or
// "Unattempted"): a collapsible tile per section that has questions of the
// tab's outcome, collapsed at first, each question with its number and its
// HTML and a "See Full Solution" chip that opens the solution pages of that
// section's list at the question. A question's HTML is made when its row
// first comes into view.
class AnswersSummaryTab final : public QScrollArea {
    Q_OBJECT

public:
    using QuestionsByTitle = SectionTitleMap<QList<QuestionDetails>>;

    struct Properties {
        QuestionsByTitle questions;
        QList<TestQuestionSolution> solutions;
        QString testId;
        QString testSeriesId;
        AnswerSummaryType kind = AnswerSummaryType::correct;
        // False for a test whose "show_solutions" is "0": the lists stay,
        // the chips go.
        bool showSolutions = true;
    };

    explicit AnswersSummaryTab(Properties properties, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(AnswersSummaryTab)

    // Green for correct (and any kind but these two), red for incorrect,
    // grey for unattempted.
    [[nodiscard]] static tk::Color getPagePrimaryColor(AnswerSummaryType kind);

    // The section tiles shown, in map order.
    [[nodiscard]] int tileCount() const { return int(m_tiles.size()); }
    [[nodiscard]] bool isExpanded(int tile) const;
    void setExpanded(int tile, bool expanded);
    // Question rows whose HTML has been made so far.
    [[nodiscard]] int renderedRowCount() const;
    [[nodiscard]] bool webViewForAllHtml() const { return m_webView; }

    // Opens the solution pages at question `index` of section `title`.
    void openSolution(const QString& title, int index);

private:
    struct Tile {
        QWidget* header;
        QWidget* body;
        QWidget* arrowCollapsed;
        QWidget* arrowExpanded;
        QList<AnswerRow*> rows;
    };

    [[nodiscard]] QWidget* makeTile(const QString& title, const QList<QuestionDetails>& questions);

    Properties m_properties;
    bool m_webView;
    QList<Tile> m_tiles;
};
