#include <QApplication>

#include <gtest/gtest.h>

// Every test executable runs inside one QApplication, so widgets, timers,
// sockets and coroutines behave as in the app.
int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
