#pragma once

#include "toolkit/json/json_fwd.h"

#include <QtGlobal>

namespace firebase {

class TreeNode;

// Throws DatabaseException "invalid-value" unless the database would take
// `value` written `depth` keys below the root: valid keys, at most
// DatabasePath::kMaxDepth levels in all, finite numbers, and server-value
// placeholders only in their two forms.
void validateValue(const tk::Json& value, qsizetype depth);

// `value` with its server-value placeholders replaced as the database does:
// the time by `nowMs`, an increment by the number in `existing` (the node the
// value replaces, nullptr when none) at the same place plus the delta.
[[nodiscard]] tk::Json resolveServerValues(const tk::Json& value, const TreeNode* existing, qint64 nowMs);

} // namespace firebase
