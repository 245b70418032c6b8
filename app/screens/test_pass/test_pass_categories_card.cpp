/*
 * Draws one tappable category card. The constructor lays out two labels in colours picked from the
 * selected flag, and paintEvent fills the box behind them from the same flag. Nothing changes the
 * flag later, so a new selection is shown by making new cards.
 */
#include "app/screens/test_pass/test_pass_categories_card.h"

#include "app/config/style/text_style.h"
#include "app/models/courses/course_text.h"
#include "app/models/tests/test_pass_data.h"
#include "app/screens/courses/course_widgets.h"
#include "toolkit/color/qcolor.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace {

constexpr double kCategoryCardRadius = 12;
constexpr double kCategoryNameSize = 16;
constexpr double kCategoryCountSize = 14;
constexpr tk::Color kCategoryCountGrey{0xFF9E9E9E};
constexpr tk::Color kCategoryWhite{0xFFFFFFFF};
constexpr tk::Color kCategoryBlack{0xFF000000};

} // namespace

TestPassCategoriesCard::TestPassCategoriesCard(const TestPassData& category, bool isSelected,
                                               const TestPassConfig& theme, std::function<void()> onTap,
                                               QWidget* parent)
    : TappableCard(std::move(onTap), parent), m_isSelected(isSelected), m_theme(theme)
{
    setObjectName(QStringLiteral("TestPassCategoriesCard"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(14, 8, 14, 8);
    column->setSpacing(2);
    // This stretch and the one at the end share the spare height, which keeps the two labels
    // centred vertically.
    column->addStretch();
    // A category without a name gets an empty label, and the card stays in the strip.
    column->addWidget(course_widgets::label(
        category.examName.value_or(QString()),
        {.color = isSelected ? kCategoryWhite : kCategoryBlack, .fontSize = kCategoryNameSize, .fontWeight = 700}, 1));
    column->addWidget(course_widgets::label(
        courseText(category.totalTestseries) + QStringLiteral(" Series"),
        {.color = isSelected ? kCategoryWhite : kCategoryCountGrey, .fontSize = kCategoryCountSize, .fontWeight = 400},
        1));
    column->addStretch();
}

void TestPassCategoriesCard::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor accent = tk::toQColor(m_theme.accentColor);
    painter.setPen(QPen(accent, 1));
    painter.setBrush(m_isSelected ? accent : QColor(Qt::white));
    // A pen one pixel wide lies half on each side of its path, so the rectangle is drawn half a
    // pixel in. A 150 by 80 card is outlined from (0.5, 0.5) to (149.5, 79.5), which keeps the
    // whole border inside the widget.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kCategoryCardRadius, kCategoryCardRadius);
}
