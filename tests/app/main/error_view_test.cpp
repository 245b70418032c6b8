#include "app/main/error_view.h"

#include "app/main/error_report.h"
#include "tests/support/fake_clock.h"
#include "tests/support/widget_lookup.h"
#include "toolkit/widgets/error_widget.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QStyleHints>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace {

const FailureDetails kFull{.exception = QStringLiteral("Bad state: no element"),
                           .library = QStringLiteral("widgets library"),
                           .context = QStringLiteral("CourseCard"),
                           .stack = QStringLiteral("#0 build")};

std::chrono::milliseconds holdInterval()
{
    return std::chrono::milliseconds(QGuiApplication::styleHints()->mousePressAndHoldInterval());
}

} // namespace

TEST(ErrorReport, ListsEveryPartAndStandsInForMissingOnes)
{
    const struct {
        FailureDetails details;
        QString expected;
    } cases[] = {
        {kFull, QStringLiteral("Exception:\nBad state: no element\n\nLibrary:\nwidgets library\n\nContext:\nCourseCard"
                               "\n\nStack Trace:\n#0 build\n\nFull Details:\n") +
                    kFull.toString() + u'\n'},
        {{.exception = QStringLiteral("oops"), .library = QStringLiteral("app")},
         QStringLiteral("Exception:\noops\n\nLibrary:\napp\n\nContext:\nN/A\n\nStack Trace:\nNo stack trace"
                        "\n\nFull Details:\nException caught by app: oops\n")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(errorReport(c.details), c.expected);
}

TEST(ErrorView, ShowsTheFailureInWhiteOnBlue)
{
    ErrorView view(kFull);
    view.show();
    EXPECT_TRUE(ts::showsText(&view, kFull.exception));
    auto* text = ts::findWidget<QLabel>(&view, kFull.exception);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->palette().color(QPalette::WindowText), QColor(Qt::white));
    EXPECT_EQ(view.palette().color(QPalette::Window), QColor(Qt::blue));
}

TEST(ErrorView, StandsInForAFailedPageOrStartOnceInstalled)
{
    installErrorView();
    const std::unique_ptr<QWidget> view(
        tk::buildErrorWidget(std::make_exception_ptr(std::runtime_error("the flavor could not be set up"))));
    ASSERT_NE(dynamic_cast<ErrorView*>(view.get()), nullptr);
    view->show();
    EXPECT_TRUE(ts::showsText(view.get(), QStringLiteral("the flavor could not be set up")));
}

TEST(ErrorView, LongPressCopiesTheReportAndShortPressDoesNot)
{
    ts::FakeClock clock;
    ErrorView view(kFull);
    view.show();
    QClipboard* clipboard = QGuiApplication::clipboard();

    clipboard->setText(QStringLiteral("before"));
    QTest::mousePress(&view, Qt::LeftButton);
    clock.advance(holdInterval() / 2);
    QTest::mouseRelease(&view, Qt::LeftButton);
    clock.advance(holdInterval());
    EXPECT_EQ(clipboard->text(), QStringLiteral("before"));

    QTest::mousePress(&view, Qt::LeftButton);
    clock.advance(holdInterval());
    EXPECT_EQ(clipboard->text(), errorReport(kFull));
    QTest::mouseRelease(&view, Qt::LeftButton);
}
