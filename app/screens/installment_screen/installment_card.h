#pragma once

#include "app/models/payments/installment_plan.h"
#include "app/ui/rounded_tap_box.h"

#include <functional>

// One instalment on the instalment screen: its number, its price and its
// validity, with a check mark when it is settled and a clock otherwise. It
// is drawn as chosen (a darker fill and a black border) while it is open and
// within the run that ends at the screen's last chosen index.
class InstallmentCard final : public RoundedTapBox {
    Q_OBJECT

public:
    InstallmentCard(InstallmentPlan installment, int index, int lastSelectedIndex, std::function<void(int index)> onTap,
                    QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(InstallmentCard)

    // Draws the card for the screen's new last chosen index.
    void setLastSelectedIndex(int lastSelectedIndex);
    [[nodiscard]] bool isDrawnChosen() const;

    static constexpr QRgb kChosenFill = 0xFFEAEAEA;
    static constexpr QRgb kPlainFill = 0xFFFAFAFA;
    static constexpr QRgb kPlainBorder = 0xFFD4D4D4;

private:
    InstallmentPlan m_installment;
    int m_index;
    int m_lastSelectedIndex;
};
