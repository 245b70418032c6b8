// The one-line label's size hints are QLabel's own: for plain, spaced,
// tabbed, mnemonic-like, right-to-left and rich texts in several fonts, for
// the labels it leaves to QLabel (wrapped, with margins or an indent, no
// text), and after its text or font changes.

#include "app/ui/one_line_label.h"

#include <QApplication>
#include <QLabel>

#include <functional>

#include <gtest/gtest.h>

namespace {

void expectQLabelHints(const OneLineLabel& label, const std::function<void(QLabel&)>& configure = {})
{
    QLabel plain(label.text());
    plain.setFont(label.font());
    if (configure)
        configure(plain);
    EXPECT_EQ(label.sizeHint(), plain.sizeHint()) << label.text().toStdString();
    EXPECT_EQ(label.minimumSizeHint(), plain.minimumSizeHint()) << label.text().toStdString();
}

TEST(OneLineLabel, HintsAreQLabelsForEveryTextAndFont)
{
    const QString texts[] = {QStringLiteral("View Invoice"),
                             QStringLiteral(" View Certificate"),
                             QStringLiteral("Pay installment"),
                             QStringLiteral("Save & Next"),
                             QStringLiteral("a\tb"),
                             QStringLiteral("trailing  "),
                             QStringLiteral("₹ 499.0"),
                             QStringLiteral("مرحبا بالعالم"),
                             QStringLiteral("<b>Bold</b> text"),
                             QStringLiteral("Two\nlines"),
                             QString()};
    for (const int pixels : {11, 14, 16, 22}) {
        for (const QFont::Weight weight : {QFont::Normal, QFont::DemiBold}) {
            QFont font = QApplication::font();
            font.setPixelSize(pixels);
            font.setWeight(weight);
            for (const QString& text : texts) {
                SCOPED_TRACE(testing::Message() << pixels << " px, weight " << weight);
                OneLineLabel label(text);
                label.setFont(font);
                expectQLabelHints(label);
            }
        }
    }
}

TEST(OneLineLabel, LabelsItDoesNotMeasureAnswerAsQLabel)
{
    const QString text = QStringLiteral("Extend the purchase for 6 months");
    const std::function<void(QLabel&)> configurations[] = {
        [](QLabel& label) { label.setWordWrap(true); },
        [](QLabel& label) { label.setMargin(4); },
        [](QLabel& label) { label.setIndent(6); },
        [](QLabel& label) { label.setContentsMargins(3, 2, 3, 2); },
        [](QLabel& label) { label.setFrameShape(QFrame::Box); },
        [](QLabel& label) { label.setMinimumWidth(400); },
    };
    for (const auto& configure : configurations) {
        OneLineLabel label(text);
        configure(label);
        expectQLabelHints(label, configure);
    }
}

TEST(OneLineLabel, HintsFollowTheTextAndTheFont)
{
    OneLineLabel label(QStringLiteral("Cancel"));
    const QSize first = label.sizeHint();
    label.setText(QStringLiteral("Cancel the subscription"));
    expectQLabelHints(label);
    EXPECT_GT(label.sizeHint().width(), first.width());
    QFont bigger = label.font();
    bigger.setPixelSize(30);
    label.setFont(bigger);
    expectQLabelHints(label);
}

} // namespace
