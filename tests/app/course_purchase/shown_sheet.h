#pragma once

#include "tests/support/wait.h"

#include <QWidget>

namespace ts {

// The `Sheet` shown in `window` once one is, null when none shows in time; a
// closed sheet waiting to be deleted does not count.
template<typename Sheet>
[[nodiscard]] Sheet* shownSheet(const QWidget* window)
{
    Sheet* sheet = nullptr;
    (void)waitFor([&] {
        for (Sheet* each : window->findChildren<Sheet*>())
            sheet = each->isVisible() ? each : sheet;
        return sheet != nullptr;
    });
    return sheet;
}

} // namespace ts
