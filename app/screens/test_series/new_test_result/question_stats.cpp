/*
 * Fills one card from top to bottom with statistic tiles, a doughnut with its legend, and whatever
 * solution material the test record has. tiles() settles which figures appear and in what order
 * without making widgets, and the constructor turns its result into tile widgets of one common
 * icon size. ResultSolutionLinks then decides which image and buttons follow. The button callbacks
 * outlive the constructor, so they hold copies of their links and a guarded pointer to the card,
 * not references to the arguments.
 */
#include "app/screens/test_series/new_test_result/question_stats.h"

#include "app/helpers/asset_helper.h"
#include "app/helpers/plain_link_screens.h"
#include "app/models/tests/overview_entity.h"
#include "app/models/tests/test_title_data.h"
#include "app/screens/test_series/new_test_result/new_result_legend.h"
#include "app/screens/test_series/new_test_result/result_card_heading.h"
#include "app/screens/test_series/outcome_chart_data.h"
#include "app/screens/test_series/result_card.h"
#include "app/screens/test_series/result_charts.h"
#include "app/screens/test_series/result_colors.h"
#include "app/screens/test_series/result_figures.h"
#include "app/screens/test_series/result_solution_links.h"
#include "app/screens/test_series/result_text.h"
#include "app/ui/centred_wrap.h"
#include "app/ui/image_builder.h"
#include "app/ui/primary_button.h"
#include "toolkit/color/qcolor.h"
#include "toolkit/media/media_query.h"
#include "toolkit/text/dart_text.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kStatTileWidth = 100;
constexpr int kStatTileSpacing = 10;
constexpr int kDoughnutHeight = 260;
constexpr int kMinimumTileIcon = 18;

// The icon on a tinted rounded square.
class StatTileIcon final : public QWidget {
public:
    // The square is 16 pixels larger than the icon, which leaves a margin of 8 on each side: a
    // 24-pixel icon sits in a 40-pixel square.
    StatTileIcon(const QString& path, int side) : m_icon(path)
    {
        setFixedSize(side + 16, side + 16);
        m_side = side;
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.setPen(Qt::NoPen);
        painter.setBrush(tk::toQColor(ResultColors::lightBlue));
        painter.drawRoundedRect(rect(), 8, 8);
        // The target rectangle is always m_side square, so the pixmap is scaled to it whatever its
        // own size; the smooth transform hint above matters for this step.
        painter.drawPixmap(QRect((width() - m_side) / 2, (height() - m_side) / 2, m_side, m_side), m_icon);
    }

private:
    QPixmap m_icon;
    int m_side = 0;
};

QWidget* buildStatCard(const QuestionStats::Tile& tile, int iconSide)
{
    auto* card = new QWidget;
    card->setObjectName(QStringLiteral("statTile"));
    // At least 100 wide; a longer figure ("112.5 / 200.0") widens its tile
    // rather than breaking over two lines.
    card->setMinimumWidth(kStatTileWidth);
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    // The prefix turns the asset path into a Qt resource path, such as
    // ":/assets/images/result_score.png", so tile.icon must not carry the prefix already.
    column->addWidget(new StatTileIcon(QStringLiteral(":/") + tile.icon, iconSide), 0, Qt::AlignHCenter);
    QLabel* value = resultText(tile.value, {.color = tk::Color(0xFF000000), .fontSize = 18, .fontWeight = 700},
                               Qt::AlignCenter, false);
    value->setObjectName(QStringLiteral("statValue"));
    column->addWidget(value);
    column->addWidget(resultText(tile.label, {.color = ResultColors::grey, .fontSize = 14}));
    return card;
}

QWidget* buildSolutionImage(const QString& url)
{
    // An empty address is handed on as no address, so the image builder can tell "nothing to load"
    // from a real one.
    auto* image = new ImageBuilder(
        {.imageUrl = url.isEmpty() ? std::nullopt : std::optional(url), .radius = 7, .aspectRatio = 16.0 / 9.0});
    image->setObjectName(QStringLiteral("solutionImage"));
    return image;
}

QWidget* solutionButton(const QString& title, std::function<void()> onPressed)
{
    auto* button = new PrimaryButton({.onPressed = std::move(onPressed), .title = title, .fontSize = 16});
    button->setObjectName(QStringLiteral("solutionButton"));
    return button;
}

QWidget* lightDivider()
{
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setFixedHeight(1);
    line->setStyleSheet(QStringLiteral("background: #E0E0E0; border: none;"));
    return line;
}

} // namespace

