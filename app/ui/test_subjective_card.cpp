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
    const QDateTime now = tk::now();
    // A test sent without its times is shown as open: there is no window to
    // be outside of.
    const bool timed = test.dateTime && test.enddatetime;
    const QString status =
        timed ? test_card::windowStatus(*test.dateTime, *test.enddatetime, now, test_card::EqualTimes::openFromStart)
              : QString();
    m_locked = test_card::lockedForBuyers(test.freeFlag, m_inputs.series);

    QBoxLayout* column = nullptr;
    QWidget* card = test_card::cardSurface(column);
    column->addWidget(test_card::titleText(test_card::shownValue(test.title)));
    column->addWidget(test_card::figuresRow(test_card::shownValue(test.time), test_card::shownValue(test.questions),
                                            test_card::shownValue(test.marks), test_card::FigureLayout::iconBeside));
    if (!status.isEmpty())
        column->addWidget(test_card::statusText(status));
    if (status == test_card::kNotStarted) {
        column->addWidget(
            test_card::liveBox(QStringLiteral("Live on ") +
                               UIHelper::getFormattedDate(*test.dateTime, QStringLiteral("d MMMM y 'at' hh:mm a"))));
    } else {
        const bool closed = timed && *test.enddatetime < now;
        column->addWidget(new PrimaryButton(
            {.onPressed = [this] { open(); }, .title = closed ? QStringLiteral("View") : QStringLiteral("Attempt")}));
    }

    test_card::placeCard(this, card, m_locked ? kSubjectiveCardLockSize : 0);
}

void TestSubjectiveCard::open()
{
    if (m_locked) {
        UIHelper::showMessage(this, QStringLiteral("Purchase the test series to attempt the test"));
        return;
    }
    TestHelper::openSubjectiveTest(this, std::nullopt, m_inputs.series, test_card::shownValue(m_inputs.test.id));
}
