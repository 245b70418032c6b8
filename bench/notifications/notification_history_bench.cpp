// What the notification cards cost over bare rows: a history of 100
// notifications with HTML title and body, each a NotificationHistoryTile in
// the list the notifications page shows, from making the list to its first
// painted frame, against 100 plain QLabel rows in the same LazyList. Both
// lists get the same window size on the offscreen platform; each side takes
// the best of several runs. The last lines are the ratio of the two and its
// target.

#include "app/config/lindmar_flavor_config.h"
#include "app/storage/local_repo.h"
#include "app/ui/lazy_list.h"
#include "app/ui/tiles/notification_history_tile.h"
#include "bench/ratio_report.h"
#include "toolkit/engine/application_setup.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <limits>
#include <memory>

namespace {

constexpr int kNotifications = static_cast<int>(LocalRepo::kNotificationHistoryLimit);
constexpr int kRuns = 7;
const QSize kWindow(420, 900);

QList<PushNotification> fullHistory()
{
    QList<PushNotification> history;
    for (int i = 0; i < kNotifications; ++i) {
        PushNotification notification;
        notification.title = QStringLiteral("<p><b>Live class %1</b> for {name}</p>").arg(i);
        notification.body = QStringLiteral("<p>Join <i>Quadratic Equations</i> at 6 PM. Notes: "
                                           "<a href=\"https://lindmar.example/notes/%1\">chapter %1</a></p>")
                                .arg(i);
        notification.receivedAt = 1700000000000 + i;
        history.append(notification);
    }
    return history;
}

// Makes the list with `row`, lays it out and paints it once; the time taken.
qint64 firstFrame(const LazyList::ItemBuilder& row)
{
    QElapsedTimer timer;
    timer.start();
    auto list = std::make_unique<LazyList>(kNotifications, row, Axis::Vertical, false);
    list->resize(kWindow);
    list->show();
    list->repaint();
    QCoreApplication::processEvents();
    const qint64 elapsed = timer.nsecsElapsed();
    if (list->builtCount() == 0)
        qFatal("the list made no rows");
    return elapsed;
}

qint64 bestOf(const LazyList::ItemBuilder& row)
{
    qint64 best = std::numeric_limits<qint64>::max();
    for (int run = 0; run < kRuns; ++run)
        best = std::min(best, firstFrame(row));
    return best;
}

} // namespace

int main(int argc, char* argv[])
{
    tk::prepareApplication();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    (void)buildLindmarFlavorConfig([](QList<NavDrawerItem> items) { return items; }, {});
    const QList<PushNotification> history = fullHistory();

    const qint64 cards = bestOf([&history](int index) -> QWidget* {
        return new NotificationHistoryTile(history.at(kNotifications - 1 - index), QStringLiteral("Asha"));
    });
    const qint64 labels =
        bestOf([](int index) -> QWidget* { return new QLabel(QStringLiteral("Notification %1").arg(index)); });

    std::printf("history: %d notifications, window %dx%d\n", kNotifications, kWindow.width(), kWindow.height());
    std::printf("cards to first frame: %.1f ms\n", double(cards) / 1e6);
    std::printf("plain labels to first frame: %.1f ms\n", double(labels) / 1e6);
    printRatio(Ratio::of(cards, labels), 3);
    return 0;
}
