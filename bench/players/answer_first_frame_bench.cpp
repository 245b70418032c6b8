// How long an instant doubt's answer page takes from the answer's arrival
// (ViewAnswerLoaded) to the first decoded frame of its video, a local HLS
// stream served on loopback behind a Referer check, against a bare
// player::Player with a video surface of its own, of the size of the page's
// picture, loading the same stream from the same server with the same
// request headers (the build's default Referer, as no configuration is
// cached) in the same run. The answer comes from the same server through the
// doubt service's relay; the clock starts when the page's controller holds
// it. Both run on the offscreen platform (libmpv's software renderer)
// without sound, and both count the same moment: the player's first playback
// (re)start, which libmpv reports once a frame is decoded and handed to the
// output. Each side runs once to warm up, then kRuns times in turn; the best
// runs are compared. The last lines printed are "ratio: <page / bare
// player>" and its target (at most 1.5).

#include "app/api/doubt_client.h"
#include "app/blocs/view_answers/view_answer_bloc.h"
#include "app/config/flavor_config.h"
#include "app/screens/instant_doubts/doubtnut_video_widget.h"
#include "app/screens/instant_doubts/view_video_answer.h"
#include "bench/best_of.h"
#include "bench/players/app_root_window.h"
#include "bench/players/first_frame.h"
#include "bench/players/offscreen_run.h"
#include "bench/ratio_report.h"
#include "config/build_settings.h"
#include "platform/player/player_options.h"
#include "tests/app/players/referer_stream.h"
#include "tests/support/media/test_media.h"
#include "toolkit/engine/application_setup.h"
#include "toolkit/json/json.h"
#include "toolkit/navigation/navigator.h"
#include "toolkit/navigation/page_route.h"
#include "toolkit/provider/provider_scope.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <stdexcept>

namespace {

constexpr int kRuns = 7;
const ts::ClipSpec kAnswerClip{10, QSize(1280, 720), 30};

// The relay's answer: the stream on `server`, under /hls/.
tk::Json answerReply(const ts::FakeHttpServer& server, const QString& playlist)
{
    tk::Json answer = {{"view_id", "bench-view"},  {"question_id", "m1"},
                       {"ocr_text", "2+2=?"},      {"is_answered", 1},
                       {"is_text_answered", 0},    {"subject", "Maths"},
                       {"chapter", "Sums"},        {"class", "6"},
                       {"video_language", "en"},   {"answer_id", 7},
                       {"answer_video", playlist}, {"video_url_prefix", server.url(QStringLiteral("/hls/")).toString()},
                       {"text_solution", ""}};
    return {{"status", 200}, {"message", "Success"}, {"data", std::move(answer)}};
}

// Runs the event loop until `done` holds.
template<typename Done>
void runUntil(Done done, const char* what)
{
    QElapsedTimer waited;
    waited.start();
    while (!done()) {
        if (waited.elapsed() > first_frame::kTimeoutMs)
            throw std::runtime_error(what);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
}

// The answer page pushed while its answer is asked for; the nanoseconds from
// the answer's arrival to its video's first frame, after which `atFirstFrame`
// may look at the page. The page is popped and gone when it returns.
template<typename AtFirstFrame>
qint64 answerFirstFrame(tk::Navigator& navigator, AtFirstFrame atFirstFrame)
{
    ViewAnswerBloc& bloc = tk::read<ViewAnswerBloc>(&navigator);
    QElapsedTimer timer;
    bool loaded = false;
    // Subscribed before the page, so the clock starts before the page draws the answer.
    const tk::Subscription arrival = bloc.subscribe([&](const ViewAnswerState& state) {
        if (!loaded && std::holds_alternative<ViewAnswerLoaded>(state)) {
            timer.start();
            loaded = true;
        }
    });
    bloc.add(LoadAnswer{.parentId = QStringLiteral("q1"), .questionId = QStringLiteral("m1")});
    auto* page = new ViewVideoAnswer;
    (void)navigator.push(tk::pageRoute(page));
    DoubtnutVideoWidget* video = nullptr;
    runUntil([&] { return loaded && (video = page->findChild<DoubtnutVideoWidget*>()) != nullptr; },
             "the answer page showed no answer");
    player::Player* player = first_frame::playerOf(video->controller());
    if (!player)
        throw std::runtime_error("the answer page made no player");
    first_frame::waitFor(*player);
    const qint64 elapsed = timer.nsecsElapsed();
    atFirstFrame(*page);
    popUntilGone(navigator, page);
    return elapsed;
}

} // namespace

int main(int argc, char** argv)
{
    tk::prepareApplication();
    return runOffscreen(argc, argv, "instant doubt answer", [](const QTemporaryDir& folder) {
        const QString playlist = QFileInfo(ts::makeHlsStream(folder.path(), kAnswerClip)).fileName();
        ts::FakeHttpServer server;
        ts::serveRefererStream(server, folder.path(), settings::kDefaultMediaReferer);
        server.on("POST", QStringLiteral("/api/post/doubtnut_view_answer"),
                  ts::FakeReply::json(answerReply(server, playlist)));
        server.on("POST", QStringLiteral("/api/post/doubtnut_update_views"),
                  ts::FakeReply::json({{"status", 200}, {"message", "ok"}}));
        const QUrl stream = server.url(QStringLiteral("/hls/") + playlist);

        first_frame::useMpvPlayers(folder.path());
        FlavorConfig::instance().baseUrl = server.url(QStringLiteral("api/")).toString();
        DoubtClient::resetForTesting();

        QWidget window;
        window.resize(640, 900);
        tk::Navigator& navigator = showAppRoot(window);
        // The bare surface gets the size the page gives its own.
        QSize pictureSize;
        (void)answerFirstFrame(navigator, [&](const QWidget& page) { pictureSize = first_frame::surfaceSize(page); });
        QWidget bareWindow;
        bareWindow.resize(pictureSize);
        bareWindow.show();
        player::PlayerOptions options;
        options.headers.append({QStringLiteral("Referer"), QString::fromUtf8(settings::kDefaultMediaReferer)});

        const auto [page, bare] = warmedBestOfInTurn(
            kRuns, [&] { return answerFirstFrame(navigator, [](const QWidget&) {}); },
            [&] { return first_frame::bare(bareWindow, stream, options); });
        std::printf("bare player to its first frame:       %.1f ms (best of %d)\n", double(bare) / 1e6, kRuns);
        std::printf("answer page to its first frame:       %.1f ms (best of %d)\n", double(page) / 1e6, kRuns);
        printRatio(Ratio::of(page, bare), 1.5, 3);
    });
}
