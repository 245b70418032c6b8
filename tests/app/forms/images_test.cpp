/*
 * Exercises the path of a network picture from a loopback server, through the cache in memory and
 * on disk, to the widgets that draw it. The cache tests count the server's requests to tell a
 * stored picture from a fresh download. The widget tests compare what is drawn or held before and
 * after the reply, using picture sizes or the app logo to tell which picture is showing. Replies
 * arrive through the event loop, so the tests wait on a condition before looking at a result, and
 * some replies are delayed to hold the loading state open.
 */
#include "app/config/screen_factories.h"
#include "app/helpers/asset_helper.h"
#include "app/screens/my_image_viewer.h"
#include "app/ui/image_builder.h"
#include "app/ui/loading.h"
#include "app/ui/network_image_cache.h"
#include "app/ui/zoomable_network_image.h"

#include "tests/app/ui/flavor_fixture.h"
#include "tests/support/qt_printers.h"
#include "tests/support/run_task.h"
#include "tests/support/widget_lookup.h"
#include "tests/toolkit/runtime/app_window.h"
#include "toolkit/navigation/navigator.h"
#include "toolkit/navigation/page_route.h"
#include "tools/loopback-http/fake_http_server.h"

#include <QBuffer>
#include <QLabel>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace std::chrono_literals;

// Makes a picture of one flat colour. PNG keeps size and colour exactly, so tests can recognise a
// picture by either. The buffer must be open before the image can be saved into it.
QByteArray pngOf(QSize size, QColor color = Qt::blue)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "png");
    return bytes;
}

// A loopback picture server. The app's shared cache keeps its files in a
// folder of this run, so no run reads what another left.
class ImagesTest : public FlavorTest {
protected:
    // The folder is static so that it lasts beyond a single test: the app's shared cache may be
    // used by several tests in the run. The environment variable is set here, before the test body
    // runs, so that the body's first use of that cache already finds it.
    ImagesTest()
    {
        static const QTemporaryDir sharedCacheFolder;
        qputenv("XDG_CACHE_HOME", sharedCacheFolder.path().toUtf8());
        server.on("GET", QStringLiteral("/wide.png"), ts::FakeReply::text(pngOf({200, 100})));
    }

    // The widgets take their address as text, while the cache takes a QUrl.
    [[nodiscard]] QString url(const QString& path) const { return server.url(path).toString(); }

    // A fresh folder for each test, for the caches the tests make themselves. Request counts rely
    // on it starting out empty.
    QTemporaryDir folder;
    ts::FakeHttpServer server;
};

TEST_F(ImagesTest, ALoadedPictureComesFromTheDiskAfterwardsEvenForANewCache)
{
    const QUrl wide = server.url(QStringLiteral("/wide.png"));
    {
        NetworkImageCache cache(folder.path());
        EXPECT_EQ(ts::runTask(cache.load(wide)).size(), QSize(200, 100));
        EXPECT_EQ(ts::runTask(cache.load(wide)).size(), QSize(200, 100));
    }
    // The first cache is destroyed at the end of the block above, so the picture can reach this
    // one only through the folder. Three loads in all must cost a single request.
    NetworkImageCache restarted(folder.path());
    EXPECT_EQ(ts::runTask(restarted.load(wide)).size(), QSize(200, 100));
    EXPECT_EQ(server.requestCount(), 1);
}

TEST_F(ImagesTest, LoadsOfAPictureOnItsWayShareOneDownload)
{
    // The delay keeps the first download on its way while the second load begins.
    server.on("GET", QStringLiteral("/slow.png"), ts::FakeReply::text(pngOf({10, 10})).delayedBy(100ms));
    NetworkImageCache cache(folder.path());
    // Both loads are started before either is waited for. Waiting for the first one here would let
    // the second find a finished picture, and the test would no longer show that a download is
    // shared.
    QCoro::Task<QImage> first = cache.load(server.url(QStringLiteral("/slow.png")));
    QCoro::Task<QImage> second = cache.load(server.url(QStringLiteral("/slow.png")));
    EXPECT_FALSE(ts::runTask(std::move(first)).isNull());
    EXPECT_FALSE(ts::runTask(std::move(second)).isNull());
    EXPECT_EQ(server.requestCount(), 1);
}

