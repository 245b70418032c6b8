/*
 * Builds the card of one subjective test and opens the test on a tap. The window status decides
 * between a box with the start time and a button, so a test that has not started offers nothing to
 * tap. The lock is worked out once in the constructor and checked again by open() when the button
 * is pressed.
 */
#include "app/ui/test_subjective_card.h"

#include "app/helpers/test_helper.h"
#include "app/helpers/ui_helper_dates.h"
#include "app/helpers/ui_helper_messages.h"
#include "app/models/courses/all_course_data.h"
#include "app/ui/primary_button.h"
#include "app/ui/test_card_parts.h"
#include "toolkit/time/clock.h"

#include <QBoxLayout>

namespace {

constexpr int kSubjectiveCardLockSize = 50;

} // namespace

TestSubjectiveCard::TestSubjectiveCard(Inputs inputs, QWidget* parent) : QWidget(parent), m_inputs(std::move(inputs))
{
    const TestPDFData& test = m_inputs.test;
    // A test sent without its times is shown as open.
    const QString status = test_card::paperWindowStatus(test, test_card::EqualTimes::openFromStart);
    m_locked = test_card::lockedForBuyers(test.freeFlag, m_inputs.series);

    QBoxLayout* column = nullptr;
    QWidget* card = test_card::cardSurface(column);
    test_card::addHead(column, test_card::paperHead(test, status));
    if (status == test_card::kNotStarted) {
        column->addWidget(
            test_card::liveBox(QStringLiteral("Live on ") +
                               UIHelper::getFormattedDate(*test.dateTime, QStringLiteral("d MMMM y 'at' hh:mm a"))));
    } else {
        // A test without an end time does not count as closed and keeps "Attempt". The caption is
        // fixed when the card is built; the action is the same for both.
        const bool closed = test.enddatetime && *test.enddatetime < tk::now();
        column->addWidget(new PrimaryButton(
            {.onPressed = [this] { open(); }, .title = closed ? QStringLiteral("View") : QStringLiteral("Attempt")}));
    }

    test_card::placeCard(this, card, m_locked ? kSubjectiveCardLockSize : 0);
}

void TestSubjectiveCard::open()
{
    // The button is present on a locked card too, so the refusal has to happen here.
    if (m_locked) {
        UIHelper::showMessage(this, QStringLiteral("Purchase the test series to attempt the test"));
        return;
    }
    TestHelper::openSubjectiveTest(this, std::nullopt, m_inputs.series, test_card::shownValue(m_inputs.test.id));
}
