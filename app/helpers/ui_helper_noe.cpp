#include "app/helpers/ui_helper_noe.h"

namespace UIHelper {

bool isStringNOE(const QString& text)
{
    return text.trimmed().isEmpty();
}

} // namespace UIHelper
