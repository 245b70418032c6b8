/*
 * Builds one card of the instalment list as a tap box holding three rows: number, price, and
 * validity with its mark. The card keeps its own index and a copy of the screen's last chosen
 * index, and InstallmentChoice decides from the two whether it is drawn chosen. A tap only passes
 * the index to the owner's callback; the look changes when the owner then calls
 * setLastSelectedIndex.
 */
#include "app/screens/installment_screen/installment_card.h"

#include "app/helpers/strings.h"
#include "app/models/courses/course_text.h"
#include "app/screens/courses/course_widgets.h"
#include "app/screens/installment_screen/installment_choice.h"
#include "app/ui/material_icon_view.h"
#include "toolkit/text/dart_text.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <utility>

namespace {

constexpr MaterialIcon kSettledIcon{0xE86C}; // check_circle
constexpr MaterialIcon kOpenIcon{0xE8B5};    // schedule
constexpr QRgb kSettledGreen = 0xFF4CAF50;
constexpr QRgb kOpenGrey = 0xFF9E9E9E;

// Both looks keep a border of width 1, so choosing a card changes its colours and not its border
// width.
RoundedTapBox::Look installmentLook(bool chosen)
{
    if (chosen)
        return {.fill = QColor::fromRgba(InstallmentCard::kChosenFill), .border = Qt::black, .borderWidth = 1};
    return {.fill = QColor::fromRgba(InstallmentCard::kPlainFill),
            .border = QColor::fromRgba(InstallmentCard::kPlainBorder),
            .borderWidth = 1};
}

} // namespace

// The base class is initialised before the members, so the look is worked out from the parameter
// while it is still whole; only then is the parameter moved into m_installment. The body must read
// m_installment, as the parameter has been emptied by then.
InstallmentCard::InstallmentCard(InstallmentPlan installment, int index, int lastSelectedIndex,
                                 std::function<void(int index)> onTap, QWidget* parent)
    : RoundedTapBox(
          installmentLook(InstallmentChoice::isDrawnChosen(installment, index, lastSelectedIndex)),
          [index, onTap = std::move(onTap)] { onTap(index); }, parent),
      m_installment(std::move(installment)),
      m_index(index),
      m_lastSelectedIndex(lastSelectedIndex)
{
    setObjectName(QStringLiteral("InstallmentCard"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(14, 12, 14, 12);
    column->setSpacing(6);
    column->addWidget(course_widgets::label(QStringLiteral("Installment No ") + courseText(m_installment.insNo),
                                            {.fontSize = 16, .fontWeight = 700}));
    column->addWidget(course_widgets::label(QStringLiteral("Price : ") + Strings::rupeeSymbol(m_installment.currency) +
                                                tk::dartText(m_installment.insPrice),
                                            {.fontSize = 14}));
    auto* validity = new QHBoxLayout;
    validity->setSpacing(6);
    const bool settled = InstallmentChoice::isSettled(m_installment);
    auto* icon = new MaterialIconView(settled ? kSettledIcon : kOpenIcon, 18,
                                      QColor::fromRgba(settled ? kSettledGreen : kOpenGrey));
    icon->setObjectName(settled ? QStringLiteral("settledMark") : QStringLiteral("openMark"));
    validity->addWidget(icon);
    validity->addWidget(course_widgets::label(courseText(m_installment.insValidity) + QStringLiteral(" month validity"),
                                              {.color = tk::Color(0xFF616161), .fontSize = 14}));
    validity->addStretch();
    column->addLayout(validity);
}

void InstallmentCard::setLastSelectedIndex(int lastSelectedIndex)
{
    // The index is stored first because isDrawnChosen() reads it. For the open card at index 2, a
    // new value of 2 gives the chosen look and 1 gives the plain one.
    m_lastSelectedIndex = lastSelectedIndex;
    setLook(installmentLook(isDrawnChosen()));
}

bool InstallmentCard::isDrawnChosen() const
{
    return InstallmentChoice::isDrawnChosen(m_installment, m_index, m_lastSelectedIndex);
}
