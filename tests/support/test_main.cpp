#include "toolkit/engine/application_setup.h"
#include "tools/loopback-http/fake_http_server.h"

#include <QApplication>

#include <gtest/gtest.h>

// Every test executable runs inside one QApplication, set up as the host sets
// up its own, so widgets, timers, sockets, coroutines and the web views
// behave as in the app.
int main(int argc, char* argv[])
{
    ::testing::InitGoogleTest(&argc, argv);
    // A list of the tests needs no application: CTest asks for one as it
    // starts, before any display is up.
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();
    tk::prepareApplication();
    QApplication application(argc, argv);
    // A fake server's route runs on the event loop, where an exception it
    // throws fails the test that set the route.
    ts::FakeHttpServer::setHandlerFailureReporter([](const std::string& failure) { ADD_FAILURE() << failure; });
    return RUN_ALL_TESTS();
}
