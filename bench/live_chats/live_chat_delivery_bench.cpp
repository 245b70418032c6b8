// What the live chat panel costs over bare rows when the institute's query
// delivers a full page: 30 admin messages arriving in the Self Chats view
// (timed from the query's new value handed to the panel), merged with a full
// local copy of the student's own 100 messages and repainted, against the
// same 130 texts taken by QLabel rows in a LazyList that stays from round to
// round, each row fixed to the height of the card it stands for. Both lists
// keep the rows before the first message that changed, as the panel's does,
// and both paint at the scroll position the panel's list is at. The sides
// take turns in the same window after one round each; each keeps its best
// round. The last lines are the ratio of the panel to the rows and its
// target.

#include "app/firebase/firebase_helper.h"
#include "app/models/accounts/sign_in_data.h"
#include "app/models/live/live_comment_model.h"
#include "app/screens/live_chats/comment_card.h"
#include "app/screens/live_chats/live_chat_list.h"
#include "app/screens/live_chats/live_chats.h"
#include "app/screens/live_chats/live_chats_widget.h"
#include "app/storage/local_repo.h"
#include "app/storage/shared_store.h"
#include "bench/best_of.h"
#include "bench/label_rows.h"
#include "bench/lindmar_bench_flavor.h"
#include "bench/ratio_report.h"
#include "platform/firebase/database/database_reference.h"
#include "tests/app/config/in_memory_firebase.h"
#include "tests/app/models/accounts/account_samples.h"
#include "tests/support/run_task.h"
#include "toolkit/engine/application_setup.h"
#include "toolkit/json/json.h"
#include "toolkit/navigation/navigator.h"
#include "toolkit/navigation/page_route.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <cstdio>
#include <string>

namespace {

constexpr int kRuns = 41;
constexpr int kAdminPage = 30;
const QSize kWindow(420, 900);
const QString kChatKey = QStringLiteral("class_7731");
const QString kAdminNode = QStringLiteral("adminMessages/class_7731");

tk::Json chatMessage(const QString& userId, const QString& userName, qint64 postedAt, const QString& comment)
{
    return {{"pinstatus", "0"},     {"postedAt", postedAt}, {"userComment", comment.toStdString()},
            {"userFlag", "0"},      {"userId", userId},     {"userName", userName},
            {"userTime", "6:05 PM"}};
}

QString ownText(int index)
{
    return QStringLiteral("Sir, could you repeat step %1 of the derivation? I missed where the square was completed.")
        .arg(index);
}

QString adminText(int round, int index)
{
    return QStringLiteral("Round %1, note %2: the discriminant b\u00B2 - 4ac decides the roots; see "
                          "www.lindmar.example/notes or write to help@lindmar.example")
        .arg(round)
        .arg(index);
}

// The page of 30 admin messages of `round`, all after the panel's start.
tk::Json adminPage(int round, qint64 from)
{
    tk::Json page = tk::Json::object();
    for (int i = 0; i < kAdminPage; ++i)
        page["-r" + std::to_string(round) + "m" + std::to_string(100 + i)] =
            chatMessage(QStringLiteral("-1"), QStringLiteral("Lindmar Faculty"), from + i * 1000, adminText(round, i));
    return page;
}

} // namespace

int main(int argc, char* argv[])
{
    tk::prepareApplication();
    QApplication application(argc, argv);
    QTemporaryDir folder;
    FlavorConfig& config = useLindmarBenchFlavor(folder);
    const fixture::InMemoryFirebase database(config);
    const firebase::DatabaseReference root = FirebaseHelper().staticDatabaseReference();
    (void)LocalRepo().setUserData(SignInData::fromJson(samples::signInDataJson()));
    const qint64 start = QDateTime::currentMSecsSinceEpoch();
    QList<LiveCommentModel> own;
    for (int i = 0; i < int(LocalRepo::kLocalChatLimit); ++i)
        own.append(LiveCommentModel::fromJson(chatMessage("41", "asha", start - 600'000 + i * 1000, ownText(i))));
    (void)LocalRepo().saveLocalChatMessages(kChatKey, own);
    ts::runTask(root.child(QStringLiteral("chat_switcher/class_7731")).set(true));
    ts::runTask(root.child(QStringLiteral("data/live_chat_switcher/class_7731")).set(1));

    QWidget window;
    showBenchWindow(window, kWindow);
    auto* navigator = new tk::Navigator;
    window.layout()->addWidget(navigator);
    LiveVideoPlayerModel live;
    live.recordingSchedule = kChatKey;
    auto* chats = new LiveChats({.live = live});
    (void)navigator->push(tk::pageRoute(chats));
    int deliveries = 0;
    qsizetype delivered = 0;
    QObject::connect(chats->panel(), &LiveChatsWidget::messagesEmitted, chats,
                     [&](const QList<LiveCommentModel>& messages) {
                         ++deliveries;
                         delivered = messages.size();
                     });
    while (chats->panel()->isChatDisabled() || chats->panel()->isPrivateMode() || deliveries == 0)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    auto* list = chats->findChild<LiveChatList*>();

    int round = 0;
    // What the panel listed and where its list stood in its last round: the
    // label rows' next round shows the same.
    QStringList texts;
    QList<int> heights;
    int scroll = 0;
    const auto panelFrame = [&] {
        navigator->show();
        QCoreApplication::processEvents();
        ++round;
        const tk::Json page = adminPage(round, start + qint64(round) * 100'000);
        const int before = deliveries;
        // The institute's write is the database's work, not the panel's: the
        // time runs from the query's new value handed to the panel's
        // listener, which takes it on the next turn.
        ts::runTask(root.child(kAdminNode).set(page));
        if (deliveries != before)
            qFatal("the page was taken before its delivery was timed");
        QElapsedTimer timer;
        timer.start();
        while (deliveries == before)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        paintFrame(window);
        const qint64 elapsed = timer.nsecsElapsed();
        if (list->messages().isEmpty())
            qFatal("the panel lists no messages");
        texts.clear();
        heights.clear();
        const int width = list->viewport()->width();
        for (const LiveCommentModel& message : list->messages()) {
            texts.append(message.userComment);
            heights.append(CommentCard(message, false, false).heightForWidth(width));
        }
        scroll = list->verticalScrollBar()->value();
        navigator->hide();
        return elapsed;
    };
    KeptLabelRows rows(window);
    const auto labelFrame = [&] {
        rows.setVisible(true);
        const qint64 elapsed = rows.frame(texts, heights, scroll);
        rows.setVisible(false);
        return elapsed;
    };
    const auto [panel, labels] = warmedBestOfInTurn(kRuns, panelFrame, labelFrame);
    std::printf("messages: %d admin + %d own written, %d listed\n", kAdminPage, int(LocalRepo::kLocalChatLimit),
                int(delivered));
    std::printf("panel delivery and repaint: %.2f ms\n", double(panel) / 1e6);
    std::printf("label rows: %.2f ms\n", double(labels) / 1e6);
    printRatio(Ratio::of(panel, labels), 2);
    delete navigator;
    SharedStore::closeForTesting();
    return 0;
}
