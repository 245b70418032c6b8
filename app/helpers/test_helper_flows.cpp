/*
 * Opens the result of a timed test and the page of a subjective test. viewResult takes the first
 * outcome that applies: a message while the result is undeclared, the web player's result page, or
 * the result dialog. openSubjectiveTest hands its work to a detached task, so its caller learns
 * nothing of how that ends.
 */
#include "app/helpers/test_helper.h"

#include "app/config/placeholder_screen.h"
#include "app/helpers/page_route.h"
#include "app/helpers/test_ui_type.h"
#include "app/helpers/ui_helper_messages.h"
#include "app/models/courses/all_course_data.h"
#include "app/models/tests/test_pdf_data.h"
#include "app/models/tests/test_series_data.h"
#include "app/models/tests/test_title_data.h"
#include "app/screens/my_web_view/my_web_view.h"
#include "app/screens/subjective_test/subjective_test_opening.h"
#include "app/ui/test_card_parts.h"
#include "app/ui/test_title/view_result_dialog_box.h"
#include "toolkit/async/detach.h"
#include "toolkit/text/dart_text.h"

namespace {

// The subjective tests are their own part of the
// app; until it is in, its flow opens a page that names it.
void openTestFlowPlaceholder(const QWidget* context, const QString& flow)
{
    moveTo(context, new PlaceholderScreen(flow));
}

} // namespace

void TestHelper::viewResult(const QWidget* context, const QString& seriesId, const QString& subjectId,
                            const TestTitleData& test)
{
    // Comes before the web branch so that an undeclared result is held back for web tests too.
    if (test_card::shownValue(test.showResult) == QLatin1String("0")) {
        UIHelper::showMessage(context, QStringLiteral("Result not yet declared"));
        return;
    }
    if (test_ui_type::fromValue(tk::dartText(test.uiType)) == TestUIType::webview) {
        // When no address can be made, a web test falls through to the dialog below, so the user
        // still gets a response.
        if (const std::optional<QString> address = generateUrlForWebview(test, true)) {
            moveTo(context, new MyWebView({.url = *address, .showAppBar = true, .sideInset = 0}));
            return;
        }
    }
    ViewResultDialogBox::show(context, ViewResultDialogBox::fromCard(test, seriesId, subjectId));
}

void TestHelper::openSubjectiveTest(const QWidget* context, const std::optional<AllCourseData>& course,
                                    const std::optional<TestSeriesData>& series, const QString& testId, bool)
{
    tk::detach(openSubjectiveTestPage(context, course, series, testId));
}
