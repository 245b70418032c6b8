#include "host/app_delegate.h"
#include "host/main_window.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    AppDelegate delegate(application);
    MainWindow window;
    window.show();
    return QApplication::exec();
}
