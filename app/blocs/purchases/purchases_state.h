/*
 * Describes where a load of the purchases stands. The states compare by value, so two failures are
 * equal when their texts are.
 */
#pragma once

#include "app/models/payments/my_purchase_data_model.h"

#include <QList>
#include <QString>

#include <variant>

// The controller starts here, before its first load.
struct PurchasesInitial {
    bool operator==(const PurchasesInitial&) const = default;
};
struct PurchasesLoading {
    bool operator==(const PurchasesLoading&) const = default;
};
// Never empty, in the server's order.
struct PurchasesLoaded {
    QList<MyPurchaseDataModel> purchases;
    bool operator==(const PurchasesLoaded&) const = default;
};
// Carries nothing, so it does not tell a missing list from an empty one.
struct PurchasesNoData {
    bool operator==(const PurchasesNoData&) const = default;
};
struct PurchasesError {
    // The failure's text.
    QString message;
    bool operator==(const PurchasesError&) const = default;
};

using PurchasesState =
    std::variant<PurchasesInitial, PurchasesLoading, PurchasesLoaded, PurchasesNoData, PurchasesError>;
