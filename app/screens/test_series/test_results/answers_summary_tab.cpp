/*
 * Shows the questions of one outcome as a single flat lazy list. The sections live in m_tiles;
 * listItems flattens them into m_items, and makeItem turns an index of m_items into a header, a
 * question row or the closing gap when the list asks for it. A tap on a header goes through
 * setExpanded, which changes the tile and lists everything again, so m_items and m_rows must be
 * replaced together whenever a tile's state changes. A tap on a chip goes through openSolution to
 * the solution screen.
 */
#include "app/screens/test_series/test_results/answers_summary_tab.h"

#include "app/config/style/material_icon.h"
#include "app/helpers/page_route.h"
#include "app/helpers/test_web_view_switch.h"
#include "app/screens/test_series/result_colors.h"
#include "app/screens/test_series/result_pill_button.h"
#include "app/screens/test_series/test_results/show_solution.h"
#include "app/ui/lazy_html_view.h"
#include "app/ui/material_icon_view.h"
#include "app/ui/tappable_card.h"
#include "app/ui/text_style_apply.h"
#include "app/ui/widget_colors.h"
#include "toolkit/color/qcolor.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr MaterialIcon kTileExpandIcon{0xE5CF};
constexpr MaterialIcon kTileCollapseIcon{0xE5CE};
constexpr int kAnswerCircle = 36;
// Above each tile and under the last one.
constexpr int kTileGap = 8;

// The question number on a filled circle of the page colour.
class AnswerNumberCircle final : public QWidget {
public:
    AnswerNumberCircle(qint64 number, QColor color) : m_number(QString::number(number)), m_color(std::move(color))
    {
        setFixedSize(kAnswerCircle, kAnswerCircle);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // Without a pen the ellipse has no outline. A pen is set again further down because
        // drawText draws with it.
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_color);
        painter.drawEllipse(rect());
        QFont font = painter.font();
        font.setPixelSize(18);
        font.setWeight(QFont::Medium);
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(rect(), Qt::AlignCenter, m_number);
    }

private:
    QString m_number;
    QColor m_color;
};

// The section tile's thin bar: the page colour over a light grey track,
// filled completely.
QWidget* answerTileBar(const QColor& color)
{
    // Returned without a parent; the header's layout takes it over when the bar is added.
    auto* bar = new QWidget;
    bar->setFixedHeight(4);
    fillBackground(bar, color);
    return bar;
}

// The question's HTML: plain rich text at once, as the list makes the row
// only near the view; the web renderer, costly to make, once the row is
// painted.
QWidget* questionHtml(const QString& fragment, bool webView)
{
    TestHtmlWidgetSelector::Properties properties{.fragment = fragment, .forceWebView = webView};
    // Both results leave as plain QWidget pointers, so AnswerRow::isRendered has to cast to find
    // out which one it holds.
    if (chooseHtmlRenderer(fragment, webView) == HtmlRenderer::webView)
        return new LazyHtmlView(std::move(properties));
    return new TestHtmlWidgetSelector(std::move(properties));
}

} // namespace

// One question of an answer tab, on the tile's white with a thin dark
// divider under it.
class AnswerRow final : public QWidget {
public:
    // An empty `onOpen` makes a row without the chip. The inner layouts are filled before they
    // hang on the row, and their widgets get the row as parent when addLayout joins them to
    // `rowAndDivider`.
    AnswerRow(const QuestionDetails& question, QColor color, bool webView, std::function<void()> onOpen)
        : m_html(questionHtml(question.question, webView))
    {
        setObjectName(QStringLiteral("answerRow"));
        fillBackground(this, Qt::white);
        auto* rowAndDivider = new QVBoxLayout(this);
        rowAndDivider->setContentsMargins(0, 0, 0, 0);
        rowAndDivider->setSpacing(0);
        auto* row = new QHBoxLayout;
        row->setContentsMargins(12, 10, 12, 10);
        row->setSpacing(12);
        // Aligned to the top, so the number stays beside the question's first line when the HTML
        // is tall.
        row->addWidget(new AnswerNumberCircle(question.questionNumber, std::move(color)), 0, Qt::AlignTop);
        auto* column = new QVBoxLayout;
        column->setSpacing(6);
        auto* box = new QWidget;
        fillBackground(box, Qt::white);
        auto* boxLayout = new QVBoxLayout(box);
        boxLayout->setContentsMargins(8, 0, 8, 0);
        boxLayout->addWidget(m_html);
        column->addWidget(box);
        if (onOpen) {
            auto* chip = new ResultPillButton(QStringLiteral("See Full Solution"),
                                              {.fill = tk::toQColor(ResultColors::darkNavy),
                                               .textColor = Qt::white,
                                               .fontSize = 9,
                                               .radius = 4,
                                               .padding = {8, 4, 8, 4}},
                                              std::move(onOpen));
            chip->setObjectName(QStringLiteral("seeFullSolution"));
            column->addWidget(chip, 0, Qt::AlignLeft);
        }
        // The question takes 70 % of the row.
        row->addLayout(column, 7);
        // The shares 7 and 3 divide what the circle, the margins and the spacing leave over: of
        // 300 free pixels the column gets about 210.
        row->addStretch(3);
        rowAndDivider->addLayout(row);
        auto* divider = new QWidget;
        divider->setFixedHeight(1);
        fillBackground(divider, QColor(0x42, 0x42, 0x42));
        rowAndDivider->addWidget(divider);
    }