TEST_F(ImagesTest, LargePicturesAreKeptScaledDownToEightHundredBySixHundred)
{
    // Proportions are kept and the tighter side decides. 1600 by 900 is halved to fit the width,
    // giving 800 by 450; 600 by 1200 is halved to fit the height, giving 300 by 600. 800 by 600
    // just fits and stays as it is.
    const std::pair<QSize, QSize> cases[] = {
        {{1600, 900}, {800, 450}},
        {{600, 1200}, {300, 600}},
        {{800, 600}, {800, 600}},
    };
    for (const auto& [served, kept] : cases) {
        const QString path = QStringLiteral("/%1x%2.png").arg(served.width()).arg(served.height());
        server.on("GET", path, ts::FakeReply::text(pngOf(served)));
        NetworkImageCache cache(folder.path());
        EXPECT_EQ(ts::runTask(cache.load(server.url(path))).size(), kept);
        // A new cache over the same folder must give the same size as the first, so scaling may
        // not depend on whether the picture was just downloaded.
        NetworkImageCache restarted(folder.path());
        EXPECT_EQ(ts::runTask(restarted.load(server.url(path))).size(), kept);
    }
}

// A picture a machine reads (a payment code) may be kept whole instead.
TEST_F(ImagesTest, APictureKeptWholeIsNeverScaledDown)
{
    server.on("GET", QStringLiteral("/code.png"), ts::FakeReply::text(pngOf({1200, 1200})));
    const QUrl code = server.url(QStringLiteral("/code.png"));
    {
        NetworkImageCache cache(folder.path());
        EXPECT_EQ(ts::runTask(cache.load(code, NetworkImageCache::Keep::whole)).size(), QSize(1200, 1200));
    }
    // The single request shows that the copy on disk is the whole picture: a reduced copy could
    // not give back 1200 by 1200 without another download.
    NetworkImageCache restarted(folder.path());
    EXPECT_EQ(ts::runTask(restarted.load(code, NetworkImageCache::Keep::whole)).size(), QSize(1200, 1200));
    EXPECT_EQ(server.requestCount(), 1);
}

TEST_F(ImagesTest, FailuresGiveNoPictureAndAreTriedAgainNextTime)
{
    // Two ways to fail: an error status, and a reply that arrives but whose body is not a picture.
    server.on("GET", QStringLiteral("/missing.png"), ts::FakeReply::empty(404));
    server.on("GET", QStringLiteral("/page.html"), ts::FakeReply::text("<html></html>"));
    NetworkImageCache cache(folder.path());
    for (const char* path : {"/missing.png", "/page.html"}) {
        SCOPED_TRACE(path);
        // Starts the count afresh for each path. Two loads must then make two requests; a
        // remembered failure would make only one.
        server.clearRequests();
        const QUrl failing = server.url(QString::fromLatin1(path));
        EXPECT_TRUE(ts::runTask(cache.load(failing)).isNull());
        EXPECT_TRUE(ts::runTask(cache.load(failing)).isNull());
        EXPECT_EQ(server.requestCount(), 2);
    }
}

TEST_F(ImagesTest, OnlySecureOrLoopbackAddressesAreFetchedAndRedirectsKeepToThatRule)
{
    server.on("GET", QStringLiteral("/to-wide"),
              ts::FakeReply::empty(302).withHeader("Location", server.url(QStringLiteral("/wide.png")).toEncoded()));
    // The address asked for is on loopback and allowed, but it leads to plain http on another
    // host. The rule has to be applied to the target as well, or a redirect would get round it.
    server.on("GET", QStringLiteral("/to-plain"),
              ts::FakeReply::empty(302).withHeader("Location", "http://pictures.example/a.png"));
    NetworkImageCache cache(folder.path());
    EXPECT_EQ(ts::runTask(cache.load(server.url(QStringLiteral("/to-wide")))).size(), QSize(200, 100));
    EXPECT_TRUE(ts::runTask(cache.load(server.url(QStringLiteral("/to-plain")))).isNull());
    EXPECT_TRUE(ts::runTask(cache.load(QUrl(QStringLiteral("http://pictures.example/a.png")))).isNull());
    EXPECT_TRUE(ts::runTask(cache.load(QUrl(QStringLiteral("not a url")))).isNull());
}

TEST_F(ImagesTest, TheAppLogoStandsInForABlankUrlAndInReviewMode)
{
    // The logo must really load: two null images compare equal, so without this check the
    // comparisons below could pass with no picture at all.
    const QImage logo(AssetHelper::appLogo().resourcePath());
    ASSERT_FALSE(logo.isNull());
    for (const std::optional<QString>& blank : {std::optional<QString>(), std::optional(QStringLiteral(" "))})
        EXPECT_EQ(ImageBuilder({.imageUrl = blank}).picture(), logo);

    FlavorConfig& config = FlavorConfig::instance();
    // The flag is on only while the widget is being built. The checks below run with it off again,
    // so the choice of the logo must have been made at construction and must last.
    config.testMode = true;
    ImageBuilder inReview({.imageUrl = url(QStringLiteral("/wide.png"))});
    config.testMode = false;
    EXPECT_EQ(inReview.picture(), logo);
    // False is the wanted outcome here: events are handled for 200 ms, and no request may reach
    // the server in that time.
    EXPECT_FALSE(ts::waitFor([this] { return server.requestCount() > 0; }, 200ms));
}

