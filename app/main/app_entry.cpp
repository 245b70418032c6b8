#include "toolkit/engine/app_entry.h"
#include "app/flavors/main/main_lindmar.h"
#include "app/main/error_view.h"

#include <QtGlobal>

// The one symbol the engine looks up in the App library.
extern "C" Q_DECL_EXPORT void lindmar_app_main(tk::Engine* engine)
{
    static_assert(std::is_same_v<decltype(&lindmar_app_main), tk::AppEntry>);
    Q_UNUSED(engine);
    // Before anything else, so that a start that fails shows the error view
    // (the engine puts it up for an exception escaping here).
    installErrorView();
    mainLindmar();
}