    // A question in plain rich text is complete as soon as the row exists, so a failed cast counts
    // as rendered. A LazyHtmlView counts only once it has made its selector.
    [[nodiscard]] bool isRendered() const
    {
        const auto* lazy = qobject_cast<const LazyHtmlView*>(m_html);
        return !lazy || lazy->selector() != nullptr;
    }

private:
    QWidget* m_html;
};

// The base is constructed before m_items exists, so it starts with 0 rows and its callback has
// nothing to read until listItems reports the real count. The colour is taken from m_properties
// because the parameter has been moved from by then.
AnswersSummaryTab::AnswersSummaryTab(Properties properties, QWidget* parent)
    : LazyList(
          0, [this](int index) { return makeItem(index); }, Axis::Vertical, false, parent),
      m_properties(std::move(properties)),
      m_webView(testWebViewSwitch()),
      m_color(tk::toQColor(getPagePrimaryColor(m_properties.kind)))
{
    setObjectName(QStringLiteral("AnswersSummaryTab"));
    // The tab counts its rendered answer rows through the rows it keeps.
    keepRows();
    fillBackground(viewport(), QColor(0xF5, 0xF5, 0xF5));
    for (const auto& [title, questions] : m_properties.questions.entries()) {
        // A section without questions of this outcome shows nothing.
        if (!questions.isEmpty())
            m_tiles.push_back({.title = title, .questions = questions});
    }
    // Needs m_tiles complete. As the tiles start collapsed, three sections with questions give
    // four items: three headers and the closing gap.
    listItems();
}

tk::Color AnswersSummaryTab::getPagePrimaryColor(AnswerSummaryType kind)
{
    // There is no default label, so a compiler with switch warnings on can point out a new kind
    // that is not listed; such a kind gets the green below.
    switch (kind) {
    case AnswerSummaryType::incorrect:
        return ResultColors::red;
    case AnswerSummaryType::unattempted:
        return ResultColors::grey;
    case AnswerSummaryType::correct:
    case AnswerSummaryType::all:
        break;
    }
    return ResultColors::green;
}

// An index outside the tiles counts as collapsed. The range test has to come first, as at() throws
// for such an index.
bool AnswersSummaryTab::isExpanded(int tile) const
{
    return tile >= 0 && tile < tileCount() && m_tiles.at(tile).expanded;
}

void AnswersSummaryTab::setExpanded(int tile, bool expanded)
{
    // The range is tested here as well: isExpanded answers false for a bad index, so expanding
    // tile -1 would otherwise get as far as at(). A call that changes nothing returns early and
    // keeps the rows already made.
    if (tile < 0 || tile >= tileCount() || isExpanded(tile) == expanded)
        return;
    m_tiles.at(tile).expanded = expanded;
    listItems();
}

// Flattens the tiles into rows. With two tiles, the first expanded and holding two questions, the
// items as (tile, question) are (0, -1), (0, 0), (0, 1), (1, -1) and (-1, -1). Without tiles there
// is no closing gap either, and the list is empty.
void AnswersSummaryTab::listItems()
{
    m_items.clear();
    for (int tile = 0; tile < tileCount(); ++tile) {
        m_items.push_back({.tile = tile, .question = -1});
        if (!m_tiles.at(tile).expanded)
            continue;
        for (int question = 0; question < m_tiles.at(tile).questions.size(); ++question)
            m_items.push_back({.tile = tile, .question = question});
    }
    if (!m_tiles.empty())
        m_items.push_back({.tile = -1, .question = -1});
    // Cleared before the reset, so no pointer to a row of the old items is left and the rows
    // makeItem appends from then on are kept.
    m_rows.clear();
    resetItems(qsizetype(m_items.size()));
}

