#include "toolkit/widgets/error_widget.h"

#include "toolkit/async/uncaught_error.h"

namespace tk {
namespace {

ErrorWidgetBuilder& installed()
{
    static ErrorWidgetBuilder builder;
    return builder;
}

} // namespace

void setErrorWidgetBuilder(ErrorWidgetBuilder builder)
{
    installed() = std::move(builder);
}

QWidget* buildErrorWidget(std::exception_ptr error)
{
    const ErrorWidgetBuilder& builder = installed();
    if (!builder)
        return nullptr;
    // The error view must not fail the page a second time.
    try {
        return builder(error);
    } catch (...) {
        reportUncaught(std::current_exception());
        return nullptr;
    }
}

} // namespace tk
