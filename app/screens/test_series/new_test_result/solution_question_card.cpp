/*
 * Builds the card for one question of the answer summary: a header row with number and outcome
 * badge, and below it a shadowed box with the question itself. SolutionCardBox paints the
 * backgrounds, from number pill to card, and ordinary layouts place the contents on top. The
 * constructor owns its Properties by value, copies what the child widgets need and moves the
 * solution callback out last. showsSolutions decides whether the button is made at all, so a later
 * change to the test record does not add or remove it.
 */
#include "app/screens/test_series/new_test_result/solution_question_card.h"

#include "app/config/style/material_icon.h"
#include "app/screens/test_series/result_colors.h"
#include "app/screens/test_series/result_pill_button.h"
#include "app/ui/lazy_html_view.h"
#include "app/ui/material_icon_view.h"
#include "app/ui/save_question_status_widget.h"
#include "app/ui/text_style_apply.h"
#include "app/ui/widget_colors.h"
#include "toolkit/color/qcolor.h"
#include "toolkit/text/dart_text.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace {

// The icon and circle colour that stand for one outcome in the header row.
struct SolutionBadge {
    MaterialIcon icon;
    tk::Color color;
};

SolutionBadge solutionBadge(AnswerSummaryType type)
{
    switch (type) {
    case AnswerSummaryType::correct:
        return {MaterialIcon{0xE5CA}, ResultColors::green};
    case AnswerSummaryType::incorrect:
        return {MaterialIcon{0xE5CD}, ResultColors::redAccent};
    case AnswerSummaryType::unattempted:
        return {MaterialIcon{0xE15B}, ResultColors::grey};
    // `all` is not the outcome of a single question. It leaves the switch and shares the cyan
    // fallback below with values outside the enum.
    case AnswerSummaryType::all:
        break;
    }
    return {MaterialIcon{0xE15B}, ResultColors::cyan};
}

// A painted rounded box: the card (with a soft shadow for its elevation),
// the section name's light blue box, the number's grey pill.
class SolutionCardBox final : public QWidget {
public:
    // `radius` is an upper limit for the filled box, as painting reduces it to half the height
    // when the box is low.
    SolutionCardBox(QColor fill, double radius, bool shadow)
        : m_fill(std::move(fill)), m_radius(radius), m_shadow(shadow)
    {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        QRectF box = rect();
        if (m_shadow) {
            // Shrinking the box leaves room for the shadow inside the widget, where painting is
            // clipped. The bottom gives up 4 px and the lowest shadow copy is moved down by 3, so
            // 1 px remains.
            box.adjust(2, 1, -2, -4);
            for (int spread = 3; spread >= 1; --spread) {
                // The translucent copies overlap, so the shadow is darkest next to the card and
                // fades downwards: three layers on the first pixel row, then two, then one.
                painter.setBrush(QColor(0, 0, 0, 14));
                painter.drawRoundedRect(box.translated(0, spread), m_radius, m_radius);
            }
        }
        // Keeps the corners within a half circle. With a radius of 25, a pill 28 px high gets 14,
        // which gives it fully round ends.
        const double radius = std::min(m_radius, box.height() / 2);
        painter.setBrush(m_fill);
        painter.drawRoundedRect(box, radius, radius);
    }

private:
    QColor m_fill;
    double m_radius;
    bool m_shadow;
};

// Null becomes empty text, which the ids and the solutions test below both rely on.
QString solutionCardText(const tk::Json& value)
{
    return value.is_null() ? QString() : tk::dartText(value);
}

