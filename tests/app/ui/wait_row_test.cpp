// The painted wait row measures as the row of widgets it stands for did
// (the arc and a word-wrapped label between the alert's gaps), at widths
// that hold its text on one line and at widths that wrap it, in three
// fonts; its arc turns only while it is shown.

#include "app/ui/wait_row.h"

#include "tests/support/fake_clock.h"
#include "tests/support/widget_lookup.h"
#include "toolkit/time/animation.h"
#include "toolkit/widgets/circular_progress_indicator.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>

#include <gtest/gtest.h>

namespace {

// The row as widgets: what the wait dialog held before.
std::unique_ptr<QWidget> widgetRow(const QFont& font)
{
    auto row = std::make_unique<QWidget>();
    row->setFont(font);
    auto* layout = new QHBoxLayout(row.get());
    layout->setContentsMargins(WaitRow::kPadding, WaitRow::kPadding, WaitRow::kPadding, WaitRow::kPadding);
    layout->setSpacing(0);
    layout->addSpacing(WaitRow::kGap);
    layout->addWidget(new tk::CircularProgressIndicator);
    layout->addSpacing(WaitRow::kGap);
    auto* label = new QLabel(WaitRow::text());
    label->setWordWrap(true);
    layout->addWidget(label);
    layout->addStretch();
    return row;
}

TEST(WaitRow, MeasuresAsTheRowOfWidgetsAtEveryWidthAndFont)
{
    QFont big = QApplication::font();
    big.setPixelSize(30);
    QFont bold = QApplication::font();
    bold.setPixelSize(14);
    bold.setWeight(QFont::Bold);
    WaitRow painted;
    for (const QFont& font : {QApplication::font(), big, bold}) {
        painted.setFont(font);
        const std::unique_ptr<QWidget> widgets = widgetRow(font);
        SCOPED_TRACE(std::to_string(font.pixelSize()) + " px");
        EXPECT_EQ(painted.sizeHint(), widgets->sizeHint());
        for (const int width : {600, painted.sizeHint().width(), 180, 150, 90})
            EXPECT_EQ(painted.heightForWidth(width), widgets->heightForWidth(width)) << "at " << width;
    }
}

TEST(WaitRow, ShowsItsTextAndTurnsItsArcOnlyWhileShown)
{
    ts::FakeClock clock;
    tk::setAnimationsEnabled(true);
    QWidget window;
    auto* row = new WaitRow(&window);
    EXPECT_EQ(clock.pendingTimers(), 0);
    window.show();
    EXPECT_TRUE(ts::showsText(&window, QStringLiteral("Please wait...")));
    EXPECT_EQ(clock.pendingTimers(), 1);
    row->hide();
    EXPECT_EQ(clock.pendingTimers(), 0);
}

} // namespace
