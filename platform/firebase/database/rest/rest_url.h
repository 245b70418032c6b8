#pragma once

#include "platform/firebase/database/database_backend.h"

#include <QList>
#include <QString>
#include <QUrl>

#include <utility>

namespace firebase {

// The query parameters of `params` as the REST API reads them, not yet
// percent-encoded: orderBy as a JSON text ("$key", "$value" or the child
// path), the cursors as JSON values (a tie-breaking key follows after a
// comma), limitToFirst / limitToLast as whole numbers. None for the default
// query; an order is always named once anything else is asked.
[[nodiscard]] QList<std::pair<QString, QString>> restQueryItems(const QueryParams& params);

// <root>/<path>.json?<root's own query><query parameters>&auth=<idToken>, with
// every key and value percent-encoded; no auth without a token.
[[nodiscard]] QUrl restUrl(const QUrl& root, const QuerySpec& query, const QString& idToken);

} // namespace firebase