// Rank data and the show_rank switch are tested separately. Without rank data there are five
// tiles; with it there are six, the extra one being the percentile; with the switch on as well
// there are seven.
QList<QuestionStats::Tile> QuestionStats::tiles(const OverviewEntity& overview, const RankData* rank,
                                                const TestTitleData& test)
{
    using namespace result_figures;
    QList<Tile> shown{{QStringLiteral("Your Score"), scoreText(overview.score, overview.total),
                       AssetHelper::resultScore().assetName}};
    // The pointer is tested first, so the switch alone can't bring up a rank tile for a test that
    // has no rank data.
    if (rank && switchOn(test.showRank))
        shown.append({QStringLiteral("Rank"), rankText(rank), AssetHelper::resultRank().assetName});
    if (rank)
        shown.append({QStringLiteral("Percentile"), percentileText(rank), AssetHelper::resultPercentile().assetName});
    shown.append(
        {QStringLiteral("Correct"), QString::number(overview.correct), AssetHelper::resultCorrectQues().assetName});
    shown.append({QStringLiteral("Incorrect"), QString::number(overview.incorrect),
                  AssetHelper::resultIncorrectQues().assetName});
    shown.append({QStringLiteral("Unattempted"), QString::number(overview.unattempted),
                  AssetHelper::resultUnattemptedQues().assetName});
    shown.append({QStringLiteral("Accuracy"), accuracyText(overview.correct, overview.incorrect),
                  AssetHelper::resultAccuracy().assetName});
    return shown;
}

QuestionStats::QuestionStats(const OverviewEntity& overview, const RankData* rank, const TestTitleData& test,
                             QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("QuestionStats"));
    QBoxLayout* column = placeResultCard(this, 15, 5, QMargins(14, 16, 14, 16), 12);
    column->addWidget(resultCardHeading(QStringLiteral("Question Stats")));

    // The icon takes 3 % of the height the media query reports, cut to whole pixels, but at least
    // 18: a height of 850 gives 25, while 500 would give 15 and is raised to 18.
    const int iconSide = std::max(kMinimumTileIcon, int(tk::MediaQuery::of(this).size.height() * 0.03));
    auto* wrap = new CentredWrap(kStatTileSpacing);
    wrap->setObjectName(QStringLiteral("statTiles"));
    for (const Tile& tile : tiles(overview, rank, test))
        wrap->add(buildStatCard(tile, iconSide));
    column->addWidget(wrap);
    column->addWidget(lightDivider());

    QWidget* doughnut =
        result_charts::doughnut(outcome_chart_data::newResultSlices(overview), result_charts::ValueText::decimal);
    doughnut->setObjectName(QStringLiteral("questionStatsDoughnut"));
    doughnut->setFixedHeight(kDoughnutHeight);
    column->addWidget(doughnut);
    column->addWidget(newResultLegend());

    const ResultSolutionLinks links = ResultSolutionLinks::of(test);
    if (links.image)
        column->addWidget(buildSolutionImage(*links.image));
    // Guards every callback below: the pointer becomes null once this card is destroyed, and the
    // press is then ignored.
    const QPointer<QWidget> self(this);
    if (!links.solutionLink.isEmpty()) {
        // The link is copied into the callback because `links` is a local that ends with the
        // constructor.
        column->addWidget(solutionButton(QStringLiteral("View Solution"), [self, url = links.solutionLink] {
            if (self)
                result_solutions::openSolutionLink(self, url);
        }));
    }
    // Video and PDF buttons share this one row, the video first and the PDFs in their listed
    // order. With neither, the row is added empty.
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    if (!links.video.isEmpty()) {
        buttons->addWidget(solutionButton(QStringLiteral("View Video"), [self, url = links.video] {
            if (self)
                PlainLinkScreens::openVideo(self, url);
        }));
    }
    // Read once before the loop and copied into each PDF callback, as `test` is only a reference
    // and may be gone when a button is pressed. A null flag becomes empty text.
    const QString saveFlag = test.saveFlag.is_null() ? QString() : tk::dartText(test.saveFlag);
    for (const ResultSolutionLinks::Pdf& pdf : links.pdfs) {
        buttons->addWidget(solutionButton(pdf.label, [self, url = pdf.url, saveFlag] {
            if (self)
                PlainLinkScreens::openPdf(self, url, saveFlag);
        }));
    }
    column->addLayout(buttons);
}
