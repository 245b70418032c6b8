// What a chat's list costs over bare rows: 2,000 messages of every kind on
// both sides, grouped under their day headers, made in a GroupedList of chat
// bubbles to its first painted frame, against the same texts, headers
// included, as QLabel rows in a LazyList, each fixed to the height of the
// bubble or header it stands for, painted in the same window and in turn.
// Each side keeps its best round. The last lines are the ratio of the chat
// list to the rows and its target.

#include "app/helpers/chat_times.h"
#include "app/models/live/chat_data.h"
#include "app/ui/chat_bubbles/chat_bubble_selector.h"
#include "app/ui/chat_date_separator.h"
#include "app/ui/grouped_list.h"
#include "bench/best_of.h"
#include "bench/label_rows.h"
#include "bench/lindmar_bench_flavor.h"
#include "bench/ratio_report.h"
#include "platform/player/video_controller_factory.h"
#include "tests/app/players/fake_video_controller.h"
#include "toolkit/engine/application_setup.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

namespace {

constexpr int kRuns = 5;
constexpr int kMessages = 2000;
// Seven messages a day, so a day header stands every few rows.
constexpr qint64 kMessageGap = 86'400'000 / 7;
const QSize kWindow(420, 900);

ChatData message(int index, qint64 postedAt)
{
    ChatData chat;
    chat.postedAt = postedAt;
    chat.userId = index % 3 == 0 ? QStringLiteral("41") : QStringLiteral("-1");
    chat.userName = chat.userId == u"-1" ? QStringLiteral("Admin") : QStringLiteral("asha");
    chat.userComment = QStringLiteral("Message %1: the discriminant decides the roots<br>see www.lindmar.example/notes "
                                      "or write to help@lindmar.example")
                           .arg(index);
    switch (index % 8) {
    case 1:
        chat.image = QStringLiteral("http://127.0.0.1:9/picture-%1.png").arg(index);
        break;
    case 2:
        chat.type = QStringLiteral("pdf");
        chat.url = QStringLiteral("http://127.0.0.1:9/notes.pdf");
        break;
    case 3:
        chat.type = QStringLiteral("video");
        chat.url = QStringLiteral("http://127.0.0.1:9/demo.mp4");
        break;
    case 4:
        chat.type = QStringLiteral("audio");
        chat.url = QStringLiteral("http://127.0.0.1:9/voice.m4a");
        break;
    case 5:
        chat.type = QStringLiteral("live_video");
        chat.videoId = QStringLiteral("7731");
        chat.courseId = QStringLiteral("12");
        break;
    case 6:
        chat.type = QStringLiteral("poll");
        chat.pollId = QStringLiteral("poll_%1").arg(index);
        chat.pollStatus = QStringLiteral("1");
        chat.question = QStringLiteral("<p>Which root is <b>real</b>?</p>");
        break;
    default:
        break;
    }
    return chat;
}

} // namespace

int main(int argc, char* argv[])
{
    tk::prepareApplication();
    QApplication application(argc, argv);
    QTemporaryDir folder;
    (void)useLindmarBenchFlavor(folder);
    // Voice notes' players without media: the list's cost, not the player's.
    player::setVideoControllerFactory(
        [](const player::VideoSource& source) { return std::make_unique<ts::FakeVideoController>(source); });
    const qint64 start = QDateTime(QDate(2026, 1, 5), QTime(9, 0)).toMSecsSinceEpoch();
    QList<ChatData> messages;
    QStringList keys;
    for (int index = 0; index < kMessages; ++index) {
        messages.append(message(index, start + index * kMessageGap));
        keys.append(ChatTimes::dayKey(messages.last().postedAt));
    }
    const auto bubble = [&messages](qsizetype item) { return new ChatBubbleSelector({.chat = messages.at(item)}); };

    QWidget window;
    showBenchWindow(window, kWindow);
    int width = 0;
    const auto chatFrame = [&] {
        QElapsedTimer timer;
        timer.start();
        auto* list = new GroupedList(keys, ChatTimes::dayOrder, bubble, chatDateSeparator);
        window.layout()->addWidget(list);
        paintFrame(window);
        const qint64 elapsed = timer.nsecsElapsed();
        if (list->builtCount() == 0)
            qFatal("the chat list made no rows");
        width = list->viewport()->width();
        delete list;
        QCoreApplication::processEvents();
        return elapsed;
    };
    (void)chatFrame();

    // The same rows as labels: each message's text and each header's label,
    // at the height the bubble or header takes in the list.
    QStringList texts;
    QList<int> heights;
    GroupedRows rows(ChatTimes::dayOrder);
    (void)rows.append(keys);
    for (qsizetype index = 0; index < rows.rowCount(); ++index) {
        const GroupedRows::Row& row = rows.row(index);
        const std::unique_ptr<QWidget> shown(row.header ? chatDateSeparator(keys.at(row.item)) : bubble(row.item));
        texts.append(row.header ? ChatTimes::dayLabel(keys.at(row.item))
                                : messages.at(row.item).userComment.value_or(QString()));
        heights.append(shown->hasHeightForWidth() ? shown->heightForWidth(width) : shown->sizeHint().height());
    }
    const auto labelFrame = [&] { return labelRowsFrame(window, texts, heights); };
    const auto [chat, labels] = bestOfInTurn(kRuns, chatFrame, labelFrame);
    std::printf("messages: %d in %d rows\n", kMessages, int(texts.size()));
    std::printf("chat list to first frame: %.2f ms\n", double(chat) / 1e6);
    std::printf("label rows: %.2f ms\n", double(labels) / 1e6);
    printRatio(Ratio::of(chat, labels), 3);
    return 0;
}
