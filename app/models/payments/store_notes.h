#pragma once

#include <QList>
#include <QString>

#include <utility>

// The shipping details of a store product or a book order, text members in
// the order the order form filled them in. The payment sheet passes them to
// the checkout unchanged; empty for every other purchase.
using StoreNotes = QList<std::pair<QString, QString>>;
