/*
 * Reads one instalment and writes it back under the same keys. Only the price and the currency are
 * checked for kind; the rest pass through as raw JSON.
 */
#include "app/models/payments/installment_plan.h"

#include "app/models/json_or_null.h"
#include "toolkit/json/strict_reader.h"

InstallmentPlan InstallmentPlan::fromJson(const tk::Json& json)
{
    const tk::StrictReader read(json);
    // The price has no fallback, so a text such as "500" throws and the plan is not built.
    return {.insNo = read.raw("ins_no"),
            .insPrice = read.number("ins_price"),
            .insValidity = read.raw("ins_validity"),
            .insCanselect = read.raw("ins_canselect"),
            .insIspaid = read.raw("ins_ispaid"),
            .insDuedate = read.raw("ins_duedate"),
            .insExpirydate = read.raw("ins_expirydate"),
            .currency = read.optText("currency")};
}

tk::Json InstallmentPlan::toJson() const
{
    // A missing currency is written as null, which fromJson reads back as none.
    return {{"ins_no", insNo},
            {"ins_price", insPrice},
            {"ins_validity", insValidity},
            {"ins_canselect", insCanselect},
            {"ins_ispaid", insIspaid},
            {"ins_duedate", insDuedate},
            {"ins_expirydate", insExpirydate},
            {"currency", jsonOrNull(currency)}};
}
