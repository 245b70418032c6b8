/*
 * Lists the attempted tests kept in LocalRepo. Each build reads the store once and picks one of
 * three bodies: the cards, a no-data notice, or a spinner when the read throws. The API root is
 * moved in the constructor, before the cards exist.
 */
#include "app/screens/test_pass/test_pass_attempts.h"

#include "app/config/api_root_switch.h"
#include "app/helpers/logging_helper.h"
#include "app/models/tests/test_title_data.h"
#include "app/screens/custom_scaffold.h"
#include "app/storage/local_repo.h"
#include "app/ui/custom_list_builder.h"
#include "app/ui/loading.h"
#include "app/ui/no_data.h"
#include "app/ui/test_card_parts.h"
#include "app/ui/test_title_card.h"
#include "toolkit/async/uncaught_error.h"
#include "toolkit/navigation/will_pop_scope.h"

#include <exception>
#include <optional>

namespace {

// None when the stored list cannot be read: the page then waits on its
// spinner rather than showing a wrong list.
std::optional<QList<TestTitleData>> attemptedTests()
{
    try {
        return LocalRepo().getAttemptedTests();
    } catch (...) {
        // std::current_exception gives the error only while it is being handled, so the
        // description is made inside the catch block.
        dLog(QStringLiteral("Attempted tests unreadable: ") +
             QString::fromStdString(tk::describeError(std::current_exception())));
        return std::nullopt;
    }
}

QWidget* attemptsView()
{
    const std::optional<QList<TestTitleData>> tests = attemptedTests();
    if (!tests)
        return new Loading;
    if (tests->isEmpty())
        return new NoData(QStringLiteral("No attempted tests at the moment !"), NoDataScreenType::defaultType);
    // The lambda holds its own copy of the list, because the local `tests` ends with this function
    // while the builder goes on asking for cards by index.
    return new CustomListBuilder(*tests, [tests = *tests](int index) -> QWidget* {
        const TestTitleData& test = tests.at(index);
        return new TestTitleCard({.test = test,
                                  .thumbnail = test_card::shownValue(test.thumbnail),
                                  .bought = true,
                                  .subjectId = test_card::shownValue(test.testSubjectId),
                                  .seriesId = test_card::shownValue(test.testSeriesId)});
    });
}

} // namespace

TestPassAttempts::TestPassAttempts(QWidget* parent) : tk::Screen(parent)
{
    setObjectName(QStringLiteral("TestPassAttempts"));
    switchToTestPassRoot();
    // The root is restored before the answer is given, and true lets the pop go on.
    new tk::WillPopScope(this, []() -> QCoro::Task<bool> {
        restoreBaseUrl();
        co_return true;
    });
}

TestPassAttempts::~TestPassAttempts()
{
    // Covers the ways of leaving that never ask the pop scope.
    restoreBaseUrl();
}

QWidget* TestPassAttempts::build()
{
    return new CustomScaffold({.body = attemptsView(), .title = QString()});
}
