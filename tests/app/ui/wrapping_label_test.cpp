// The wrapped label's sizes are QLabel's own: its hints and its heights at
// widths that hold its text on one line and at widths that wrap it, for a
// width asked again after others, for the setups it measures itself and
// those it leaves to QLabel, and after anything they depend on changes.

#include "app/ui/wrapping_label.h"

#include <QApplication>
#include <QLabel>

#include <functional>

#include <gtest/gtest.h>

namespace {

using Configure = std::function<void(QLabel&)>;

// Widths a layout pass may ask for, some twice, including QLabel's own
// preferred (-1) and narrowest (0) ones.
constexpr int kWidths[] = {2000, 300, 40, 300, 120, 2000, 40, 10, 0, -1, 215, 16777215};

// Starts from the application's font and changes only size and weight. A size in pixels does not
// vary with the screen's resolution, as one in points would.
QFont pixelFont(int size, QFont::Weight weight = QFont::Normal)
{
    QFont font = QApplication::font();
    font.setPixelSize(size);
    font.setWeight(weight);
    return font;
}

// A plain QLabel wrapped as the wrapped label is, then set up as it is.
void expectQLabelSizes(const WrappingLabel& label, const Configure& setup, const std::string& what)
{
    // Text and font are copied from the label as it is now, so this QLabel has never held an
    // earlier state or been measured before.
    QLabel plain(label.text());
    plain.setWordWrap(true);
    plain.setTextFormat(Qt::PlainText);
    plain.setFont(label.font());
    // Comes after the wrapping and text format are set, so that a setup such as "rich text" or
    // "unwrapped" can override them. An empty function means no setup, and calling it would throw.
    if (setup)
        setup(plain);
    SCOPED_TRACE(what);
    EXPECT_EQ(label.sizeHint(), plain.sizeHint());
    EXPECT_EQ(label.minimumSizeHint(), plain.minimumSizeHint());
    // The widths 2000, 300 and 40 come round again after others, so a height remembered for the
    // wrong width would show up here.
    for (const int width : kWidths)
        EXPECT_EQ(label.heightForWidth(width), plain.heightForWidth(width)) << "at " << width;
}

TEST(WrappingLabel, SizesAreQLabelsForEveryTextFontAndSetup)
{
    // Covers explicit line breaks, spaces at the end, a word too long for the narrow widths, a
    // script without spaces, right-to-left and mixed text, a tab, and no text at all.
    const QString texts[] = {QStringLiteral("Total"),
                             QStringLiteral("NEET Dropper Batch 9000"),
                             QStringLiteral("Payment handling charges on the order, with taxes and fees included"),
                             QStringLiteral("Two\nlines"),
                             QStringLiteral("Ends in a line break\n"),
                             QStringLiteral("trailing spaces   "),
                             QStringLiteral("Supercalifragilisticexpialidocious word"),
                             QStringLiteral("日本語のテキストはここで折り返されます"),
                             QStringLiteral("Mixed English و عربي text"),
                             QStringLiteral("مرحبا بالعالم هذا نص طويل"),
                             QStringLiteral("a\ttabbed text"),
                             QString()};
    // Each setup takes a plain QLabel reference, so the same function can prepare both the wrapped
    // label and the QLabel it is compared with.
    const std::pair<const char*, Configure> setups[] = {
        {"plain", {}},
        {"minimum width", [](QLabel& label) { label.setMinimumWidth(150); }},
        {"maximum width", [](QLabel& label) { label.setMaximumWidth(200); }},
        {"maximum height", [](QLabel& label) { label.setMaximumHeight(30); }},
        {"centred", [](QLabel& label) { label.setAlignment(Qt::AlignCenter); }},
        {"right-aligned", [](QLabel& label) { label.setAlignment(Qt::AlignRight | Qt::AlignBottom); }},
        {"margin", [](QLabel& label) { label.setMargin(6); }},
        {"indent", [](QLabel& label) { label.setIndent(10); }},
        {"frame", [](QLabel& label) { label.setFrameShape(QFrame::Box); }},
        {"contents margins", [](QLabel& label) { label.setContentsMargins(3, 4, 5, 6); }},
        {"selectable", [](QLabel& label) { label.setTextInteractionFlags(Qt::TextSelectableByMouse); }},
        {"rich text", [](QLabel& label) { label.setTextFormat(Qt::AutoText); }},
    };
    // Three fonts, twelve texts and twelve setups make 432 labels, each measured at twelve widths.
    for (const QFont& font : {QApplication::font(), pixelFont(18, QFont::Bold), pixelFont(11)}) {
        for (const QString& text : texts) {
            for (const auto& [name, setup] : setups) {
                // A new label for each combination, so nothing measured under one setup can carry
                // over into the next.
                WrappingLabel label(text);
                label.setFont(font);
                if (setup)
                    setup(label);
                // The application's font may have its size in points, and then pixelSize() is -1
                // and the trace says "-1 px".
                expectQLabelSizes(label, setup,
                                  text.toStdString() + ", " + name + ", " + std::to_string(font.pixelSize()) + " px");
            }
        }
    }
}

TEST(WrappingLabel, SizesFollowChangesMadeAfterMeasuring)
{
    // These setters are not virtual and are called through a QLabel reference, so the wrapped
    // label cannot catch them by overriding them. It has to notice the change in some other way
    // before it answers the next size question.
    const std::pair<const char*, Configure> changes[] = {
        {"longer text",
         [](QLabel& label) { label.setText(QStringLiteral("A much longer text that cannot stay on one line")); }},
        {"bigger font", [](QLabel& label) { label.setFont(pixelFont(24)); }},
        {"minimum width", [](QLabel& label) { label.setMinimumWidth(180); }},
        {"maximum width", [](QLabel& label) { label.setMaximumWidth(90); }},
        {"margin", [](QLabel& label) { label.setMargin(9); }},
        {"indent", [](QLabel& label) { label.setIndent(12); }},
        {"frame", [](QLabel& label) { label.setFrameShape(QFrame::Panel); }},
        {"right-aligned", [](QLabel& label) { label.setAlignment(Qt::AlignRight); }},
        {"unwrapped", [](QLabel& label) { label.setWordWrap(false); }},
        {"style sheet", [](QLabel& label) { label.setStyleSheet(QStringLiteral("QLabel { padding: 7px; }")); }},
    };
    for (const auto& [name, change] : changes) {
        WrappingLabel label(QStringLiteral("Payment handling charges on the order"));
        // Measures at all the widths first, so that any size the label keeps is already there when
        // the change comes. Without this the test would only repeat the one above.
        for (const int width : kWidths)
            (void)label.heightForWidth(width);
        (void)label.minimumSizeHint();
        change(label);
        // The change is passed on as the setup of the fresh QLabel. Text and font are copied from
        // the changed label anyway, so setting them twice does no harm, while margins, limits and
        // the style sheet reach the QLabel only this way.
        expectQLabelSizes(label, change, name);
    }
}

} // namespace
