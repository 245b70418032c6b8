/*
 * Lays out the instalment page and carries taps from its cards to the choice and from there to the
 * purchase. m_choice holds the state; the cards are only views of it, made in build() and told the
 * new last index after each tap that changed something. The pay button reads the choice at the
 * moment it is pressed. The two free functions at the end guard the way in, so that a course with
 * payment switched off does not get this screen.
 */
#include "app/screens/installment_screen/installment_screen.h"

#include "app/helpers/course_purchase_helper.h"
#include "app/helpers/page_route.h"
#include "app/helpers/ui_helper_messages.h"
#include "app/models/courses/course_text.h"
#include "app/screens/courses/course_widgets.h"
#include "app/screens/custom_scaffold.h"
#include "app/screens/installment_screen/installment_card.h"
#include "app/ui/course_html_text.h"
#include "app/ui/image_builder.h"
#include "app/ui/primary_button.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

#include <utility>

namespace {

constexpr int kInstallmentGap = 10;
constexpr int kInstallmentThumbnail = 100;
constexpr int kInstallmentDescriptionHeight = 80;

} // namespace

// m_choice is built from m_course and not from the parameter, which has already been moved from;
// this needs m_course to be declared before m_choice. A course without a plan gives an empty
// choice, hence a page with no cards.
InstallmentScreen::InstallmentScreen(AllCourseData course, QWidget* parent)
    : tk::Screen(parent),
      m_course(std::move(course)),
      m_choice(m_course.installmentplan.value_or(QList<InstallmentPlan>()))
{
    setObjectName(QStringLiteral("InstallmentScreen"));
}

QWidget* InstallmentScreen::header() const
{
    auto* card = new QWidget;
    card->setObjectName(QStringLiteral("installmentHeader"));
    course_widgets::paintAsCard(card, 8);
    auto* row = new QHBoxLayout(card);
    row->setContentsMargins(kInstallmentGap, kInstallmentGap, kInstallmentGap, kInstallmentGap);
    row->setSpacing(kInstallmentGap);
    row->addWidget(new ImageBuilder({.imageUrl = courseText(m_course.courseThumbnail),
                                     .height = kInstallmentThumbnail,
                                     .width = kInstallmentThumbnail}),
                   0, Qt::AlignTop);
    auto* text = new QVBoxLayout;
    text->setSpacing(6);
    text->addWidget(course_widgets::label(courseText(m_course.courseName), {.fontSize = 16, .fontWeight = 700}, 2));
    auto* description = new CourseHtmlText(courseText(m_course.courseDescription));
    description->setObjectName(QStringLiteral("installmentDescription"));
    description->setFixedHeight(kInstallmentDescriptionHeight);
    text->addWidget(description);
    row->addLayout(text, 1);
    return card;
}

QWidget* InstallmentScreen::build()
{
    // A further build makes new cards, so the pointers to the earlier ones are dropped first;
    // otherwise onCardTap would go on updating them as well.
    m_cards.clear();
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(kInstallmentGap, kInstallmentGap, kInstallmentGap, kInstallmentGap);
    column->setSpacing(kInstallmentGap);
    column->addWidget(header());
    // The cards follow the sorted list of m_choice, not the order in the course data. The index a
    // card reports is therefore the one tap() expects.
    for (int index = 0; index < m_choice.installments().size(); ++index) {
        auto* card = new InstallmentCard(m_choice.installments().at(index), index, m_choice.lastSelectedIndex(),
                                         [this](int tapped) { onCardTap(tapped); });
        m_cards.append(card);
        column->addWidget(card);
    }
    column->addStretch();

    auto* body = new QWidget;
    auto* page = new QVBoxLayout(body);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    // The stretch of 1 gives the scroll area all the spare height, which keeps the button's bar
    // below it in view however many cards there are.
    page->addWidget(course_widgets::verticalScroll(content), 1);
    auto* bar = new QWidget;
    auto* barLayout = new QVBoxLayout(bar);
    barLayout->setContentsMargins(kInstallmentGap, kInstallmentGap, kInstallmentGap, kInstallmentGap);
    barLayout->addWidget(new PrimaryButton(
        {.onPressed = [this] { buy(); }, .title = InstallmentChoice::buttonText(m_course.noofpaidemis)}));
    page->addWidget(bar);
    return new CustomScaffold(
        {.body = body, .backgroundColor = tk::Color(0xFFF5F5F5), .title = QStringLiteral("With Installment")});
}

void InstallmentScreen::onCardTap(int index)
{
    if (!m_choice.tap(index))
        return;
    // Every card is told, not just the tapped one, since each compares its own index with the
    // shared last index. The pointers are guarded, so a card that has been destroyed is skipped.
    for (InstallmentCard* card : std::as_const(m_cards))
        if (card)
            card->setLastSelectedIndex(m_choice.lastSelectedIndex());
}

void InstallmentScreen::buy()
{
    // Settled instalments are not part of selected(), so a page where nothing was tapped ends here
    // even if some were paid before.
    if (m_choice.selected().isEmpty()) {
        UIHelper::showMessage(this, QStringLiteral("Please select at least one installment."));
        return;
    }
    CoursePurchaseHelper::startPurchase(this, m_course, false, std::nullopt, m_choice.selected());
}

bool refusePaymentIfDisabled(const QWidget* context, const AllCourseData& course)
{
    // Only the exact text "0" refuses payment; any other text lets the course through.
    if (courseText(course.allowPayment) != u"0")
        return false;
    UIHelper::showMessage(context, QStringLiteral("Payment is disabled for this course"));
    return true;
}

void openInstallmentScreen(const QWidget* context, const AllCourseData& course)
{
    if (!refusePaymentIfDisabled(context, course))
        moveTo(context, new InstallmentScreen(course));
}
