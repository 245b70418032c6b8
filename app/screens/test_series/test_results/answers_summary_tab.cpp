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

namespace {

constexpr MaterialIcon kTileExpandIcon{0xE5CF};
constexpr MaterialIcon kTileCollapseIcon{0xE5CE};
constexpr int kAnswerCircle = 36;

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
    auto* bar = new QWidget;
    bar->setFixedHeight(4);
    fillBackground(bar, color);
    return bar;
}

} // namespace

// One question of an answer tab; its HTML is made when it comes into view.
class AnswerRow final : public QWidget {
public:
    AnswerRow(const QuestionDetails& question, QColor color, bool webView, std::function<void()> onOpen)
        : m_html(new LazyHtmlView({.fragment = question.question, .forceWebView = webView}))
    {
        setObjectName(QStringLiteral("answerRow"));
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(12, 10, 12, 10);
        row->setSpacing(12);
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
        row->addStretch(3);
    }

    [[nodiscard]] bool isRendered() const { return m_html->selector() != nullptr; }

private:
    LazyHtmlView* m_html;
};

AnswersSummaryTab::AnswersSummaryTab(Properties properties, QWidget* parent)
    : QScrollArea(parent), m_properties(std::move(properties)), m_webView(testWebViewSwitch())
{
    setObjectName(QStringLiteral("AnswersSummaryTab"));
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* list = new QWidget;
    fillBackground(list, QColor(0xF5, 0xF5, 0xF5));
    auto* column = new QVBoxLayout(list);
    column->setContentsMargins(0, 8, 0, 8);
    column->setSpacing(8);
    for (const auto& [title, questions] : m_properties.questions.entries()) {
        // A section without questions of this outcome shows nothing.
        if (!questions.isEmpty())
            column->addWidget(makeTile(title, questions));
    }
    column->addStretch();
    setWidget(list);
}

tk::Color AnswersSummaryTab::getPagePrimaryColor(AnswerSummaryType kind)
{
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

QWidget* AnswersSummaryTab::makeTile(const QString& title, const QList<QuestionDetails>& questions)
{
    const QColor color = tk::toQColor(getPagePrimaryColor(m_properties.kind));
    const int tileIndex = int(m_tiles.size());
    auto* tile = new QWidget;
    tile->setObjectName(QStringLiteral("answerTile"));
    fillBackground(tile, Qt::white);
    auto* layout = new QVBoxLayout(tile);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* header = new TappableCard([this, tileIndex] { setExpanded(tileIndex, !isExpanded(tileIndex)); });
    header->setObjectName(QStringLiteral("answerTileHeader"));
    auto* headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(16, 12, 16, 12);
    auto* titleColumn = new QVBoxLayout;
    titleColumn->setSpacing(8);
    auto* titleLabel = new QLabel(title);
    titleLabel->setTextFormat(Qt::PlainText);
    titleLabel->setWordWrap(true);
    applyTextStyle(titleLabel, {.color = tk::Color(0xFF000000), .fontSize = 16, .fontWeight = 500});
    titleColumn->addWidget(titleLabel);
    titleColumn->addWidget(answerTileBar(color));
    headerRow->addLayout(titleColumn, 1);
    auto* collapsedArrow = new MaterialIconView(kTileExpandIcon, 24, tk::toQColor(ResultColors::grey));
    auto* expandedArrow = new MaterialIconView(kTileCollapseIcon, 24, color);
    expandedArrow->hide();
    headerRow->addWidget(collapsedArrow);
    headerRow->addWidget(expandedArrow);
    layout->addWidget(header);

    auto* body = new QWidget;
    auto* bodyLayout = new QVBoxLayout(body);
    bodyLayout->setContentsMargins(0, 0, 0, 0);
    bodyLayout->setSpacing(0);
    QList<AnswerRow*> rows;
    for (qsizetype index = 0; index < questions.size(); ++index) {
        std::function<void()> onOpen;
        if (m_properties.showSolutions)
            onOpen = [this, title, index] { openSolution(title, int(index)); };
        auto* row = new AnswerRow(questions.at(index), color, m_webView, std::move(onOpen));
        rows.append(row);
        bodyLayout->addWidget(row);
        auto* divider = new QWidget;
        divider->setFixedHeight(1);
        fillBackground(divider, QColor(0x42, 0x42, 0x42));
        bodyLayout->addWidget(divider);
    }
    body->hide();
    layout->addWidget(body);
    m_tiles.append({.header = header,
                    .body = body,
                    .arrowCollapsed = collapsedArrow,
                    .arrowExpanded = expandedArrow,
                    .rows = std::move(rows)});
    return tile;
}

bool AnswersSummaryTab::isExpanded(int tile) const
{
    return tile >= 0 && tile < m_tiles.size() && !m_tiles.at(tile).body->isHidden();
}

void AnswersSummaryTab::setExpanded(int tile, bool expanded)
{
    if (tile < 0 || tile >= m_tiles.size() || isExpanded(tile) == expanded)
        return;
    const Tile& shown = m_tiles.at(tile);
    shown.body->setVisible(expanded);
    shown.arrowCollapsed->setVisible(!expanded);
    shown.arrowExpanded->setVisible(expanded);
}

int AnswersSummaryTab::renderedRowCount() const
{
    int count = 0;
    for (const Tile& tile : m_tiles) {
        for (const AnswerRow* row : tile.rows)
            count += row->isRendered() ? 1 : 0;
    }
    return count;
}

void AnswersSummaryTab::openSolution(const QString& title, int index)
{
    const QList<QuestionDetails>* questions = m_properties.questions.find(title);
    if (!questions || index < 0 || index >= questions->size())
        return;
    moveTo(this, new ShowSolution({.questions = *questions,
                                   .startIndex = index,
                                   .kind = m_properties.kind,
                                   .solutions = m_properties.solutions,
                                   .testId = m_properties.testId,
                                   .testSeriesId = m_properties.testSeriesId,
                                   .showSolutions = m_properties.showSolutions}));
}
