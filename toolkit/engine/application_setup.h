#pragma once

namespace tk {

// Sets what the parts App loads when first used need before the application
// object exists. Qt WebEngine, loaded with the first web page, shares OpenGL
// contexts between its threads and draws through Qt Quick's OpenGL back end;
// linked into the program it would arrange both itself before main(), but
// loaded later it can only warn and draw without sharing. The host calls
// this first thing in main(), and so does every test program.
void prepareApplication();

} // namespace tk
