#include "app/ui/test_title_card.h"

#include "app/helpers/test_helper.h"
#include "app/helpers/ui_helper_dates.h"
#include "app/helpers/ui_helper_messages.h"
#include "app/ui/primary_button.h"
#include "app/ui/secondary_button.h"
#include "app/ui/test_card_parts.h"
#include "toolkit/text/number_parse.h"
#include "toolkit/time/clock.h"

#include <QBoxLayout>
#include <QLabel>
#include <QStringList>

namespace {

constexpr int kTitleCardLockSize = 70;
constexpr int kPdfIconSide = 50;

} // namespace

QString TestTitleCard::calculateAllMinutesSum(const QString& time)
{
    if (!time.contains(u'+'))
        return time;
    qint64 sum = 0;
    for (const QString& part : time.split(u'+'))
        sum += tk::parseInteger(part.trimmed()).value_or(0);
    return QString::number(sum);
}

TestTitleCard::TestTitleCard(Inputs inputs, QWidget* parent) : QWidget(parent), m_inputs(std::move(inputs))
{
    const TestTitleData& test = m_inputs.test;
    const QString status =
        test_card::windowStatus(test.dateTime, test.enddatetime, tk::now(), test_card::EqualTimes::openFromStart);
    m_locked = test_card::shownValue(test.freeFlag) == u"0" && !m_inputs.bought;

    QBoxLayout* column = nullptr;
    QWidget* card = test_card::cardSurface(column);
    test_card::addHead(column, {.title = test_card::shownValue(test.title),
                                .minutes = calculateAllMinutesSum(test_card::shownValue(test.time)),
                                .questions = test_card::shownValue(test.questions),
                                .marks = test_card::shownValue(test.marks),
                                .layout = test_card::FigureLayout::stacked,
                                .status = status});
    if (status == test_card::kNotStarted)
        column->addWidget(
            test_card::liveBox(QStringLiteral("Live on ") +
                               UIHelper::getFormattedDate(test.dateTime, QStringLiteral("d MMMM y 'at' hh:mm a"))));

    auto* actions = new QHBoxLayout;
    actions->setSpacing(10);
    if (test.isTestAttempted && !m_locked)
        actions->addWidget(
            new SecondaryButton({.onPressed = [this] { attempt(false); }, .title = QStringLiteral("Reattempt")}));
    if (status == test_card::kEnded || (test.isTestAttempted && test.isCompleted)) {
        actions->addWidget(new PrimaryButton(
            {.onPressed =
                 [this] { TestHelper::viewResult(this, m_inputs.seriesId, m_inputs.subjectId, m_inputs.test); },
             .title = QStringLiteral("View Result")}));
    } else if (status.isEmpty()) {
        actions->addWidget(
            new PrimaryButton({.onPressed = [this] { attempt(true); }, .title = QStringLiteral("Attempt")}));
    }
    if (!test_card::shownValue(test.pdfUrl).isEmpty() && !m_locked)
        actions->addWidget(
            test_card::pictureButton(QStringLiteral("view_pdf_dialog.png"), kPdfIconSide, [this] { openPdf(); }));
    if (actions->count() > 0)
        column->addLayout(actions);
    else
        delete actions;

    const QString remaining = test_card::shownValue(test.remainingAttempt);
    if (status != test_card::kEnded && tk::parseInteger(remaining).value_or(-1) >= 0)
        column->addWidget(new QLabel(QStringLiteral("Remaining attempt: ") + remaining));

    test_card::placeCard(this, card, m_locked ? kTitleCardLockSize : 0);
}

void TestTitleCard::attempt(bool checkLock)
{
    if (checkLock && m_locked) {
        UIHelper::showMessage(this, QStringLiteral("You have to purchase the test series to attempt"));
        return;
    }
    TestHelper::startTest(this, m_inputs.subjectId,
                          m_inputs.test.copyWith({.thumbnail = tk::Json(m_inputs.thumbnail)}));
}

void TestTitleCard::openPdf()
{
    const TestTitleData& test = m_inputs.test;
    test_card::openPdfViewer(this, {.groupThumbnail = test_card::shownValue(test.thumbnail),
                                    .groupName = test_card::shownValue(test.title),
                                    .groupType = test_card::shownValue(test.id),
                                    .title = test_card::shownValue(test.title),
                                    .id = test_card::shownValue(test.id),
                                    .link = test_card::shownValue(test.pdfUrl),
                                    .saveFlag = test_card::shownValue(test.saveFlag),
                                    .imageLink = {}});
}
