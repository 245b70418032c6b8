#include "app/screens/test_maker/test_maker_list_rows.h"

#include "app/ui/text_style_apply.h"

#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

QWidget* testMakerListRow(QWidget* card)
{
    auto* cell = new QWidget;
    auto* padding = new QVBoxLayout(cell);
    padding->setContentsMargins(16, 4, 16, 4);
    padding->addWidget(card);
    return cell;
}

QWidget* testMakerNoResults()
{
    auto* text = new QLabel(QStringLiteral("No results found."));
    text->setObjectName(QStringLiteral("testMakerNoResults"));
    text->setAlignment(Qt::AlignCenter);
    applyTextStyle(text, {.color = tk::Color(0xFF757575), .fontSize = 15});
    return text;
}

bool testMakerSearchMatches(const QString& title, const QString& text)
{
    return title.toLower().trimmed().contains(text.toLower().trimmed());
}