QWidget* solutionHeaderRow(const QuestionDetails& question, AnswerSummaryType type)
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* pill = new SolutionCardBox(QColor(0xEE, 0xEE, 0xEE), 25, false);
    auto* pillLayout = new QHBoxLayout(pill);
    pillLayout->setContentsMargins(14, 4, 14, 4);
    auto* number = new QLabel(QString::number(question.questionNumber));
    number->setObjectName(QStringLiteral("solutionCardNumber"));
    applyTextStyle(number, {.color = tk::Color(0xFF000000), .fontSize = 16, .fontWeight = 700});
    pillLayout->addWidget(number);
    layout->addWidget(pill);
    layout->addSpacing(20);

    const SolutionBadge badge = solutionBadge(type);
    auto* circle = new SolutionCardBox(tk::toQColor(badge.color), 10, false);
    circle->setObjectName(QStringLiteral("solutionCardBadge"));
    // A side of 20 with the radius of 10 passed above makes the rounded box a circle.
    circle->setFixedSize(20, 20);
    auto* circleLayout = new QHBoxLayout(circle);
    circleLayout->setContentsMargins(0, 0, 0, 0);
    circleLayout->addWidget(new MaterialIconView(badge.icon, 18, Qt::white), 0, Qt::AlignCenter);
    layout->addWidget(circle);
    layout->addSpacing(8);
    auto* line = new QWidget;
    line->setFixedHeight(1);
    fillBackground(line, QColor(0xE0, 0xE0, 0xE0));
    // The line is the one stretching item in the row, so it runs from the badge to the right edge.
    layout->addWidget(line, 1);
    return row;
}

} // namespace

bool SolutionQuestionCard::showsSolutions(const TestTitleData& test)
{
    // A null setting becomes empty text, which differs from "0", so solutions are shown unless the
    // record turns them off.
    return solutionCardText(test.showSolutions) != u"0";
}

SolutionQuestionCard::SolutionQuestionCard(Properties properties, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("SolutionQuestionCard"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 8, 0, 8);
    column->setSpacing(8);
    column->addWidget(solutionHeaderRow(properties.question, properties.type));

    auto* card = new SolutionCardBox(Qt::white, 12, true);
    auto* cardLayout = new QVBoxLayout(card);
    cardLayout->setContentsMargins(14, 10, 14, 16);
    cardLayout->setSpacing(8);
    const QString testId = solutionCardText(properties.test.id);
    const QString seriesId = solutionCardText(properties.test.testSeriesId);
    // The question is copied with the ids of its test and series filled in, so the bookmark gets
    // the same ids in the question as in its own fields.
    auto* bookmark = new SaveQuestionStatusWidget(
        {.question = properties.question.copyWith({.testId = testId, .testSeriesId = seriesId}),
         .testId = testId,
         .seriesId = seriesId,
         .onRemove = {}});
    cardLayout->addWidget(bookmark, 0, Qt::AlignRight);

    auto* sectionBox = new SolutionCardBox(tk::toQColor(ResultColors::lightBlue), 20, false);
    auto* sectionLayout = new QVBoxLayout(sectionBox);
    sectionLayout->setContentsMargins(12, 6, 12, 6);
    auto* section = new QLabel(properties.sectionName);
    section->setObjectName(QStringLiteral("solutionCardSection"));
    section->setTextFormat(Qt::PlainText);
    section->setWordWrap(true);
    section->setAlignment(Qt::AlignCenter);
    // The style must be set before the height limit below, which is measured from the label's
    // font. With a line spacing of 17 px, the limit is 17 * 2 + 2 = 36 px.
    applyTextStyle(section, {.color = ResultColors::blueAccent, .fontSize = 14, .fontWeight = 700});
    // Two lines at the most.
    section->setMaximumHeight(section->fontMetrics().lineSpacing() * 2 + 2);
    sectionLayout->addWidget(section);
    cardLayout->addWidget(sectionBox);

    cardLayout->addWidget(
        new LazyHtmlView({.fragment = properties.question.question, .forceWebView = properties.webView}));
    if (showsSolutions(properties.test)) {
        cardLayout->addSpacing(8);
        // `onSeeFullSolution` is moved into the button, so `properties` no longer holds a usable
        // callback after this.
        auto* button = new ResultPillButton(QStringLiteral("See Full Solution"),
                                            {.fill = tk::toQColor(ResultColors::blue),
                                             .textColor = Qt::white,
                                             .fontSize = 14,
                                             .radius = 8,
                                             .padding = {16, 8, 16, 8}},
                                            std::move(properties.onSeeFullSolution));
        button->setObjectName(QStringLiteral("solutionCardSeeFullSolution"));
        cardLayout->addWidget(button, 0, Qt::AlignLeft);
    }
    column->addWidget(card);
}
