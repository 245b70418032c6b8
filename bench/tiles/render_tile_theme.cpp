// Renders this flavor's built-in home tiles (the list a signed-in student sees
// outside review mode, test-pass tile included) in the design of any theme
// position, offscreen, to a PNG: render_tile_theme <theme position> <file.png>
// [width height]. Used to look at the designs side by side.

#include "app/config/default_config.h"
#include "app/config/flavor_config.h"
#include "app/config/lindmar_flavor_config.h"
#include "app/config/records/secondary_home_config.h"
#include "app/helpers/app_settings_helper.h"
#include "app/models/home/tile_model.h"
#include "app/ui/tiles/tile_grid.h"
#include "toolkit/engine/application_setup.h"

#include <QApplication>
#include <QPalette>
#include <QPixmap>

#include <cstdio>

int main(int argc, char* argv[])
{
    tk::prepareApplication();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    if (argc != 3 && argc != 5) {
        std::fprintf(stderr, "usage: %s <theme position> <file.png> [width height]\n", argv[0]);
        return 2;
    }
    (void)buildLindmarFlavorConfig([](QList<NavDrawerItem> items) { return items; }, {});
    const SecondaryHomeConfig config;
    QList<TileModel> tiles = DefaultConfig::defaultHomeTiles(config);
    AppSettingsHelper::handleLocalTileConfiguration(config, tiles);
    AppSettingsHelper::sortAndFilterTiles(tiles, false);

    const int width = argc == 5 ? QString::fromLocal8Bit(argv[3]).toInt() : 420;
    const int height = argc == 5 ? QString::fromLocal8Bit(argv[4]).toInt() : 900;
    QWidget window;
    window.resize(width, height);
    QPalette background = window.palette();
    background.setColor(QPalette::Window, QColor(0xF5, 0xF5, 0xF5));
    window.setPalette(background);
    window.setAutoFillBackground(true);
    auto* grid = new TileGrid(tiles, tileDesignForTheme(QString::fromLocal8Bit(argv[1]).toInt()), &window);
    window.show();
    grid->move(10, 0);
    grid->resize(width - 20, grid->height());
    QCoreApplication::processEvents();
    if (!window.grab().save(QString::fromLocal8Bit(argv[2]))) {
        std::fprintf(stderr, "could not write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
