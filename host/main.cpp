#include "host/app_delegate.h"
#include "host/main_window.h"
#include "platform/os/app_links.h"
#include "toolkit/engine/application_setup.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    tk::prepareApplication();
    QApplication application(argc, argv);
    // A start with a link while the app already runs gives the link to it.
    if (os::handOverStartLink(QCoreApplication::arguments()))
        return 0;
    AppDelegate delegate(application);
    MainWindow window(kAppLibrary);
    window.show();
    return QApplication::exec();
}
