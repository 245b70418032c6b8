/*
 * Fills the tab with a list of test cards, or with a notice when there are no tests. The card
 * builder and the route callback share one list of stored attempts: when the page is uncovered,
 * the callback replaces its contents and resets the card list, so that new cards are made from the
 * fresh attempts.
 */
#include "app/screens/test_series/test_pdf.h"

#include "app/main/route_observer.h"
#include "app/models/quizzes/test_omr_model.h"
#include "app/models/tests/test_pdf_data.h"
#include "app/models/tests/test_series_data.h"
#include "app/screens/test_series/test_tab_parts.h"
#include "app/storage/local_repo.h"
#include "app/ui/lazy_list.h"
#include "app/ui/no_data.h"
#include "app/ui/test_card_parts.h"
#include "app/ui/test_pdf_card.h"
#include "toolkit/navigation/route_observer.h"

#include <QVBoxLayout>

#include <exception>
#include <memory>

namespace {

// The stored OMR attempts (one that does not read is left out); none when
// the store cannot be read, so that every card then starts afresh.
QList<TestOmrModel> storedOmrAttempts()
{
    try {
        return LocalRepo().getTestOMRModelsList();
    } catch (const std::exception& error) {
        qWarning("Stored OMR attempts could not be read: %s", error.what());
        return {};
    }
}

// The first stored attempt of the test `testId`.
std::optional<TestOmrModel> omrAttemptOf(const QList<TestOmrModel>& attempts, const QString& testId)
{
    // The attempt is returned as a copy, so it stays valid when the shared list is replaced.
    for (const TestOmrModel& attempt : attempts) {
        if (attempt.id == testId)
            return attempt;
    }
    return std::nullopt;
}

} // namespace

TestPdf::TestPdf(const QString& logo, const TestSeriesData& series, const QList<TestPDFData>& tests, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("TestPdf"));
    if (tests.isEmpty()) {
        test_tab::fill(this, new NoData(QStringLiteral("No Test PDFs"), NoDataScreenType::defaultType));
        return;
    }
    // Shared through a pointer because both lambdas outlive the constructor. Capturing the list by
    // value would give each its own copy, and a reload would not reach the builder.
    const auto attempts = std::make_shared<QList<TestOmrModel>>(storedOmrAttempts());
    // The unchecked cast relies on cardList building a LazyList, whose resetItems is needed below;
    // the two must change together.
    auto* cards =
        static_cast<LazyList*>(test_tab::cardList(tests.size(), [tests, logo, series, attempts](int index) -> QWidget* {
            const TestPDFData& test = tests.at(index);
            return new TestPdfCard({.test = test,
                                    .omrAttempt = omrAttemptOf(*attempts, test_card::shownValue(test.id)),
                                    .logo = logo,
                                    .series = series});
        }));
    test_tab::fill(this, cards);
    // Held in a member, the subscription outlasts the constructor and is destroyed before the
    // QWidget base deletes its children.
    m_uncovered = routeObserver().subscribe(this, {.didPopNext = [cards, attempts] {
                                                *attempts = storedOmrAttempts();
                                                // Comes after the reload, since the builder reads
                                                // the attempts as it makes cards. The count stays
                                                // the same because the tests are fixed at
                                                // construction.
                                                cards->resetItems(cards->itemCount());
                                            }});
}
