// The wrapped label's remembered heights are QLabel's own: at widths that
// hold its text on one line and at widths that wrap it, for a width asked
// again after others, and after its text or font changes.

#include "app/ui/wrapping_label.h"

#include <QApplication>
#include <QLabel>

#include <gtest/gtest.h>

namespace {

// What a plain QLabel answers for `text` in `font`, wrapped.
int qlabelHeight(const QString& text, const QFont& font, int width)
{
    QLabel label(text);
    label.setWordWrap(true);
    label.setTextFormat(Qt::PlainText);
    label.setFont(font);
    return label.heightForWidth(width);
}

TEST(WrappingLabel, HeightsAreQLabelsForEveryWidthAndFollowTextAndFont)
{
    const QString texts[] = {QStringLiteral("Total"), QStringLiteral("Payment handling charges on the order"),
                             QStringLiteral("Two\nlines"), QString()};
    const int widths[] = {2000, 300, 40, 300, 120, 2000, 40, 10};
    QFont bigger = QApplication::font();
    bigger.setPixelSize(24);
    for (const QString& text : texts) {
        WrappingLabel label(text);
        for (const QFont& font : {QApplication::font(), bigger}) {
            label.setFont(font);
            for (const int width : widths)
                EXPECT_EQ(label.heightForWidth(width), qlabelHeight(text, font, width))
                    << text.toStdString() << " at " << width << " in " << font.pixelSize() << " px";
        }
    }
    WrappingLabel label(QStringLiteral("Short"));
    const int oneLine = label.heightForWidth(80);
    label.setText(QStringLiteral("A much longer text that cannot stay on one line at this width"));
    EXPECT_EQ(label.heightForWidth(80), qlabelHeight(label.text(), label.font(), 80));
    EXPECT_GT(label.heightForWidth(80), oneLine);
}

} // namespace
