#include "toolkit/navigation/route_future.h"

#include <QtGlobal>

namespace tk::detail {

void warnRouteResultType(const std::type_info& expected, const std::type_info& actual)
{
    qWarning("A route was popped with a %s where a %s was awaited", actual.name(), expected.name());
}

} // namespace tk::detail
