#pragma once

#include "app/helpers/section_title_map.h"
#include "app/models/tests/answer_summary_type.h"
#include "app/models/tests/question_details.h"
#include "app/models/tests/test_question_solution.h"
#include "app/ui/lazy_list.h"
#include "toolkit/color/color.h"

#include <QColor>
#include <QList>
#include <QString>

#include <vector>

class AnswerRow;

// One answer tab of the classic result screen ("Correct", "Incorrect" or
// "Unattempted"): a collapsible tile per section that has questions of the
// tab's outcome, collapsed at first, each question with its number and its
// HTML and a "See Full Solution" chip that opens the solution pages of that
// section's list at the question. The tiles' headers and the expanded
// tiles' questions are the rows of one lazy list, so a question's widgets
// are made when its row comes near the view, and HTML that needs the web
// renderer only once the row is painted.
class AnswersSummaryTab final : public LazyList {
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
    // Question rows made so far whose HTML has been made.
    [[nodiscard]] int renderedRowCount() const;
    [[nodiscard]] bool webViewForAllHtml() const { return m_webView; }

    // Opens the solution pages at question `index` of section `title`.
    void openSolution(const QString& title, int index);

private:
    struct Tile {
        QString title;
        QList<QuestionDetails> questions;
        bool expanded = false;
    };
    // One row of the list: a tile's header (question -1), one of an expanded
    // tile's questions, or the gap under the last tile (tile -1).
    struct Item {
        int tile;
        int question;
    };

    void listItems();
    [[nodiscard]] QWidget* makeItem(int index);
    [[nodiscard]] QWidget* makeHeader(int tile);

    Properties m_properties;
    bool m_webView;
    QColor m_color;
    std::vector<Tile> m_tiles;
    std::vector<Item> m_items;
    // The question rows of the current items made so far.
    QList<AnswerRow*> m_rows;
};
