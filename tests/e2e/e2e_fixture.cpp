/*
 * Runs the app against a local platform process and works it like a user, finding widgets by text,
 * object name or class and sending them clicks and keys. startApp(), called directly or through
 * startAppWithTile(), comes before the steps that use the window or the platform. Steps that
 * depend on late screens, pages or answers poll with ts::waitFor until a condition holds or time
 * runs out. Larger steps are built from smaller ones and report the stage that failed.
 */
#include "tests/e2e/e2e_fixture.h"

#include "config/build_tree.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLibrary>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <cstdio>

namespace {

using namespace std::chrono_literals;

// App with the end-to-end driver, which the window loads in App's place.
const QString kAppWithDriver = QStringLiteral("AppE2e");
// The mean difference per colour channel below which a shown picture is the
// one served: scaling and the box's rounded corners stay under 10, the demo
// picture of another row (its lines of text differing) comes to 17, and the
// app logo standing in further still.
constexpr double kE2eSamePictureDifference = 13;

// What `widget` shows in `area` (all of it by default), as Qt draws it:
// what OpenGL or a web page draws included, and unlike a grab of the
// display, whatever other window lies over it (the steps run side by
// side on one display).
QImage shownArea(QWidget* widget, const QRect& area = QRect(QPoint(0, 0), QSize(-1, -1)))
{
    return widget->grab(area).toImage();
}

// Whether `image` holds more than one colour: something drawn, not a
// blank.
bool hasPicture(const QImage& image)
{
    // At four bytes a pixel the rows have no padding, so the whole buffer can be read as one
    // array.
    const QImage pixels = image.convertToFormat(QImage::Format_RGB32);
    const auto* first = reinterpret_cast<const QRgb*>(pixels.constBits());
    const qsizetype count = pixels.sizeInBytes() / qsizetype(sizeof(QRgb));
    // The count is tested first, so an empty image answers false without reading first[0].
    return count > 0 && std::any_of(first, first + count, [&](QRgb pixel) { return pixel != first[0]; });
}

// The mean difference of `a` and `b` per colour channel (0 to 255), both
// seen at a small common size.
double meanDifference(const QImage& a, const QImage& b)
{
    // Both images are forced to the same size, whatever their shapes, so that their pixels pair up
    // one to one.
    const QSize small(64, 36);
    const QImage left =
        a.scaled(small, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB32);
    const QImage right =
        b.scaled(small, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int y = 0; y < small.height(); ++y)
        for (int x = 0; x < small.width(); ++x) {
            const QRgb one = left.pixel(x, y);
            const QRgb other = right.pixel(x, y);
            sum += std::abs(qRed(one) - qRed(other)) + std::abs(qGreen(one) - qGreen(other)) +
                   std::abs(qBlue(one) - qBlue(other));
        }
    // The divisor is 3 * 64 * 36 = 6912 channel values. If each differs by 10, the sum is 69120
    // and the result 10, which is under the limit of 13.
    return sum / (3.0 * small.width() * small.height());
}

// Whether the picture box `box` shows `picture` as it fits a picture to
// cover it, over the part of the box in view.
bool boxShows(QWidget* box, const QImage& picture)
{
    // A box that is hidden or scrolled out of view has an empty region, so the size test below
    // answers false for it. A strip under 16 pixels either way is not compared.
    const QRect seen = box->visibleRegion().boundingRect();
    if (seen.width() < 16 || seen.height() < 16)
        return false;
    // The picture is scaled until it covers the box and is then cropped evenly. A 400x300 picture
    // in a 200x100 box becomes 200x150 and loses 25 rows at the top; if the view starts at row 10
    // of the box, the copy starts at row 35.
    const QImage fitted = picture.scaled(box->size(), Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    const QImage expected = fitted.copy((fitted.width() - box->width()) / 2 + seen.x(),
                                        (fitted.height() - box->height()) / 2 + seen.y(), seen.width(), seen.height());
    return meanDifference(expected, shownArea(box, seen)) < kE2eSamePictureDifference;
}

} // namespace

// The clock starts here, so the timer has to be made right before the click it measures. The text
// of `road` must outlive the timer, which prints it later.
E2eFixture::RoadTimer::RoadTimer(const char* road) : m_road(road)
{
    m_clock.start();
}

// Flushed at once, as output to a pipe is otherwise held back and would be lost in a crash.
void E2eFixture::RoadTimer::ready() const
{
    std::printf("road %s: %lld ms from the click\n", m_road, static_cast<long long>(m_clock.elapsed()));
    std::fflush(stdout);
}

// Starts the platform, points the environment at it and only then makes the window. A failed
// ASSERT returns from this method alone, possibly with no window made, so a caller has to check
// for a fatal failure before going on.
void E2eFixture::startApp(const QStringList& platformArguments, ts::PlatformProcess::Log log)
{
    m_platform = std::make_unique<ts::PlatformProcess>(build_tree::buildPath(QStringLiteral("bin/lindmar-platform")),
                                                       platformArguments, log);
    ASSERT_FALSE(m_platform->origin().isEmpty()) << "lindmar-platform did not start";
    // Keeps the app's data, settings and cache under m_home, apart from those of the user running
    // the tests.
    for (const char* folder : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"})
        qputenv(folder, m_home.filePath(QString::fromLatin1(folder)).toUtf8());
    const QList<std::pair<QByteArray, QString>> settings = m_platform->appSettings();
    ASSERT_FALSE(settings.isEmpty()) << "the platform's app settings could not be read";
    // Set after the folders, so a platform setting of the same name would win.
    for (const auto& [name, value] : settings)
        qputenv(name.constData(), value.toUtf8());

    // Comes last because the environment has to be complete when the window loads the app.
    m_window = std::make_unique<MainWindow>(kAppWithDriver);
    m_window->show();
}

void E2eFixture::startAppWithTile(const QString& title, const QString& type, ts::PlatformProcess::Log log)
{
    // Placed after every demo tile, so no two share a position.
    const QJsonObject tile{
        {QStringLiteral("title"), title}, {QStringLiteral("type"), type}, {QStringLiteral("position"), 99}};
    // The tile goes in right after the opening bracket and brings its own comma, which gives valid
    // JSON as long as the list already holds a tile.
    const QString fixtures = fixturesWith(QStringLiteral("documents/app-settings.json"), R"("tiles": [)",
                                          R"("tiles": [)" + QJsonDocument(tile).toJson(QJsonDocument::Compact) + ',');
    ASSERT_FALSE(fixtures.isEmpty()) << "the fixtures could not be copied";
    startApp({QStringLiteral("--fixtures"), fixtures}, log);
}

// Copies the whole fixture tree under m_home and edits one file of the copy, leaving the source
// tree untouched. Any failure gives an empty string. QFile::copy does not overwrite, so a second
// call on the same fixture object fails as well.
QString E2eFixture::fixturesWith(const QString& file, const QByteArray& from, const QByteArray& to) const
{
    const QDir source(build_tree::sourcePath(QStringLiteral("tools/local-platform/fixtures")));
    const QString target = m_home.filePath(QStringLiteral("fixtures"));
    QDirIterator files(source.path(), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString each = files.next();
        const QString copy = target + QLatin1Char('/') + source.relativeFilePath(each);
        if (!QDir().mkpath(QFileInfo(copy).path()) || !QFile::copy(each, copy))
            return QString();
    }
    QFile edited(target + QLatin1Char('/') + file);
    if (!edited.open(QIODevice::ReadOnly))
        return QString();
    QByteArray text = edited.readAll();
    edited.close();
    // The text must occur exactly once: with none the edit would silently do nothing, and with two
    // it would also change a place not meant. The file is truncated only after this test, so a
    // mismatch leaves the copy whole.
    if (text.count(from) != 1 || !edited.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QString();
    // The file is closed, and so fully written, when `edited` goes out of scope on return.
    edited.write(text.replace(from, to));
    return target;
}

// Takes the server from the platform's own output: "network time on host:port (SNTP)" gives
// "host:port". The output is read once, without waiting, and with no such line the variable stays
// as it was and the answer is false.
bool E2eFixture::useThePlatformsNetworkTime() const
{
    static const QRegularExpression sntpLine(QStringLiteral(R"(network time on (\S+) \(SNTP\))"));
    const QRegularExpressionMatch sntp = sntpLine.match(QString::fromUtf8(m_platform->output()));
    if (sntp.hasMatch())
        qputenv("LINDMAR_NTP_SERVER", sntp.captured(1).toUtf8());
    return sntp.hasMatch();
}

// Each screen is awaited by a text of its own before anything is typed or clicked there, so a
// failure points at the screen that did not come.
void E2eFixture::signInToHome()
{
    ASSERT_TRUE(waitForText(kWelcome));
    ASSERT_TRUE(ts::typeInto(m_window.get(), kEntryHint, QStringLiteral("demo.student@lindmar.example.com")));
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Next")));
    ASSERT_TRUE(waitForText(QStringLiteral("Login via:")));
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Password")));
    ASSERT_TRUE(waitForText(QStringLiteral("Login to Continue")));
    ASSERT_TRUE(ts::typeInto(m_window.get(), QStringLiteral("Enter Password"), QStringLiteral("lindmar-demo")));
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Login")));
    // Matched as part of a text, so the greeting may stand within a longer label.
    ASSERT_TRUE(waitForText(QStringLiteral("Hello, Aarav Sharma"), ts::TextMatch::Contains))
        << "the password sign-in did not reach Home";
}

bool E2eFixture::waitForText(const QString& text, ts::TextMatch match, std::chrono::milliseconds timeout,
                             const RoadTimer* road)
{
    const bool shown =
        ts::waitFor([&] { return ts::findWidget<QWidget>(m_window.get(), text, match) != nullptr; }, timeout);
    // Reported before settle(), so the pause does not count in the printed time. It is reported
    // after a timeout too.
    if (road)
        road->ready();
    if (!shown)
        return false;
    // Lets the app go on handling events for kSettle before the caller's next step.
    settle();
    return true;
}

// Looks the widget up again on every try, as it may be made during the wait. Only the first match
// is tested; visibleNamed() looks past a hidden widget of the same name, but does not wait.
bool E2eFixture::shownNamed(const QString& name)
{
    return ts::waitFor(
        [&] {
            const QWidget* widget = m_window->findChild<QWidget*>(name);
            return widget && widget->isVisible();
        },
        kStartTimeout);
}

// Goes by class name and by property, so this code needs no Qt WebEngine header. Null means that
// no visible page got the title in time.
QWidget* E2eFixture::webPageTitled(const QString& title) const
{
    QWidget* page = nullptr;
    (void)ts::waitFor(
        [&] {
            for (QWidget* widget : m_window->findChildren<QWidget*>())
                if (widget->inherits("QWebEngineView") && widget->isVisible() &&
                    widget->property("title").toString() == title)
                    page = widget;
            return page != nullptr;
        },
        kStartTimeout);
    return page;
}

bool E2eFixture::selectAllOf(QWidget* page, const QString& text)
{
    // Two waits are nested: if the selection does not arrive within two seconds, the outer one
    // finds the input widget again and repeats Ctrl+A, until kStartTimeout.
    return ts::waitFor(
        [&] {
            // The view's input widget may be made anew as the page loads,
            // and another page may have taken the focus: both are asked
            // again on every try.
            QWidget* content = page->focusProxy() ? page->focusProxy() : page;
            content->setFocus();
            QTest::keyClick(content, Qt::Key_A, Qt::ControlModifier);
            // The selection comes back from the page's process, late on a
            // busy machine: a second select before it does would start over.
            return ts::waitFor([&] { return page->property("selectedText").toString().contains(text); },
                               std::chrono::seconds(2));
        },
        kStartTimeout);
}

QTabBar* E2eFixture::shownTabBarWith(const QString& label) const
{
    QTabBar* found = nullptr;
    (void)ts::waitFor(
        [&] {
            // Hidden bars are passed over by the loop condition, which matters when several
            // screens with tabs are alive at once.
            for (QTabBar* bar : m_window->findChildren<QTabBar*>())
                for (int index = 0; bar->isVisible() && index < bar->count(); ++index)
                    if (bar->tabText(index) == label)
                        found = bar;
            return found != nullptr;
        },
        kStartTimeout);
    return found;
}

// Each try looks for the text first and only then scrolls one page further, so rows that are made
// on scrolling get a chance to appear. It scrolls downwards only, apart from the final jump to the
// widget found.
bool E2eFixture::scrollUntilShown(const QString& text)
{
    return ts::waitFor(
        [&] {
            if (QWidget* shown = ts::findWidget<QWidget>(m_window.get(), text);
                shown && shown->isVisible() && !shown->size().isEmpty()) {
                bringIntoView(shown);
                return true;
            }
            // setValue() stops at the maximum, so at the bottom the loop just goes on polling.
            for (QScrollArea* area : m_window->findChildren<QScrollArea*>())
                if (area->isVisible())
                    area->verticalScrollBar()->setValue(area->verticalScrollBar()->value() +
                                                        area->verticalScrollBar()->pageStep());
            return false;
        },
        kStartTimeout);
}

// Looks once without waiting, so the widget has to be on screen already.
QWidget* E2eFixture::visibleNamed(const QString& name) const
{
    for (QWidget* widget : m_window->findChildren<QWidget*>(name))
        if (widget->isVisible())
            return widget;
    return nullptr;
}

QWidget* E2eFixture::shownWebPage() const
{
    for (QWidget* widget : m_window->findChildren<QWidget*>())
        if (widget->inherits("QWebEngineView") && widget->isVisible() && !widget->size().isEmpty())
            return widget;
    return nullptr;
}

::testing::AssertionResult E2eFixture::rowShowsPicture(const QString& title, const QString& path)
{
    // A body that does not decode as a picture, such as an error page, gives a null image and
    // fails before any waiting.
    const QImage served = QImage::fromData(platformGet(path));
    if (served.isNull())
        return ::testing::AssertionFailure() << "the platform serves no picture at " << path.toStdString();
    const bool shown = ts::waitFor(
        [&] {
            // Climbs from the title to the nearest ancestor that holds picture boxes, so that the
            // title's own row is compared and not its neighbours.
            for (QWidget* row = ts::findWidget(m_window.get(), title); row; row = row->parentWidget()) {
                QList<QWidget*> boxes;
                for (QWidget* each : row->findChildren<QWidget*>())
                    if (each->inherits("ImageBuilder") && each->isVisibleTo(m_window.get()) && !each->size().isEmpty())
                        boxes.append(each);
                if (boxes.isEmpty())
                    continue;
                // The climb ends at this level whatever the comparison says. A false answer leads
                // to another try, which gives a picture still loading time to appear.
                return std::any_of(boxes.begin(), boxes.end(), [&](QWidget* box) {
                    // boxShows() compares only the part in view, so the box has to be scrolled
                    // there first.
                    bringIntoView(box);
                    return boxShows(box, served);
                });
            }
            return false;
        },
        kStartTimeout);
    if (!shown)
        return ::testing::AssertionFailure()
               << "the row " << title.toStdString() << " does not show " << path.toStdString();
    return ::testing::AssertionSuccess();
}

bool E2eFixture::tapTile(const QString& title)
{
    QWidget* tile = nullptr;
    const bool found = ts::waitFor(
        [&] {
            // Tiles are recognised by their accessible name, not by a text found on screen.
            for (QWidget* card : m_window->findChildren<QWidget*>(QStringLiteral("TileCard")))
                if (card->isVisibleTo(m_window.get()) && card->accessibleName() == title)
                    tile = card;
            return tile != nullptr;
        },
        kStartTimeout);
    if (!found)
        return false;
    // ensureWidgetVisible() leaves the area alone if the tile is not inside it.
    if (auto* page = m_window->findChild<QScrollArea*>())
        page->ensureWidgetVisible(tile);
    QTest::mouseClick(tile, Qt::LeftButton, {}, tile->rect().center());
    return true;
}

bool E2eFixture::openFromDrawer(const QString& row)
{
    auto* drawerButton = m_window->findChild<QToolButton*>(QStringLiteral("homeDrawerButton"));
    if (!drawerButton)
        return false;
    drawerButton->click();
    QWidget* drawer = nullptr;
    const bool shown = ts::waitFor(
        [&] {
            // Looked up on every try, since the drawer may not exist until the button has been
            // clicked.
            drawer = m_window->findChild<QWidget*>(QStringLiteral("NavDrawer"));
            return drawer && ts::showsText(drawer, row);
        },
        kStartTimeout);
    // After a timeout `drawer` may be null; the && keeps the click from running then.
    return shown && ts::clickText(drawer, row);
}

// tabRect() is in the bar's own coordinates, as the click needs. A label the bar does not have
// does nothing and is not reported, so callers get the bar from shownTabBarWith() or check the
// outcome.
void E2eFixture::tapTabOf(QTabBar* bar, const QString& label)
{
    for (int index = 0; index < bar->count(); ++index)
        if (bar->tabText(index) == label)
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
}

// Scrolls the nearest enclosing scroll area only; areas further out stay where they are. A widget
// outside any scroll area is left alone.
void E2eFixture::bringIntoView(QWidget* widget)
{
    for (QWidget* up = widget->parentWidget(); up; up = up->parentWidget())
        if (auto* list = qobject_cast<QScrollArea*>(up)) {
            list->ensureWidgetVisible(widget);
            return;
        }
}

::testing::AssertionResult E2eFixture::tapContentTile(const QString& title)
{
    QWidget* tile = ts::findWidget(m_window.get(), title);
    if (!tile)
        return ::testing::AssertionFailure() << "no tile shows " << title.toStdString();
    // The tile publishes where its title lies, and the click goes there instead of to the centre
    // of the tile. A widget without the property yields an empty rectangle and is turned down
    // below.
    const QRect titleRect = tile->property("titleRect").toRect();
    if (titleRect.isEmpty())
        return ::testing::AssertionFailure() << title.toStdString() << " is not a content tile's title";
    QTest::mouseClick(tile, Qt::LeftButton, {}, titleRect.center());
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult E2eFixture::tapOnCard(const QString& title, const QString& button)
{
    if (!waitForText(title))
        return ::testing::AssertionFailure() << "no card shows " << title.toStdString();
    // Climbs from the title until an ancestor also holds the button; that smallest common ancestor
    // counts as the card.
    for (QWidget* card = ts::findWidget(m_window.get(), title); card; card = card->parentWidget())
        if (ts::findWidget(card, button))
            return ts::clickText(card, button);
    return ::testing::AssertionFailure() << title.toStdString() << " shows no " << button.toStdString();
}

::testing::AssertionResult E2eFixture::viewMyCourse(const QString& course) const
{
    QWidget* card = ts::findWidget(m_window.get(), course);
    // Stopping at the card by its object name keeps the click on this course's button when several
    // courses are listed.
    while (card && card->objectName() != u"MyCourseCard")
        card = card->parentWidget();
    if (!card)
        return ::testing::AssertionFailure() << "no My Courses card names " << course.toStdString();
    return ts::clickText(card, QStringLiteral("View Course"));
}

::testing::AssertionResult E2eFixture::openTheMyCoursesTab(const QString& course)
{
    // The || skips the wait when the tab could not be clicked.
    if (!ts::clickText(m_window.get(), QStringLiteral("My Courses")) || !waitForText(course))
        return ::testing::AssertionFailure() << "My Courses did not list " << course.toStdString();
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult E2eFixture::openTheMathsCoursesContent()
{
    const QString course = QStringLiteral("JEE Main 2027 — Complete Mathematics");
    // Returning the inner result as it is keeps the message of the stage that failed.
    if (::testing::AssertionResult listed = openTheMyCoursesTab(course); !listed)
        return listed;
    if (::testing::AssertionResult viewed = viewMyCourse(course); !viewed)
        return viewed;
    if (!waitForText(QStringLiteral("Content")))
        return ::testing::AssertionFailure() << "the course showed no Content tab";
    return ts::clickText(m_window.get(), QStringLiteral("Content"));
}

::testing::AssertionResult E2eFixture::openTheMathsLecture()
{
    if (::testing::AssertionResult content = openTheMathsCoursesContent(); !content)
        return content;
    const QString lecture = QStringLiteral("Lecture 1 — Roots and the Discriminant");
    if (!scrollUntilShown(lecture))
        return ::testing::AssertionFailure() << "the content did not list " << lecture.toStdString();
    if (::testing::AssertionResult tapped = tapContentTile(lecture); !tapped)
        return tapped;
    // Waits until the player exists, which does not yet mean that it plays; waitForVideoToPlay()
    // tells that.
    const bool opened = ts::waitFor(
        [&] { return m_window->findChild<QWidget*>(QStringLiteral("ZelRecordedPlayer")) != nullptr; }, kStartTimeout);
    if (!opened)
        return ::testing::AssertionFailure() << "the flow opened no hosted player";
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult E2eFixture::openTheSectionalMocks()
{
    const QString series = QStringLiteral("SBI PO 2027 — Sectional Mocks");
    // Without the tile there is nothing to scroll, so a failed tap ends the step at once.
    if (!tapTile(QStringLiteral("Test Series")) || !scrollUntilShown(series))
        return ::testing::AssertionFailure() << "the tests tile did not list " << series.toStdString();
    if (::testing::AssertionResult tapped = ts::clickText(m_window.get(), series); !tapped)
        return tapped;
    if (!waitForText(QStringLiteral("Sectional Mock 2")))
        return ::testing::AssertionFailure() << "the series did not list its sectional mocks";
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult E2eFixture::askToSubmitTheExam()
{
    // Goes as far as the confirmation question and leaves it unanswered, so the exam is still open
    // when this returns.
    auto* menu = m_window->findChild<QWidget*>(QStringLiteral("ExamMenu"));
    if (!menu)
        return ::testing::AssertionFailure() << "the exam shows no menu";
    QTest::mouseClick(menu, Qt::LeftButton);
    if (!waitForText(QStringLiteral("Submit Test")))
        return ::testing::AssertionFailure() << "the exam menu shows no \"Submit Test\"";
    // The row is also looked up by name, because the click needs the widget itself and the text
    // may be found elsewhere.
    auto* submit = m_window->findChild<QWidget*>(QStringLiteral("drawerSubmitTest"));
    if (!submit || !submit->isVisible())
        return ::testing::AssertionFailure() << "the exam menu's submit row is not shown";
    QTest::mouseClick(submit, Qt::LeftButton);
    if (!waitForText(QStringLiteral("Are you sure you want to submit the Test?")))
        return ::testing::AssertionFailure() << "the submission was not confirmed first";
    return ::testing::AssertionSuccess();
}

// Sends Escape to the widget with the focus, or to the window itself when none has it.
void E2eFixture::pressBack()
{
    QTest::keyClick(m_window->focusWidget() ? m_window->focusWidget() : m_window.get(), Qt::Key_Escape);
}

// The condition is never true, so waitFor runs its full time while the app goes on handling
// events.
void E2eFixture::settle()
{
    (void)ts::waitFor([] { return false; }, kSettle);
}

bool E2eFixture::waitForVideoToPlay() const
{
    return ts::waitFor(
        [&] {
            const auto* position = m_window->findChild<QLabel*>(QStringLiteral("videoPosition"));
            // The position has to pass the first full second before this holds; a label not made
            // yet counts as not playing.
            return position && position->text() != u"00:00";
        },
        kStartTimeout);
}

int E2eFixture::shownPosition() const
{
    const auto* position = m_window->findChild<QLabel*>(QStringLiteral("videoPosition"));
    if (!position)
        return -1;
    const QStringList parts = position->text().split(u':');
    // "02:05" gives 2 * 60 + 5 = 125. A missing label, or a text with hours such as "1:02:05",
    // gives -1.
    return parts.size() == 2 ? parts[0].toInt() * 60 + parts[1].toInt() : -1;
}

QWidget* E2eFixture::shownVideoSurface() const
{
    // The player may draw through either of two surfaces, told apart by class name; one without a
    // size is passed over.
    for (QWidget* widget : m_window->findChildren<QWidget*>())
        if ((widget->inherits("player::OpenGlVideoSurface") || widget->inherits("player::SoftwareVideoSurface")) &&
            widget->isVisible() && !widget->size().isEmpty())
            return widget;
    return nullptr;
}

::testing::AssertionResult E2eFixture::showsAVideoFrame() const
{
    QWidget* surface = shownVideoSurface();
    if (!surface)
        return ::testing::AssertionFailure() << "no video surface shows";
    // A frame of one single colour counts as blank, so the wait also rides out a plain first
    // frame.
    if (!ts::waitFor([&] { return hasPicture(shownArea(surface)); }, 5s))
        return ::testing::AssertionFailure() << "the video's frame is blank";
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult E2eFixture::showsAMovingPicture(QWidget* view)
{
    QImage first;
    // The condition stores each grab in `first`, which therefore ends up as the very frame that
    // passed.
    if (!ts::waitFor([&] { return hasPicture(first = shownArea(view)); }, kStartTimeout))
        return ::testing::AssertionFailure() << "the video's frame is blank";
    // Any one differing pixel counts as movement, while a paused picture runs into the timeout.
    if (!ts::waitFor([&] { return shownArea(view) != first; }, 10s))
        return ::testing::AssertionFailure() << "the video's picture does not move";
    return ::testing::AssertionSuccess();
}

// Returns whatever body arrived, that of an error answer included, so the caller has to judge the
// content, as rowShowsPicture() does by decoding it.
QByteArray E2eFixture::platformGet(const QString& path)
{
    QNetworkAccessManager network;
    QNetworkReply* reply = network.get(QNetworkRequest(QUrl(m_platform->origin() + path)));
    (void)ts::waitFor([reply] { return reply->isFinished(); }, kStartTimeout);
    const QByteArray body = reply->readAll();
    reply->deleteLater();
    return body;
}

bool E2eFixture::putInDatabase(const QString& path, const QByteArray& json)
{
    QNetworkAccessManager network;
    QNetworkRequest request(QUrl(m_platform->origin() + QStringLiteral("/db/") + path + QStringLiteral(".json")));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    QNetworkReply* reply = network.put(request, json);
    const bool finished = ts::waitFor([reply] { return reply->isFinished(); }, kStartTimeout);
    // A reply still running has no error yet, so it must have finished as well before it counts as
    // a success.
    const bool ok = finished && reply->error() == QNetworkReply::NoError;
    delete reply;
    return ok;
}

// Searches the whole log, so a line written before this call counts too. It waits because the
// platform logs from its own process.
bool E2eFixture::platformLogged(const QString& line)
{
    return ts::waitFor([&] { return m_platform->log().contains(line.toUtf8()); }, kStartTimeout);
}

// Lists each log line ending in " -> 404" once, in the order of first appearance: a line logged
// three times is returned once.
QStringList E2eFixture::missingFixtures()
{
    QStringList missing;
    for (const QByteArray& line : m_platform->log().split('\n'))
        if (line.endsWith(" -> 404") && !missing.contains(QString::fromUtf8(line)))
            missing.append(QString::fromUtf8(line));
    return missing;
}

bool E2eFixture::drive(const char* command)
{
    // Names the library the window has already loaded, so the command acts on the running app and
    // its state, not on a second copy.
    QLibrary app(QDir(QCoreApplication::applicationDirPath()).filePath(kAppWithDriver));
    using Drive = bool (*)(const char*);
    // The cast is not checked: Drive has to match the signature of lindmar_e2e_drive(). If the
    // symbol cannot be found the pointer is null and the answer is false.
    const auto step = reinterpret_cast<Drive>(app.resolve("lindmar_e2e_drive"));
    return step && step(command);
}

// `step` becomes the file name, so a repeated name overwrites the earlier picture. A picture that
// cannot be saved fails the test but lets it run on.
void E2eFixture::screenshot(const QString& step)
{
    const QString folder = build_tree::buildPath(QStringLiteral("e2e-screenshots"));
    QDir().mkpath(folder);
    EXPECT_TRUE(m_window->grab().save(folder + QLatin1Char('/') + step + QStringLiteral(".png")));
}
