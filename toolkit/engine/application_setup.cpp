#include "toolkit/engine/application_setup.h"

#include <QtGlobal>

namespace tk {

void prepareApplication()
{
    // Qt Quick's back end, chosen without linking Qt Quick here; a choice
    // made in the environment stands.
    if (qEnvironmentVariableIsEmpty("QSG_RHI_BACKEND"))
        qputenv("QSG_RHI_BACKEND", "opengl");
}

} // namespace tk
