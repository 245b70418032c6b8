/*
 * Lays out the result summary of one test from an overview, an optional rank and the test's
 * record. The constructor builds the whole page once and nothing refreshes it later, so new data
 * needs a new tab. Two static functions turn the data into plain strings, and the card builders
 * only place these in widgets, so wording can be checked without a window. The button callbacks
 * keep copies of their texts and links and a guarded pointer to the tab, so they do not depend on
 * the constructor's arguments staying alive.
 */
#include "app/screens/test_series/test_results/test_overview_tab.h"

#include "app/helpers/asset_helper.h"
#include "app/helpers/plain_link_screens.h"
#include "app/helpers/ui_helper_links.h"
#include "app/models/tests/overview_entity.h"
#include "app/models/tests/test_title_data.h"
#include "app/screens/test_series/result_card.h"
#include "app/screens/test_series/result_colors.h"
#include "app/screens/test_series/result_figures.h"
#include "app/screens/test_series/result_pill_button.h"
#include "app/screens/test_series/result_solution_links.h"
#include "app/screens/test_series/result_text.h"
#include "app/ui/image_builder.h"
#include "app/ui/material_icon_view.h"
#include "app/ui/no_data.h"
#include "app/ui/primary_button.h"
#include "app/ui/test_title/test_result_ui/question_attempt_column_graph.h"
#include "app/ui/test_title/test_result_ui/section_stats_card.h"
#include "app/ui/test_title/test_result_ui/semi_doughnut_chart.h"
#include "app/ui/widget_colors.h"
#include "toolkit/color/qcolor.h"
#include "toolkit/text/dart_text.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

constexpr int kBadgeSide = 40;
constexpr int kBadgeIcon = 24;
constexpr MaterialIcon kOverviewShareIcon{0xe80d};
constexpr tk::Color kOverviewBlack{0xFF000000};

// The badge colours by icon key.
tk::Color badgeColor(const QString& iconKey)
{
    // Built on the first call and shared by later ones. The keys are the ones rows() puts into
    // Row::iconKey, so a new row needs its entry here to get a colour of its own.
    static const QHash<QString, tk::Color> colors{
        {QStringLiteral("score"), tk::Color(0xFFF8BBD0)},   {QStringLiteral("rank"), tk::Color(0xFFFFFFFF)},
        {QStringLiteral("percentile"), ResultColors::blue}, {QStringLiteral("correct"), ResultColors::green},
        {QStringLiteral("incorrect"), ResultColors::red},   {QStringLiteral("unattempted"), tk::Color(0xFF81D4FA)},
        {QStringLiteral("accuracy"), ResultColors::orange}};
    // A key without an entry gets light grey instead of failing.
    return colors.value(iconKey, ResultColors::lightGrey);
}

