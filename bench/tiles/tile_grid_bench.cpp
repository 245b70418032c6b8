// What the home tile grid costs over bare labels: 200 remote tiles in this
// flavor's design, each naming one of a few icon addresses that the image
// cache already holds, in a scrolling page like the dashboard's, from making
// the grid to its first painted frame, against 200 plain QLabels in a
// QGridLayout in the same page. Both get the same window size on the
// offscreen platform; each side takes the best of several runs. The last lines
// are the ratio of the two and its target.

#include "app/config/flavor_config.h"
#include "app/config/lindmar_flavor_config.h"
#include "app/models/home/tile_model.h"
#include "app/storage/shared_store.h"
#include "app/ui/network_image_cache.h"
#include "app/ui/tiles/tile_grid.h"
#include "bench/best_of.h"
#include "bench/cached_pictures.h"
#include "bench/ratio_report.h"
#include "toolkit/engine/application_setup.h"
#include "tools/loopback-http/fake_http_server.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QScrollArea>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

namespace {

constexpr int kTiles = 200;
constexpr int kIcons = 8;
constexpr int kRuns = 7;
const QSize kWindow(420, 900);

QList<TileModel> remoteTiles(const QList<QUrl>& icons)
{
    QList<TileModel> tiles;
    for (int i = 0; i < kTiles; ++i) {
        tiles.push_back({.title = QStringLiteral("Course filter %1").arg(i),
                         .type = TileType::folderFilter1,
                         .iconPath = icons.at(i % kIcons).toString(),
                         .remote = true});
    }
    return tiles;
}

// Shows `content` in a page of the window's size and paints it once.
void firstFrame(QWidget* content)
{
    auto page = std::make_unique<QScrollArea>();
    page->setWidgetResizable(true);
    page->setWidget(content);
    page->resize(kWindow);
    page->show();
    page->repaint();
    QCoreApplication::processEvents();
}

QWidget* labelGrid()
{
    auto* grid = new QWidget;
    auto* layout = new QGridLayout(grid);
    for (int i = 0; i < kTiles; ++i)
        layout->addWidget(new QLabel(QStringLiteral("Course filter %1").arg(i)), i / 2, i % 2);
    return grid;
}

} // namespace

int main(int argc, char* argv[])
{
    tk::prepareApplication();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    const QTemporaryDir folder;
    SharedStore::useFileForTesting(folder.filePath(QStringLiteral("preferences.sqlite")));
    (void)buildLindmarFlavorConfig([](QList<NavDrawerItem> items) { return items; }, {});

    ts::FakeHttpServer server;
    const QList<QUrl> icons = serveCachedPictures(server, kIcons, QStringLiteral("/icons"), QSize(96, 96));
    const QList<TileModel> tiles = remoteTiles(icons);

    const qint64 grid = bestOf(kRuns, [&tiles] { firstFrame(new TileGrid(tiles, TileDesign::ThemeEighteenTile)); });
    const qint64 labels = bestOf(kRuns, [] { firstFrame(labelGrid()); });

    std::printf("grid: %d remote tiles, %d cached icons, window %dx%d\n", kTiles, kIcons, kWindow.width(),
                kWindow.height());
    std::printf("tile grid to first frame: %.1f ms\n", double(grid) / 1e6);
    std::printf("plain labels to first frame: %.1f ms\n", double(labels) / 1e6);
    printRatio(Ratio::of(grid, labels), 3);
    return 0;
}