// A widget drawing a picture of its own, as a list row does.
class PaintedPictureView final : public QWidget {
public:
    // The size of 44 by 44, and the radius of 6 in paintEvent(), match the ImageBuilder this view
    // is compared with. Changing one side alone would break the comparison of pixels.
    explicit PaintedPictureView(const QString& imageUrl) : m_picture(this, imageUrl) { resize(44, 44); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        m_picture.paint(painter, rect(), 6);
    }

private:
    PaintedPicture m_picture;
};

// Takes both widgets through a picture that arrives, one that is missing and an empty address.
// They must look alike before the reply and after it.
TEST_F(ImagesTest, APaintedPictureDrawsWhatAnImageBuilderOfItsBoxDraws)
{
    server.on("GET", QStringLiteral("/painted.png"), ts::FakeReply::text(pngOf({200, 100}, Qt::red)));
    server.on("GET", QStringLiteral("/missing.png"), ts::FakeReply::empty(404));
    for (const QString& path : {QStringLiteral("/painted.png"), QStringLiteral("/missing.png"), QString()}) {
        SCOPED_TRACE(path.toStdString());
        const QString address = path.isEmpty() ? QString() : url(path);
        // Taken before the widgets exist, so that the wait below sees only requests made in this
        // round.
        const int requests = server.requestCount();
        ImageBuilder builder({.imageUrl = address, .height = 44, .width = 44, .radius = 6});
        builder.resize(44, 44);
        PaintedPictureView painted(address);
        // Grabbed before any reply has been waited for, so this is the logo that stands in. It
        // serves as the baseline for telling whether a picture came.
        const QImage logo = painted.grab().toImage();
        EXPECT_EQ(logo, builder.grab().toImage());

        const bool comes = path == u"/painted.png";
        // An empty address has nothing to fetch, and waiting for a request would only run out of
        // time.
        if (!path.isEmpty())
            ASSERT_TRUE(ts::waitFor([&] { return server.requestCount() > requests; }));
        if (comes)
            ASSERT_TRUE(ts::waitFor([&] { return painted.grab().toImage() != logo; }));
        (void)ts::waitFor([] { return false; }, 100ms);
        // The two widgets need not get their picture at the same moment, which is why events are
        // handled for another 100 ms before they are compared.
        EXPECT_EQ(painted.grab().toImage(), builder.grab().toImage());
        EXPECT_EQ(painted.grab().toImage() != logo, comes);
    }
}

TEST_F(ImagesTest, TheLoadingViewShowsUntilThePictureArrivesAndAfterAFailure)
{
    server.on("GET", QStringLiteral("/missing.png"), ts::FakeReply::empty(404));
    ImageBuilder loaded({.imageUrl = url(QStringLiteral("/wide.png")), .loadingView = new QLabel(QStringLiteral("…"))});
    ImageBuilder failed(
        {.imageUrl = url(QStringLiteral("/missing.png")), .loadingView = new QLabel(QStringLiteral("…"))});
    // No events have been handled yet, so the reply cannot have been taken in and the loading view
    // must still be up.
    EXPECT_TRUE(ts::showsText(&loaded, QStringLiteral("…")));
    EXPECT_TRUE(loaded.picture().isNull());

    ASSERT_TRUE(ts::waitFor([&] { return !loaded.picture().isNull(); }));
    EXPECT_EQ(loaded.picture().size(), QSize(200, 100));
    EXPECT_FALSE(ts::showsText(&loaded, QStringLiteral("…")));
    // One request belongs to each widget, so a count of two shows that the missing picture has
    // been asked for too. The short wait that follows gives its 404 time to arrive before the
    // loading view is checked.
    ASSERT_TRUE(ts::waitFor([&] { return server.requestCount() >= 2; }));
    (void)ts::waitFor([] { return false; }, 100ms);
    EXPECT_TRUE(ts::showsText(&failed, QStringLiteral("…")));
}

TEST_F(ImagesTest, AChangedUrlKeepsTheOldPictureUntilTheNewOneArrives)
{
    // The delay leaves a gap in which the new address is set but its picture is not there yet. The
    // sizes differ, so they tell which of the two is held.
    server.on("GET", QStringLiteral("/tall.png"), ts::FakeReply::text(pngOf({50, 100})).delayedBy(100ms));
    ImageBuilder builder({.imageUrl = url(QStringLiteral("/wide.png"))});
    ASSERT_TRUE(ts::waitFor([&] { return builder.picture().size() == QSize(200, 100); }));

    builder.setImageUrl(url(QStringLiteral("/tall.png")));
    EXPECT_EQ(builder.picture().size(), QSize(200, 100));
    EXPECT_TRUE(ts::waitFor([&] { return builder.picture().size() == QSize(50, 100); }));
}

