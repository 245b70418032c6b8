#pragma once

#include "platform/firebase/database/query_params.h"
#include "platform/firebase/database/tree_node.h"

namespace firebase {

// What a query at `node` gives, in the database's order for mixed values:
// null (a missing child) < false < true < numbers < strings < objects, ties by
// key. The selected children come as an object whose members follow the
// query's order, with their own children in key order; a leaf comes as it is
// when the query has no cursor and no limit; null when nothing is selected.
//
// Cost: one pass over the children, then a partial selection when a limit is
// set, so limitToLast(50) over n children is O(n) rather than O(n log n).
[[nodiscard]] tk::Json evaluateQuery(const TreeNode& node, const QueryParams& params);

} // namespace firebase
