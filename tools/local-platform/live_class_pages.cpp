#include "tools/local-platform/live_class_pages.h"

#include "tools/local-platform/replies.h"

namespace platform_demo {
namespace {

// The player plays the demo video from the server the script came from: the
// page that loads it is shown under another origin. It has the browser's
// controls unless the page asks for none, as the real player draws its own.
constexpr char kIframeApiScript[] = R"api(
(function () {
    var server = new URL(document.currentScript.src).origin;
    window.YT = {Player: function (element, options) {
        var video = document.createElement('video');
        video.src = server + '/media/demo.mp4';
        video.muted = true;
        video.loop = true;
        video.playsInline = true;
        video.controls = !(options.playerVars && options.playerVars.controls === 0);
        video.style.cssText = 'width: 100%; height: 100%; background: #000';
        document.getElementById(element).appendChild(video);
        window.created = {videoId: options.videoId, playerVars: options.playerVars};
        this.playVideo = function () { window.created.playing = true; video.play(); };
        this.pauseVideo = function () { video.pause(); };
        this.getDuration = function () { return video.duration || 0; };
        this.getCurrentTime = function () { return video.currentTime; };
        var player = this;
        setTimeout(function () { options.events.onReady({target: player}); }, 0);
    }};
    window.onYouTubeIframeAPIReady();
})();
)api";

constexpr char kPageStyle[] =
    "<style>body { margin: 0; padding: 24px; font-family: sans-serif; background: #f4f6fb; color: #1d2433 }"
    "button { display: block; font-size: 15px }</style>";

// The values come from the page's own address, set as text.
constexpr char kMeetingPageBody[] = R"page(<body>
<h2>Demo meeting</h2>
<p id="meeting"></p>
<p id="name"></p>
<script>
var query = new URLSearchParams(location.search);
document.getElementById('meeting').textContent = 'Meeting ' + query.get('meetingNumber');
document.getElementById('name').textContent = 'Joined as ' + (query.get('userName') || 'a guest');
</script>
</body>)page";

// Each button is 56 pixels high from the page's top, so a click can find it.
constexpr char kWebinarPageBody[] = R"page(<body style="padding: 0">
<style>button { width: 100%; height: 56px; margin: 0 }</style>
<button onclick="window.postMessage({type: 'webinar-ended'}, '*')">End webinar</button>
<button onclick="window.postMessage({type: 'webinar-user-left'}, '*')">Leave</button>
<button onclick="window.postMessage({type: 'webinar-user-kicked'}, '*')">Remove viewer</button>
<button onclick="window.postMessage({type: 'webinar-tab-duplicate'}, '*')">Open in another tab</button>
<button onclick="window.postMessage({type: 'webinar-poll'}, '*')">Other message</button>
<button onclick="document.documentElement.requestFullscreen()">Full screen</button>
<h2 style="padding: 0 24px">Demo webinar</h2>
<p id="viewer" style="padding: 0 24px"></p>
<script>
var query = new URLSearchParams(location.search);
document.getElementById('viewer').textContent = 'Watching: ' + (query.get('name') || 'a guest');
</script>
</body>)page";

} // namespace

void addLiveClassPages(RouteTable& routes)
{
    using Request = const ts::RecordedRequest&;
    routes.exact(QStringLiteral("/pages/iframe-api.js"), [](Request) {
        ts::FakeReply reply = ts::FakeReply::text(kIframeApiScript);
        reply.headers = {{"Content-Type", "application/javascript; charset=utf-8"}};
        return reply;
    });
    routes.exact(QStringLiteral("/pages/zoom-meeting"), [](Request) {
        return htmlPage(200, QByteArray("<title>Demo meeting</title>") + kPageStyle, kMeetingPageBody);
    });
    routes.exact(QStringLiteral("/pages/webinar-player"), [](Request) {
        return htmlPage(200, QByteArray("<title>Demo webinar</title>") + kPageStyle, kWebinarPageBody);
    });
}

} // namespace platform_demo