TEST_F(ImagesTest, AnAspectRatioShapesTheBoxUnlessBothSidesAreGiven)
{
    constexpr double kWide = 16.0 / 9.0;
    struct Case {
        std::optional<double> height;
        std::optional<double> width;
        QSize box;
    };
    // With one side given, the ratio supplies the other: 320 / (16/9) = 180 and 90 * 16/9 = 160.
    // With both given the ratio is ignored and the box stays square.
    const Case cases[] = {
        {std::nullopt, 320, {320, 180}},
        {90, std::nullopt, {160, 90}},
        {100, 100, {100, 100}},
    };
    for (const Case& c : cases) {
        ImageBuilder builder({.height = c.height, .width = c.width, .aspectRatio = kWide});
        EXPECT_EQ(builder.sizeHint(), c.box);
        EXPECT_EQ(builder.minimumSize(), c.box);
        EXPECT_EQ(builder.maximumSize(), c.box);
    }
    // With neither side given the box is not fixed; its height follows the width it gets, so 640
    // gives 360.
    ImageBuilder unsized({.aspectRatio = kWide});
    ASSERT_TRUE(unsized.hasHeightForWidth());
    EXPECT_EQ(unsized.heightForWidth(640), 360);
    ImageBuilder widthOnly({.width = 100});
    // Without a ratio, the height comes from the picture's own proportions, here those of the
    // logo, since there is no address. The product is taken before the integer division, or the
    // fraction would be lost.
    EXPECT_EQ(widthOnly.sizeHint(), QSize(100, 100 * widthOnly.picture().height() / widthOnly.picture().width()));
}

TEST_F(ImagesTest, TheZoomViewStartsFittedAndZoomsUpToFourTimesCovering)
{
    ScreenFactories factories;
    addZoomableNetworkImage(factories);
    // The pointer made here owns the widget; view below only borrows it and is not to be deleted.
    std::unique_ptr<QWidget> made(
        factories.make({ScreenId::ZoomableNetworkImage, {url(QStringLiteral("/wide.png")), 300}}));
    auto* view = qobject_cast<ZoomableNetworkImage*>(made.get());
    ASSERT_NE(view, nullptr);
    view->resize(400, 300);
    EXPECT_EQ(view->height(), 300);
    // The scales checked below follow from the picture's size, so it has to be there first.
    ASSERT_TRUE(ts::waitFor([&] { return !view->image().isNull(); }));

    // 200 by 100 in 400 by 300: fitted at 2, covering at 3.
    EXPECT_DOUBLE_EQ(view->scale(), 2);
    // From 2, a factor of 1.5 gives 3, which is within the limits and is taken as it is.
    view->zoomBy(1.5, {200, 150});
    EXPECT_DOUBLE_EQ(view->scale(), 3);
    // 3 * 100 would be 300; the scale stops at 12, four times the covering scale of 3.
    view->zoomBy(100, {10, 10});
    EXPECT_DOUBLE_EQ(view->scale(), 12);
    // 12 * 0.01 would be 0.12; the scale stops at 2, where the picture is fitted again.
    view->zoomBy(0.01, {10, 10});
    EXPECT_DOUBLE_EQ(view->scale(), 2);
}

TEST_F(ImagesTest, TheImageViewerShowsItsTitleAndTheSpinnerWhileLoading)
{
    // Without the delay the picture might arrive before the spinner has been looked at.
    server.on("GET", QStringLiteral("/slow.png"), ts::FakeReply::text(pngOf({10, 10})).delayedBy(100ms));
    ts::AppWindow app;
    auto* viewer = new MyImageViewer(url(QStringLiteral("/slow.png")), QStringLiteral("Admit card"));
    (void)app.navigator().push(tk::pageRoute(viewer));
    EXPECT_TRUE(ts::showsText(&app.window(), QStringLiteral("Admit card")));
    auto* spinner = viewer->findChild<Loading*>();
    ASSERT_NE(spinner, nullptr);
    // Visibility is asked relative to the viewer, so the answer does not depend on whether the
    // windows around it are shown.
    EXPECT_TRUE(spinner->isVisibleTo(viewer));
    auto* view = viewer->findChild<ZoomableNetworkImage*>();
    ASSERT_TRUE(ts::waitFor([&] { return !view->image().isNull(); }));
    EXPECT_FALSE(spinner->isVisibleTo(viewer));
}

} // namespace
