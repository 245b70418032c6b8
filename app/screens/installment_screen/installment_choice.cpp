/*
 * Keeps the order of the instalments and the run of them chosen for payment. The constructor sorts
 * the list and moves m_lastSelectedIndex past the settled ones in front; tap() then moves that
 * index by one and keeps m_selected in step. The static functions hold the rules for reading the
 * JSON fields, which the card uses too.
 */
#include "app/screens/installment_screen/installment_choice.h"

#include "app/helpers/purchase_numbers.h"
#include "app/models/courses/course_text.h"
#include "toolkit/json/json.h"

#include <algorithm>
#include <utility>

InstallmentChoice::InstallmentChoice(QList<InstallmentPlan> installments) : m_installments(std::move(installments))
{
    // Numbers 3, "x", 1 come out as 1, 3, "x". Two entries without a number compare as equal, and
    // the stable sort then keeps their order.
    std::ranges::stable_sort(m_installments, [](const InstallmentPlan& left, const InstallmentPlan& right) {
        const std::optional<qint64> a = number(left);
        const std::optional<qint64> b = number(right);
        if (a && b)
            return *a < *b;
        return a.has_value() && !b.has_value();
    });
    // Only the settled instalments in front: one after an open instalment
    // would otherwise make the open one look chosen without being in the
    // choice.
    while (m_lastSelectedIndex + 1 < m_installments.size() && isSettled(m_installments.at(m_lastSelectedIndex + 1)))
        ++m_lastSelectedIndex;
}

bool InstallmentChoice::tap(int index)
{
    if (index < 0 || index >= m_installments.size())
        return false;
    const InstallmentPlan& installment = m_installments.at(index);
    if (isSettled(installment) || !number(installment))
        return false;
    // With two settled instalments in front the last index is 1: a tap on 2 joins the run, a tap
    // on 3 before that does nothing.
    if (index == m_lastSelectedIndex + 1) {
        m_lastSelectedIndex = index;
        m_selected.append(installment);
        return true;
    }
    if (index == m_lastSelectedIndex) {
        m_lastSelectedIndex = index - 1;
        // The list cannot be empty here: the constructor passes over settled entries only, so an
        // open one at the last index was appended by an earlier tap.
        m_selected.removeLast();
        return true;
    }
    return false;
}

bool InstallmentChoice::isDrawnChosen(const InstallmentPlan& installment, int index, int lastSelectedIndex)
{
    const tk::Json& canSelect = installment.insCanselect;
    return index <= lastSelectedIndex && canSelect.is_number() && canSelect.get<double>() == 1;
}

bool InstallmentChoice::isSettled(const InstallmentPlan& installment)
{
    return installment.insCanselect.is_number() && installment.insCanselect.get<double>() == 0;
}

std::optional<qint64> InstallmentChoice::number(const InstallmentPlan& installment)
{
    if (!installment.insNo.is_number() && !installment.insNo.is_string())
        return std::nullopt;
    return purchase_numbers::wholeNumber(courseText(installment.insNo));
}

QString InstallmentChoice::buttonText(const tk::Json& noofpaidemis)
{
    const std::optional<qint64> paid = purchase_numbers::wholeNumber(courseText(noofpaidemis));
    return paid && *paid > 0 ? QStringLiteral("Pay Now") : QStringLiteral("Buy Now");
}
