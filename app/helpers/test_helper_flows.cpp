#include "app/helpers/test_helper.h"

#include "app/config/placeholder_screen.h"
#include "app/helpers/page_route.h"
#include "app/models/courses/all_course_data.h"
#include "app/models/quizzes/test_omr_model.h"
#include "app/models/tests/test_pdf_data.h"
#include "app/models/tests/test_series_data.h"
#include "app/models/tests/test_title_data.h"

namespace {

// The results and the OMR and subjective tests are their own
// parts of the app; until each is in, its flow opens a page that names it.
void openTestFlowPlaceholder(const QWidget* context, const QString& flow)
{
    moveTo(context, new PlaceholderScreen(flow));
}

} // namespace

void TestHelper::viewResult(const QWidget* context, const QString&, const QString&, const TestTitleData&)
{
    openTestFlowPlaceholder(context, QStringLiteral("viewResult"));
}

void TestHelper::validateAndOpenOMRTest(const QWidget* context, const QString&, const std::optional<TestPDFData>&,
                                        const std::optional<TestOmrModel>&, bool)
{
    openTestFlowPlaceholder(context, QStringLiteral("validateAndOpenOMRTest"));
}

void TestHelper::openSubjectiveTest(const QWidget* context, const std::optional<AllCourseData>&, const TestSeriesData&,
                                    const QString&, bool)
{
    openTestFlowPlaceholder(context, QStringLiteral("openSubjectiveTest"));
}
