#include "app/screens/subjective_test/subjective_test_opening.h"

#include "app/api/network_helper.h"
#include "app/helpers/page_route.h"
#include "app/helpers/subjective_test_window.h"
#include "app/helpers/ui_helper_messages.h"
#include "app/models/tests/test_pdf_data.h"
#include "app/screens/subjective_test/subjective_test_view.h"
#include "toolkit/json/json.h"
#include "toolkit/time/clock.h"

#include <exception>

QCoro::Task<> openSubjectiveTestPage(QPointer<const QWidget> context, std::optional<AllCourseData> course,
                                     std::optional<TestSeriesData> series, QString testId)
{
    tk::Json query = tk::Json::object();
    query["id"] = testId;
    std::optional<TestPDFData> test;
    try {
        const NetworkHelper api;
        test = co_await api.getTestSubjectiveById(std::move(query));
    } catch (const std::exception&) {
        // The card or content item stays as it was.
        co_return;
    }
    if (!context)
        co_return;
    const QString refusal = subjective_test_window::openingRefusal(*test, tk::now());
    if (!refusal.isEmpty()) {
        UIHelper::showMessage(context, refusal);
        co_return;
    }
    moveTo(context, new SubjectiveTestView(
                        {.course = std::move(course), .test = std::move(*test), .series = std::move(series)}));
}
