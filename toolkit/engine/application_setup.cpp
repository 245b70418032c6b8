#include "toolkit/engine/application_setup.h"

#include <QtGlobal>

namespace tk {

void prepareApplication()
{
    // Qt Quick's back end, chosen without linking Qt Quick here; a choice
    // made in the environment stands.
    if (qEnvironmentVariableIsEmpty("QSG_RHI_BACKEND"))
        qputenv("QSG_RHI_BACKEND", "opengl");
    // With no TZ set, the C library checks the system zone's file again (a
    // stat) for every local date-time made, which a reply of dated records
    // does thousands of times. Named as the same file, the zone is read once;
    // Qt's own zone lookup takes this value for the system default too. A zone
    // chosen in the environment stands.
    if (!qEnvironmentVariableIsSet("TZ"))
        qputenv("TZ", ":/etc/localtime");
}

} // namespace tk
