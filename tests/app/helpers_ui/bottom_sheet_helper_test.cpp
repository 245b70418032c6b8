/*
 * Drives a bottom sheet through its two endings, a picked value and a dismissal, on one navigator
 * whose base page is Settings. Each sheet is pushed over that page, and its outcome is stored once
 * the route completes.
 */
#include "app/helpers/bottom_sheet_helper.h"

#include "tests/support/widget_lookup.h"
#include "tests/toolkit/runtime/app_window.h"
#include "tests/toolkit/runtime/route_recorder.h"
#include "toolkit/navigation/navigator.h"
#include "toolkit/navigation/page_route.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A sheet offering one language, picked by its button.
QWidget* languagePicker()
{
    auto* hindi = new QPushButton(QStringLiteral("Hindi"));
    QObject::connect(hindi, &QPushButton::clicked, hindi,
                     [hindi] { tk::Navigator::of(hindi).pop(QStringLiteral("hi")); });
    return hindi;
}

TEST(BottomSheetHelper, CompletesWithThePickedValueOrNothingWhenDismissed)
{
    ts::AppWindow app;
    app.navigator().push(tk::pageRoute(new QLabel(QStringLiteral("Settings"))));
    QWidget* settings = app.navigator().currentRoute()->content();

    // The result is a nested optional: the outer one is set when the route has completed, the
    // inner one when a value was picked.
    ts::PushOutcome<QString> picked;
    (void)ts::awaitRoute(BottomSheetHelper().showCustomBottomSheet<QString>(settings, false, languagePicker), &picked);
    EXPECT_TRUE(ts::clickText(&app.window(), QStringLiteral("Hindi")));
    EXPECT_EQ(picked.result, std::optional<std::optional<QString>>(QStringLiteral("hi")));

    ts::PushOutcome<QString> dismissed;
    (void)ts::awaitRoute(BottomSheetHelper().showCustomBottomSheet<QString>(settings, true, languagePicker),
                         &dismissed);
    // The point 2,2 is the route's top left corner, clear of the sheet at the bottom.
    QTest::mouseClick(app.navigator().currentRoute(), Qt::LeftButton, {}, QPoint(2, 2));
    ASSERT_TRUE(dismissed.result);
    EXPECT_EQ(*dismissed.result, std::nullopt);
    // Just Settings remains, so both sheets have left the stack.
    EXPECT_EQ(app.navigator().routes().size(), 1u);
}

} // namespace
