#include "toolkit/engine/application_setup.h"

#include <QApplication>

#include <gtest/gtest.h>

// Every test executable runs inside one QApplication, set up as the host sets
// up its own, so widgets, timers, sockets, coroutines and the web views
// behave as in the app.
int main(int argc, char* argv[])
{
    tk::prepareApplication();
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
