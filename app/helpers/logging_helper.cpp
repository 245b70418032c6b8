#include "app/helpers/logging_helper.h"

void dLog(const QString& message)
{
    Q_UNUSED(message);
}
