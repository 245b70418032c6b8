/*
 * Builds the one-member ".sv" objects that value_rules.cpp recognises; the inner braces make a
 * name and value, not an array.
 */
#include "platform/firebase/database/server_value.h"

#include "toolkit/json/json.h"

namespace firebase::server_value {

tk::Json timestamp()
{
    return {{".sv", "timestamp"}};
}

tk::Json increment(qint64 delta)
{
    return {{".sv", {{"increment", delta}}}};
}

tk::Json increment(double delta)
{
    return {{".sv", {{"increment", delta}}}};
}

} // namespace firebase::server_value