// The icon on a circle of its colour, with a thin edge so a white badge
// still shows.
class OverviewBadge final : public QWidget {
public:
    // One key picks both the colour and the picture: "rank" gives white and "rank.png". The pixmap
    // is loaded here, so painting does not load it again.
    OverviewBadge(const QString& iconKey)
        : m_color(tk::toQColor(badgeColor(iconKey))),
          m_icon(AssetHelper::commonImage(QStringLiteral("%1.png").arg(iconKey)).resourcePath())
    {
        // The size is fixed because paintEvent places the icon by the same constants, not by the
        // widget's real size.
        setFixedSize(kBadgeSide, kBadgeSide);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // Black at 30 of 255, so the edge is faint on coloured badges yet still outlines the white
        // one.
        painter.setPen(QColor(0, 0, 0, 30));
        painter.setBrush(m_color);
        // The pen is one pixel wide and centred on the path. Half a pixel inwards on each side,
        // from 0.5 to 39.5, keeps the whole edge inside the widget; on the bare rectangle its
        // outer half would be cut off.
        painter.drawEllipse(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
        // (40 - 24) / 2 = 8, so the icon has 8 pixels of colour on each side. It is scaled to 24
        // by 24 whatever its own size, hence the smooth transform hint above.
        const int inset = (kBadgeSide - kBadgeIcon) / 2;
        painter.drawPixmap(QRect(inset, inset, kBadgeIcon, kBadgeIcon), m_icon);
    }

private:
    QColor m_color;
    QPixmap m_icon;
};

// The row comes back without a parent; the caller must add it to a layout, which takes it over.
// Label and value share one text, as in "Correct : 12".
QWidget* buildStatsRow(const TestOverviewTab::Row& row)
{
    auto* shown = new QWidget;
    shown->setObjectName(QStringLiteral("overviewStatsRow"));
    auto* layout = new QHBoxLayout(shown);
    layout->setContentsMargins(0, 2, 0, 2);
    layout->setSpacing(12);
    layout->addWidget(new OverviewBadge(row.iconKey));
    QLabel* text = resultText(row.label + u" : " + row.value, {.color = kOverviewBlack, .fontSize = 18},
                              Qt::AlignLeft | Qt::AlignVCenter);
    text->setObjectName(QStringLiteral("overviewStatsText"));
    // The stretch gives the text all the width that the fixed badge leaves.
    layout->addWidget(text, 1);
    return shown;
}

QWidget* overviewHeading(const QString& text)
{
    return resultText(text, {.color = kOverviewBlack, .fontSize = 18, .fontWeight = 700},
                      Qt::AlignLeft | Qt::AlignVCenter);
}

ResultPillButton::Look solutionButtonLook()
{
    return {.fill = tk::toQColor(ResultColors::orange), .textColor = Qt::white, .fontSize = 15, .radius = 4};
}

} // namespace

// Gives seven rows, or six when the rank is left out. `rank` may be null and is handed on as it
// is, so the text helpers decide what a missing rank reads like.
QList<TestOverviewTab::Row> TestOverviewTab::rows(const OverviewEntity& overview, const RankData* rank,
                                                  const TestTitleData& test)
{
    using namespace result_figures;
    QList<Row> shown{
        {QStringLiteral("score"), QStringLiteral("Your Score"), scoreText(overview.score, overview.total)}};
    // Only the exact text "0" drops the row. The percentile below does not depend on this setting,
    // though it comes from the same rank data.
    if (tk::dartText(test.showRank) != u"0")
        shown.append({QStringLiteral("rank"), QStringLiteral("Rank"), rankText(rank)});
    shown.append({QStringLiteral("percentile"), QStringLiteral("Percentile"), percentileText(rank)});
    shown.append({QStringLiteral("correct"), QStringLiteral("Correct"), QString::number(overview.correct)});
    shown.append({QStringLiteral("incorrect"), QStringLiteral("Incorrect"), QString::number(overview.incorrect)});
    shown.append({QStringLiteral("unattempted"), QStringLiteral("Unattempted"), QString::number(overview.unattempted)});
    // Accuracy is worked out from the correct and incorrect counts alone; unattempted questions do
    // not enter it.
    shown.append(
        {QStringLiteral("accuracy"), QStringLiteral("Accuracy"), accuracyText(overview.correct, overview.incorrect)});
    return shown;
}

QString TestOverviewTab::shareText(const OverviewEntity& overview, const TestTitleData& test)
{
    // A null title is turned into an empty text before dartText sees it, so the shared line
    // carries no text made from a null.
    const QString title = test.title.is_null() ? QString() : tk::dartText(test.title);
    return u"I scored " + result_figures::scoreText(overview.score, overview.total) + u" in " + title + u'.';
}

TestOverviewTab::TestOverviewTab(const OverviewEntity& overview, const RankData* rank, const TestTitleData& test,
                                 QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("TestOverviewTab"));
    auto* content = new QWidget;
    fillBackground(content, Qt::white);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(12, 12, 12, 24);
    column->setSpacing(14);
    column->addWidget(questionStatsCard(overview, rank, test));
    column->addWidget(new SemiDoughnutChart(overview));
    column->addWidget(overviewHeading(QStringLiteral("Section Stats")));
    // An empty list still keeps the heading above and puts a notice under it, so the page does not
    // end in a bare title.
    if (overview.sectionOverviewEntityList.isEmpty()) {
        column->addWidget(new NoData(QStringLiteral("No Section data available"), NoDataScreenType::defaultType));
    } else {
        for (const SectionOverviewEntity& section : overview.sectionOverviewEntityList)
            column->addWidget(new SectionStatsCard(section));
    }
    // Takes up the spare height when the content is shorter than the window; without it the cards
    // would be stretched apart.
    column->addStretch(1);

    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("overviewScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    // Lets the content follow the width of the view. Otherwise it would keep its own size and not
    // fill a wide window.
    scroll->setWidgetResizable(true);
    scroll->setWidget(content);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);
}

