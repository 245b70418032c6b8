/*
 * Makes the bold black heading the result cards share, as plain text so that markup in a title is
 * shown literally, centred or left-aligned on request.
 */
#include "app/screens/test_series/new_test_result/result_card_heading.h"

#include "app/ui/text_style_apply.h"

#include <QLabel>

QLabel* resultCardHeading(const QString& text, bool centred)
{
    auto* heading = new QLabel(text);
    heading->setTextFormat(Qt::PlainText);
    heading->setAlignment(centred ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
    applyTextStyle(heading, {.color = tk::Color(0xFF000000), .fontSize = 20, .fontWeight = 700});
    return heading;
}
