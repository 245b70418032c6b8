#pragma once

#include "app/models/payments/installment_plan.h"
#include "toolkit/json/json_fwd.h"

#include <QList>
#include <QString>

#include <optional>

// Which of a course's instalments are paid now. The instalments are sorted
// by number (numbers that are not whole numbers last, in their order); the
// settled ones at the front of that order count as already taken, and the
// choice is the unbroken run right after them, which grows or shrinks only
// at its end. A settled instalment further on (one the server lists after
// an open one) is neither counted nor chosen; an instalment whose number is
// not a whole number is never chosen.
class InstallmentChoice final {
public:
    explicit InstallmentChoice(QList<InstallmentPlan> installments);

    // In the order shown.
    [[nodiscard]] const QList<InstallmentPlan>& installments() const { return m_installments; }
    // The index of the last settled or chosen instalment; -1 for none.
    [[nodiscard]] int lastSelectedIndex() const { return m_lastSelectedIndex; }
    // The chosen instalments, in order.
    [[nodiscard]] const QList<InstallmentPlan>& selected() const { return m_selected; }

    // A tap on the card at `index`: the next instalment after the run joins
    // it, the run's last one leaves it, any other tap changes nothing.
    // Whether the choice changed.
    bool tap(int index);
    // The card at `index` is drawn as chosen: within the run that ends at
    // `lastSelectedIndex` and open (ins_canselect the number 1).
    [[nodiscard]] static bool isDrawnChosen(const InstallmentPlan& installment, int index, int lastSelectedIndex);

    // ins_canselect is the number 0.
    [[nodiscard]] static bool isSettled(const InstallmentPlan& installment);
    // ins_no as a whole number, given as a number or as a text.
    [[nodiscard]] static std::optional<qint64> number(const InstallmentPlan& installment);
    // "Buy Now" while `noofpaidemis` reads as a whole number of at most 0 (or
    // does not read), "Pay Now" once an instalment has been paid.
    [[nodiscard]] static QString buttonText(const tk::Json& noofpaidemis);

private:
    QList<InstallmentPlan> m_installments;
    int m_lastSelectedIndex = -1;
    QList<InstallmentPlan> m_selected;
};
