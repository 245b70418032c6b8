/*
 * Turns the raw JSON values of a test series into texts and numbers, and builds the widgets a
 * purchase card is put together from. surface() makes the card and hands back the column that the
 * caller then fills with the labels and the feature row. The price labels all start from
 * boldText(), so they share one size and weight. Nothing here keeps state between calls.
 */
#include "app/ui/mock_test_package/purchase_card_parts.h"

#include "app/models/tests/test_series_data.h"
#include "app/screens/courses/feature_widget.h"
#include "app/ui/image_builder.h"
#include "app/ui/test_card_parts.h"
#include "app/ui/text_style_apply.h"
#include "toolkit/json/json.h"
#include "toolkit/text/number_parse.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace purchase_card {
namespace {

constexpr double kPurchaseTextSize = 18;
constexpr int kSeriesLogoSide = 70;
constexpr tk::Color kStruckGrey{0xFF9E9E9E};

} // namespace

QString text(const tk::Json& value)
{
    return test_card::shownValue(value);
}

// The JSON type decides, not the value: a number stored as floating point gives none even when it
// is whole, such as 499.0.
std::optional<qint64> wholeNumber(const tk::Json& value)
{
    if (value.is_number_integer())
        return value.get<qint64>();
    if (value.is_string())
        return tk::parseInteger(QString::fromStdString(value.get<std::string>()));
    return std::nullopt;
}

QWidget* surface(double radius, QBoxLayout*& column)
{
    auto* card = new QWidget;
    card->setObjectName(QStringLiteral("purchaseCard"));
    card->setAttribute(Qt::WA_StyledBackground);
    // The id selector limits the rule to the card itself. Without it the child widgets would take
    // on the border and white background too.
    card->setStyleSheet(
        QStringLiteral("#purchaseCard { background: white; border: 1px solid #E0E0E0; border-radius: %1px; }")
            .arg(radius));
    column = new QVBoxLayout(card);
    column->setContentsMargins(14, 12, 14, 12);
    column->setSpacing(10);
    return card;
}

QLabel* boldText(const QString& text)
{
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    applyTextStyle(label, {.fontSize = kPurchaseTextSize, .fontWeight = 700});
    return label;
}

QLabel* price(const QString& text)
{
    QLabel* label = boldText(text);
    label->setObjectName(QStringLiteral("price"));
    return label;
}

QLabel* struckPrice(const QString& text, bool grey)
{
    QLabel* label = boldText(text);
    label->setObjectName(QStringLiteral("struckPrice"));
    if (grey)
        applyTextStyle(label, {.color = kStruckGrey, .fontSize = kPurchaseTextSize, .fontWeight = 700});
    // The strike goes onto a copy of the font the label has after styling, so size and weight
    // survive. Styling the label after this step could undo the strike.
    QFont struck = label->font();
    struck.setStrikeOut(true);
    label->setFont(struck);
    return label;
}

QWidget* featuresBesideLogo(const TestSeriesData& series)
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* features = new QVBoxLayout;
    // Three widgets are added whatever the values hold, so a null feature still takes up a line
    // with an empty text.
    for (const tk::Json* feature : {&series.feature1, &series.feature2, &series.feature3})
        features->addWidget(new FeatureWidget(text(*feature)));
    layout->addLayout(features, 1);
    layout->addWidget(
        new ImageBuilder(
            {.imageUrl = text(series.logo), .height = double(kSeriesLogoSide), .width = double(kSeriesLogoSide)}),
        0, Qt::AlignTop);
    return row;
}

} // namespace purchase_card
