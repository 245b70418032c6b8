// What the discussion's doubt cards cost over bare rows: a DoubtLoaded list
// of 1,000 doubts, every second one with a picture (ten pictures the image
// cache already holds), made into the discussion's list and painted once,
// against a LazyList of plain QLabel rows in the same window: each row holds
// the card's texts at the card's height, and the rows of the doubts with a
// picture also a label with that picture, decoded from the same cache, at
// the card's picture size. The two run in turn on the offscreen platform,
// each taking its best run. The last lines are the ratio and its target.

#include "app/config/lindmar_flavor_config.h"
#include "app/helpers/ui_helper_dates.h"
#include "app/models/community/doubt_data.h"
#include "app/screens/doubts/discussion.h"
#include "app/screens/doubts/doubts_card.h"
#include "app/storage/shared_store.h"
#include "app/ui/lazy_list.h"
#include "app/ui/network_image_cache.h"
#include "bench/best_of.h"
#include "bench/cached_pictures.h"
#include "bench/label_rows.h"
#include "bench/ratio_report.h"
#include "toolkit/engine/application_setup.h"
#include "tools/loopback-http/fake_http_server.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <cstdio>
#include <memory>

namespace {

constexpr int kDoubts = 1'000;
constexpr int kPictures = 10;
constexpr int kRuns = 7;
const QSize kWindow(420, 900);
const QString kStudent = QStringLiteral("58213");

QList<DoubtData> doubtList(const QList<QUrl>& pictures)
{
    QList<DoubtData> doubts;
    for (int i = 0; i < kDoubts; ++i) {
        doubts.append(DoubtData{
            .id = QString::number(7000 + i),
            .doubt = QStringLiteral("Doubt %1: why does the discriminant b² − 4ac decide whether the roots of a "
                                    "quadratic are real, equal or complex?")
                         .arg(i),
            .examId = QStringLiteral("1"),
            .userId = i % 7 == 0 ? kStudent : QString::number(58000 + i % 300),
            .userName = QStringLiteral("Student %1").arg(i % 300),
            .courseId = QStringLiteral("101"),
            .teacherId = i % 3 == 0 ? QString() : QStringLiteral("31"),
            .teacherName = i % 3 == 0 ? QString() : QStringLiteral("Dr. Meera Iyer"),
            .image = i % 2 == 0 ? pictures.at((i / 2) % kPictures).toString() : QString(),
            .status = QStringLiteral("1"),
            .timestamp = QStringLiteral("1797073200"),
            .datetime = QDateTime(QDate(2026, 12, 1), QTime(9, 0)).addSecs(qint64(i) * 600),
        });
    }
    return doubts;
}

// What a card shows as text, for its bare row.
QString cardTexts(const DoubtData& doubt)
{
    const QString age = UIHelper::getTimePassed(doubt.datetime.toString(Qt::ISODateWithMs));
    QString texts = doubt.userName + QStringLiteral(" • ") + age;
    if (!doubt.teacherName.isEmpty())
        texts += u'\n' + doubt.teacherName;
    return texts + u'\n' + doubt.doubt;
}

// Each card's height at the list's width, measured once before the runs.
QList<int> cardHeights(const QList<DoubtData>& doubts, int width)
{
    QList<int> heights;
    heights.reserve(doubts.size());
    for (const DoubtData& doubt : doubts) {
        const DoubtsCard card(doubt, kStudent);
        QLayout* layout = card.layout();
        heights.append(layout->hasHeightForWidth() ? layout->totalHeightForWidth(width)
                                                   : layout->totalSizeHint().height());
    }
    return heights;
}

// The bare row of one doubt: its texts, and its picture from the cache at the
// card's picture size, at the card's height.
QWidget* bareRow(const DoubtData& doubt, int height, int width)
{
    auto* text = new QLabel(cardTexts(doubt));
    text->setWordWrap(true);
    if (doubt.image.isEmpty()) {
        text->setFixedHeight(height);
        return text;
    }
    auto* row = new QWidget;
    row->setFixedHeight(height);
    auto* column = new QVBoxLayout(row);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(text);
    auto* picture = new QLabel;
    picture->setScaledContents(true);
    picture->setFixedSize(width, width * 9 / 16);
    NetworkImageCache::shared().loadFor(
        picture, QUrl(doubt.image), [picture](const QImage& image) { picture->setPixmap(QPixmap::fromImage(image)); });
    column->addWidget(picture);
    return row;
}

// Shows `list` in `window` and paints it once; the time it took from the
// list's making is the caller's.
void paintList(QWidget& window, LazyList* list)
{
    window.layout()->addWidget(list);
    paintFrame(window);
    if (list->builtCount() == 0)
        qFatal("the list made no rows");
    delete list;
    QCoreApplication::processEvents();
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
    const QList<QUrl> pictures =
        serveCachedPictures(server, kPictures, QStringLiteral("/media/doubts"), QSize(960, 540));
    const QList<DoubtData> doubts = doubtList(pictures);

    QWidget cardsWindow;
    showBenchWindow(cardsWindow, kWindow);
    QWidget rowsWindow;
    showBenchWindow(rowsWindow, kWindow);
    // The width the rows get: the window's, less the layout's margins.
    const int width = cardsWindow.contentsRect().width() - cardsWindow.layout()->contentsMargins().left() -
                      cardsWindow.layout()->contentsMargins().right();
    const QList<int> heights = cardHeights(doubts, width);
    // The card's picture is as wide as the card less its side margins.
    const int pictureWidth = width - 30;

    const auto [cards, rows] = bestOfInTurn(
        kRuns,
        [&] {
            QElapsedTimer timer;
            timer.start();
            paintList(cardsWindow, discussionList(doubts, kStudent));
            return timer.nsecsElapsed();
        },
        [&] {
            QElapsedTimer timer;
            timer.start();
            paintList(rowsWindow,
                      new LazyList(
                          kDoubts,
                          [&](int index) { return bareRow(doubts.at(index), heights.at(index), pictureWidth); },
                          Axis::Vertical, false));
            return timer.nsecsElapsed();
        });

    std::printf("doubts: %d, %d with pictures from %d cached ones, window %dx%d\n", kDoubts, kDoubts / 2, kPictures,
                kWindow.width(), kWindow.height());
    std::printf("discussion cards to first frame: %.1f ms\n", double(cards) / 1e6);
    std::printf("plain rows to first frame: %.1f ms\n", double(rows) / 1e6);
    if (rows <= 0)
        qFatal("the plain rows took no time: nothing was measured");
    printRatio(Ratio::of(double(cards), double(rows)), 3);
    return 0;
}
