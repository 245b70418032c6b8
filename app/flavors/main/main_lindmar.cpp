#include "app/flavors/main/main_lindmar.h"

#include "toolkit/engine/engine.h"

#include <QWidget>

void mainLindmar()
{
    tk::Engine* engine = tk::Engine::current();
    auto* root = new QWidget;
    root->setObjectName(QStringLiteral("QuorvelRoot"));
    engine->runApp(root);
    root->window()->setWindowTitle(QStringLiteral("Lindmar Classes"));
}
