#pragma once

#include "toolkit/color/color.h"

#include <QtGlobal>

// Backgrounds shared by list screens.
namespace UIHelper {

// Alternating rows: white for even indices, a translucent grey (#59EEEEEE,
// about 35 % opacity) for odd ones.
[[nodiscard]] tk::Color listBgColor(qsizetype index);

// The doubt screens' background, opaque #FAFAFA. (One other client build of
// the platform has black here; this build never has.)
[[nodiscard]] tk::Color getDoubtsBgColor();

} // namespace UIHelper
