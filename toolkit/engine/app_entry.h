#pragma once

namespace tk {

class Engine;

// The function App exports; the engine view resolves it by this name after
// loading the App library and calls it once, on the UI thread.
inline constexpr char kAppEntrySymbol[] = "lindmar_app_main";
using AppEntry = void (*)(Engine* engine);

} // namespace tk