// The tests depend on their order: the closing gap has -1 in both fields, so it must be caught by
// its tile before the question is looked at, or makeHeader would be called for tile -1.
QWidget* AnswersSummaryTab::makeItem(int index)
{
    const Item item = m_items.at(index);
    if (item.tile < 0) {
        auto* gap = new QWidget;
        gap->setFixedHeight(kTileGap);
        return gap;
    }
    if (item.question < 0)
        return makeHeader(item.tile);
    const Tile& tile = m_tiles.at(item.tile);
    // Stays empty when the solutions are hidden, which makes AnswerRow leave out the chip.
    std::function<void()> onOpen;
    if (m_properties.showSolutions)
        onOpen = [this, title = tile.title, question = item.question] { openSolution(title, question); };
    auto* row = new AnswerRow(tile.questions.at(item.question), m_color, m_webView, std::move(onOpen));
    // Kept only for counting; the widget itself is handed to the list.
    m_rows.append(row);
    return row;
}

// Builds the header inside an outer widget whose top margin is the gap, so a tap on the gap does
// not reach the card.
QWidget* AnswersSummaryTab::makeHeader(int tile)
{
    // The gap above the tile shows the list's grey.
    auto* spaced = new QWidget;
    auto* gapAbove = new QVBoxLayout(spaced);
    gapAbove->setContentsMargins(0, kTileGap, 0, 0);
    // The state is read at the tap, not when the header is made. The captured index stays right
    // because m_tiles gets no entries after the constructor.
    auto* header = new TappableCard([this, tile] { setExpanded(tile, !isExpanded(tile)); });
    header->setObjectName(QStringLiteral("answerTileHeader"));
    fillBackground(header, Qt::white);
    auto* headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(16, 12, 16, 12);
    auto* titleColumn = new QVBoxLayout;
    titleColumn->setSpacing(8);
    auto* titleLabel = new QLabel(m_tiles.at(tile).title);
    // Plain text keeps a title with characters such as "<" from being taken for markup.
    titleLabel->setTextFormat(Qt::PlainText);
    titleLabel->setWordWrap(true);
    applyTextStyle(titleLabel, {.color = tk::Color(0xFF000000), .fontSize = 16, .fontWeight = 500});
    titleColumn->addWidget(titleLabel);
    titleColumn->addWidget(answerTileBar(m_color));
    headerRow->addLayout(titleColumn, 1);
    // The arrow is chosen once, when the header is made; a toggled tile shows the other arrow
    // because listItems resets the rows.
    if (m_tiles.at(tile).expanded)
        headerRow->addWidget(new MaterialIconView(kTileCollapseIcon, 24, m_color));
    else
        headerRow->addWidget(new MaterialIconView(kTileExpandIcon, 24, tk::toQColor(ResultColors::grey)));
    gapAbove->addWidget(header);
    return spaced;
}

// Looks only at rows made since the last listItems, so expanding or collapsing a tile starts the
// count afresh.
int AnswersSummaryTab::renderedRowCount() const
{
    return int(std::ranges::count_if(m_rows, [](const AnswerRow* row) { return row->isRendered(); }));
}

void AnswersSummaryTab::openSolution(const QString& title, int index)
{
    // Looked up by title in the full map rather than by tile number, because m_tiles leaves out
    // empty sections and its numbers can differ from the map's positions. An unknown title or an
    // index outside the section opens nothing.
    const QList<QuestionDetails>* questions = m_properties.questions.find(title);
    if (!questions || index < 0 || index >= questions->size())
        return;
    // The whole section goes along, not just one question, so the student can page on from
    // `startIndex` to its neighbours.
    moveTo(this, new ShowSolution({.questions = *questions,
                                   .startIndex = index,
                                   .kind = m_properties.kind,
                                   .solutions = m_properties.solutions,
                                   .testId = m_properties.testId,
                                   .testSeriesId = m_properties.testSeriesId,
                                   .showSolutions = m_properties.showSolutions}));
}
