#pragma once

namespace tk {

// Sets what the parts App loads when first used need before the application
// object exists. Qt WebEngine, loaded with the first web page, draws through
// Qt Quick's OpenGL back end, which it would choose itself before main() if
// it were linked into the program. (The OpenGL contexts it shares are set up
// when it is loaded: app/web/web_library_loader.cpp.) It also has the local
// time zone read once rather than on every local date-time. The host calls
// this first thing in main(), before any thread starts, and so do every test
// and benchmark program.
void prepareApplication();

} // namespace tk