// Stacks the rows, the share button, the optional image, the solution buttons and the graph in one
// card. It is called from the constructor, and the returned card belongs to the layout it is added
// to.
QWidget* TestOverviewTab::questionStatsCard(const OverviewEntity& overview, const RankData* rank,
                                            const TestTitleData& test)
{
    auto* card = new ResultCard(12, 3);
    card->setObjectName(QStringLiteral("overviewQuestionStats"));
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(14, 14, 14, 14);
    column->setSpacing(8);
    column->addWidget(overviewHeading(QStringLiteral("Question Stats")));
    for (const Row& row : rows(overview, rank, test))
        column->addWidget(buildStatsRow(row));
    column->addWidget(buildShareButton(shareText(overview, test)));
    const ResultSolutionLinks links = ResultSolutionLinks::of(test);
    // Two cases differ here: no image at all adds no widget, while an image with an empty address
    // still adds the 16:9 picture, built without an address.
    if (links.image) {
        auto* image = new ImageBuilder({.imageUrl = links.image->isEmpty() ? std::nullopt : std::optional(*links.image),
                                        .radius = 7,
                                        .aspectRatio = 16.0 / 9.0});
        image->setObjectName(QStringLiteral("solutionImage"));
        column->addWidget(image);
    }
    column->addWidget(solutionButtons(test));
    column->addWidget(new QuestionAttemptColumnGraph(overview));
    return card;
}

// The text is fixed when the button is made and copied into the callback, so a press shares what
// was true then.
QWidget* TestOverviewTab::buildShareButton(const QString& text)
{
    auto* bar = new PrimaryButton({.onPressed =
                                       [self = QPointer<TestOverviewTab>(this), text] {
                                           // The guarded pointer turns null when the tab is
                                           // destroyed, so a late press does nothing.
                                           if (self)
                                               UIHelper::shareText(self, text);
                                       },
                                   .title = QStringLiteral("Share"),
                                   .leading = new MaterialIconView(kOverviewShareIcon, 20, Qt::white),
                                   .backgroundColor = ResultColors::darkNavy});
    bar->setObjectName(QStringLiteral("overviewShare"));
    return bar;
}

// The row is returned even when there is neither a video nor a PDF; it is then just empty. A video
// comes first, followed by one button per PDF in list order.
QWidget* TestOverviewTab::solutionButtons(const TestTitleData& test)
{
    const ResultSolutionLinks links = ResultSolutionLinks::of(test);
    auto* row = new QWidget;
    row->setObjectName(QStringLiteral("overviewSolutionButtons"));
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addStretch(1);
    // Each callback below copies this guarded pointer and its own link, since `links` is gone once
    // the method returns.
    const QPointer<TestOverviewTab> self(this);
    if (!links.video.isEmpty()) {
        layout->addWidget(
            new ResultPillButton(QStringLiteral("View Video"), solutionButtonLook(), [self, url = links.video] {
                if (self)
                    PlainLinkScreens::openVideo(self, url);
            }));
    }
    // The classic screen offers the PDFs without download or export.
    for (const ResultSolutionLinks::Pdf& pdf : links.pdfs) {
        layout->addWidget(new ResultPillButton(pdf.label, solutionButtonLook(), [self, url = pdf.url] {
            if (self)
                PlainLinkScreens::openPdf(self, url, QString());
        }));
    }
    // Together with the stretch before the first button this keeps the group centred.
    layout->addStretch(1);
    return row;
}
