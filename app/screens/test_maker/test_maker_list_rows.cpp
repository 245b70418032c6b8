/*
 * Gives the choosers their shared search test and the message for an empty result.
 */
#include "app/screens/test_maker/test_maker_list_rows.h"

#include "app/ui/text_style_apply.h"

#include <QLabel>
#include <QWidget>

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
    // Case and outer blanks are ignored on both sides, so " ALG " finds "Linear Algebra".
    return title.toLower().trimmed().contains(text.toLower().trimmed());
}
