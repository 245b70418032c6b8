#pragma once

#include <exception>
#include <functional>

class QWidget;

namespace tk {

// What stands in place of a page whose build failed. The app installs its
// own view; without one the failed page stays empty. The failure itself is
// reported to the uncaught-error handler as well.
using ErrorWidgetBuilder = std::function<QWidget*(std::exception_ptr error)>;

void setErrorWidgetBuilder(ErrorWidgetBuilder builder);
// The installed builder's widget for `error`, or nullptr when none is installed.
[[nodiscard]] QWidget* buildErrorWidget(std::exception_ptr error);

} // namespace tk
