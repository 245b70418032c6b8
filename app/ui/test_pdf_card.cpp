/*
 * Builds the card for one paper and settles at construction which buttons it carries. The window
 * status and the stored attempt choose the buttons and the main caption, and openMain() later
 * tests the same m_inputs, so caption and action agree. Taps lead to the result screen, to the OMR
 * opening helper or to the PDF viewer. A lock leaves the main button in place; openMain() answers
 * the tap with a message instead.
 */
#include "app/ui/test_pdf_card.h"

#include "app/config/screen_factories.h"
#include "app/helpers/asset_helper.h"
#include "app/helpers/page_route.h"
#include "app/helpers/test_helper.h"
#include "app/helpers/ui_helper_messages.h"
#include "app/ui/picture_or_icon.h"
#include "app/ui/primary_button.h"
#include "app/ui/test_card_parts.h"
#include "toolkit/async/detach.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPixmap>

namespace {

constexpr int kPdfCardLockSize = 70;
constexpr int kViewPdfIconSide = 20;

QLabel* viewPdfIcon()
{
    // The label is fixed to the same side as the picture, so the button's leading space does not
    // depend on the picture's own size.
    QLabel* icon = pictureOrIconLabel(AssetHelper::commonImage(QStringLiteral("test_view_pdf.png")), kViewPdfIconSide,
                                      listActionIconColor());
    icon->setFixedSize(kViewPdfIconSide, kViewPdfIconSide);
    return icon;
}

} // namespace

TestPdfCard::TestPdfCard(Inputs inputs, QWidget* parent) : QWidget(parent), m_inputs(std::move(inputs))
{
    const TestPDFData& test = m_inputs.test;
    const QString status = test_card::paperWindowStatus(test, test_card::EqualTimes::alwaysOpen);
    m_locked = test_card::lockedForBuyers(test.freeFlag, m_inputs.series);

    // cardSurface() sets this pointer to the card's inner column, which the rest of the
    // constructor fills.
    QBoxLayout* column = nullptr;
    QWidget* card = test_card::cardSurface(column);
    test_card::addHead(column, test_card::paperHead(test, status));
    if (status == test_card::kNotStarted)
        column->addWidget(test_card::liveBox(QStringLiteral("Live at ") +
                                             test.dateTime->toLocalTime().toString(u"yyyy-MM-dd HH:mm:ss.zzz")));

    auto* actions = new QHBoxLayout;
    actions->setSpacing(10);
    // This depends on the attempt alone and not on the window, so a completed attempt keeps the
    // button after the window has closed. An OMR test completed in an open window shows both
    // "Reattempt" and "View Result".
    if (attemptCompleted()) {
        actions->addWidget(new PrimaryButton({.onPressed =
                                                  [this] {
                                                      tk::detach(TestHelper::validateAndOpenOMRTest(
                                                          this, test_card::shownValue(m_inputs.test.id), m_inputs.test,
                                                          m_inputs.omrAttempt, true));
                                                  },
                                              .title = QStringLiteral("Reattempt")}));
    }
    if (status.isEmpty()) {
        actions->addWidget(new PrimaryButton({.onPressed = [this] { openMain(); },
                                              .title = mainCaption(),
                                              .leading = isOmr() ? nullptr : viewPdfIcon()}));
    }
    // Without a button the layout has not been given to a parent, so it has to be deleted here.
    if (actions->count() > 0)
        column->addLayout(actions);
    else
        delete actions;

    test_card::placeCard(this, card, m_locked ? kPdfCardLockSize : 0);
}

// The comparison ignores case, so "OMR" and "omr" both count; any other type is handled as a PDF.
bool TestPdfCard::isOmr() const
{
    return test_card::shownValue(m_inputs.test.type).toLower() == u"omr";
}

bool TestPdfCard::attemptCompleted() const
{
    return m_inputs.omrAttempt && m_inputs.omrAttempt->completed == u"1";
}

// The cases follow the branches of openMain(), so a change to one needs the same change in the
// other.
QString TestPdfCard::mainCaption() const
{
    if (!isOmr())
        return QStringLiteral("View PDF");
    if (!m_inputs.omrAttempt)
        return QStringLiteral("Attempt");
    return attemptCompleted() ? QStringLiteral("View Result") : QStringLiteral("Resume Test ");
}

void TestPdfCard::openMain()
{
    if (m_locked) {
        UIHelper::showMessage(this, QStringLiteral("You have to purchase the test series to attempt"));
        return;
    }
    const TestPDFData& test = m_inputs.test;
    // A completed attempt must be caught before the general OMR branch, which would open the test
    // again. attemptCompleted() also proves that the optional holds a value before it is
    // dereferenced.
    if (isOmr() && attemptCompleted()) {
        moveTo(this, ScreenFactories::shared().make(
                         {ScreenId::OmrResultScreen, {QVariant::fromValue(*m_inputs.omrAttempt)}}));
        return;
    }
    if (isOmr()) {
        // Start and resume share this call; an empty omrAttempt is what tells a first start.
        tk::detach(TestHelper::validateAndOpenOMRTest(this, test_card::shownValue(test.id), test, m_inputs.omrAttempt));
        return;
    }
    const TestSeriesData& series = m_inputs.series;
    test_card::openPdfViewer(this, {.groupThumbnail = test_card::shownValue(series.logo),
                                    .groupName = test_card::shownValue(series.title),
                                    .groupType = test_card::shownValue(series.id),
                                    .title = test_card::shownValue(test.title),
                                    .id = test_card::shownValue(test.id),
                                    .link = test_card::shownValue(test.pdfUrl),
                                    .saveFlag = test_card::shownValue(test.saveFlag),
                                    .imageLink = m_inputs.logo});
}
