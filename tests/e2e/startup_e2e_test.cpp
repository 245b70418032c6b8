// The real App library, loaded by the engine view exactly as Lindmar's window
// loads it, against a lindmar-platform process over loopback HTTP. Each test
// is one step of a user's way through the app and runs in a process of its
// own (App's state lives for the process); each saves a screenshot of the
// window into the build folder's e2e-screenshots/.

#include "config/build_tree.h"
#include "host/main_window.h"
#include "platform/os/app_link.h"
#include "tests/support/platform_process.h"
#include "tests/support/wait.h"
#include "tests/support/widget_lookup.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLibrary>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>
#include <QUrlQuery>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <memory>
#include <utility>
#include <vector>

#include <sys/types.h>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

constexpr auto kStartTimeout = 60s;
constexpr auto kSettle = 1s;
// The mean difference per colour channel below which a shown picture is the
// one served: scaling and the box's rounded corners stay under 10, the demo
// picture of another row (its lines of text differing) comes to 17, and the
// app logo standing in further still.
constexpr double kE2eSamePictureDifference = 13;
const QString kWelcome = QStringLiteral("Login to continue");
const QString kEntryHint = QStringLiteral("Enter email or number");
// App with the end-to-end driver, which the window loads in App's place.
const QString kAppWithDriver = QStringLiteral("AppE2e");

// The values of every "optionval" in `json`: the typed answers of an answer
// file.
void e2eCollectTypedAnswers(const QJsonValue& json, QStringList& answers)
{
    if (json.isArray()) {
        for (const QJsonValue& each : json.toArray())
            e2eCollectTypedAnswers(each, answers);
        return;
    }
    const QJsonObject object = json.toObject();
    for (auto member = object.begin(); member != object.end(); ++member) {
        if (member.key() == u"optionval" && !member.value().toString().isEmpty())
            answers.append(member.value().toString());
        else
            e2eCollectTypedAnswers(member.value(), answers);
    }
}

// Times a main road from the user's click to its screen being ready and
// prints it, so a slow road shows in the log.
class RoadTimer {
public:
    explicit RoadTimer(const char* road) : m_road(road) { m_clock.start(); }

    void ready() const
    {
        std::printf("road %s: %lld ms from the click\n", m_road, static_cast<long long>(m_clock.elapsed()));
        std::fflush(stdout);
    }

private:
    const char* m_road;
    QElapsedTimer m_clock;
};

// Lindmar's own window, its data folders fresh: a cold start.
class E2eStartup : public ::testing::Test {
protected:
    void startApp(const QStringList& platformArguments = {},
                  ts::PlatformProcess::Log log = ts::PlatformProcess::Log::Forward)
    {
        m_platform = std::make_unique<ts::PlatformProcess>(
            build_tree::buildPath(QStringLiteral("bin/lindmar-platform")), platformArguments, log);
        ASSERT_FALSE(m_platform->origin().isEmpty()) << "lindmar-platform did not start";
        for (const char* folder : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"})
            qputenv(folder, m_home.filePath(QString::fromLatin1(folder)).toUtf8());
        const QList<std::pair<QByteArray, QString>> settings = m_platform->appSettings();
        ASSERT_FALSE(settings.isEmpty()) << "the platform's app settings could not be read";
        for (const auto& [name, value] : settings)
            qputenv(name.constData(), value.toUtf8());

        m_window = std::make_unique<MainWindow>(kAppWithDriver);
        m_window->show();
    }

    // With `road`, the road's time is printed once `text` shows.
    bool waitForText(const QString& text, ts::TextMatch match = ts::TextMatch::Exact,
                     std::chrono::milliseconds timeout = kStartTimeout, const RoadTimer* road = nullptr)
    {
        const bool shown =
            ts::waitFor([&] { return ts::findWidget<QWidget>(m_window.get(), text, match) != nullptr; }, timeout);
        if (road)
            road->ready();
        if (!shown)
            return false;
        // The page transition runs on; the screenshot shows where it ends.
        (void)ts::waitFor([] { return false; }, kSettle);
        return true;
    }

    // The web page on screen once its title is `title`; null when none
    // shows it.
    [[nodiscard]] QWidget* webPageTitled(const QString& title) const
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

    // Whether the page's whole text, as the user selects it, holds `text`.
    static bool selectAllOf(QWidget* page, const QString& text)
    {
        // A selection comes back from the page's process some time after the
        // keys: a try is sent at most every kSettle, as one sent on every
        // wake of the wait would bury the answer under new selections where
        // the page answers slowly (the sanitized build).
        QDeadlineTimer nextTry(0);
        return ts::waitFor(
            [&] {
                if (page->property("selectedText").toString().contains(text))
                    return true;
                if (!nextTry.hasExpired())
                    return false;
                nextTry.setRemainingTime(kSettle);
                // The view's input widget may be made anew as the page loads,
                // and another page may have taken the focus: both are asked
                // again on every try.
                QWidget* content = page->focusProxy() ? page->focusProxy() : page;
                content->setFocus();
                QTest::keyClick(content, Qt::Key_A, Qt::ControlModifier);
                return false;
            },
            kStartTimeout);
    }

    // Points the exam's clock check at the platform's network-time server.
    [[nodiscard]] bool useThePlatformsNetworkTime() const
    {
        static const QRegularExpression sntpLine(QStringLiteral(R"(network time on (\S+) \(SNTP\))"));
        const QRegularExpressionMatch sntp = sntpLine.match(QString::fromUtf8(m_platform->output()));
        if (sntp.hasMatch())
            qputenv("LINDMAR_NTP_SERVER", sntp.captured(1).toUtf8());
        return sntp.hasMatch();
    }

    // Whether a card's "Attempt" passed the start gate: the pre-test
    // questions, the instructions, the exam or the web player of a test the
    // app does not run itself is on screen.
    [[nodiscard]] bool startedTheAttempt() const
    {
        for (const char* text : {"Before You Begin", "Agree and Continue", "Save & Next"}) {
            if (ts::findWidget<QWidget>(m_window.get(), QString::fromUtf8(text)))
                return true;
        }
        const QList<QWidget*> widgets = m_window->findChildren<QWidget*>();
        return std::any_of(widgets.begin(), widgets.end(), [](const QWidget* widget) {
            return widget->inherits("QWebEngineView") && widget->isVisible();
        });
    }

    // A step of the end-to-end driver ("use-classic-test-result"), in the
    // app library the window loaded.
    static bool drive(const char* command)
    {
        QLibrary app(QDir(QCoreApplication::applicationDirPath()).filePath(kAppWithDriver));
        using Drive = bool (*)(const char*);
        const auto step = reinterpret_cast<Drive>(app.resolve("lindmar_e2e_drive"));
        return step && step(command);
    }

    // Writes data/ios/guest_login in the platform's database as another
    // client would.
    bool setGuestSwitch(const char* json)
    {
        QNetworkAccessManager network;
        QNetworkRequest request(QUrl(m_platform->origin() + QStringLiteral("/db/data/ios/guest_login.json")));
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
        QNetworkReply* reply = network.put(request, QByteArray(json));
        const bool finished = ts::waitFor([reply] { return reply->isFinished(); }, kStartTimeout);
        const bool ok = finished && reply->error() == QNetworkReply::NoError;
        delete reply;
        return ok;
    }

    // Writes `json` at `path` in the platform's database as another client
    // (the institute's side) would.
    bool putInDatabase(const QString& path, const QByteArray& json)
    {
        QNetworkAccessManager network;
        QNetworkRequest request(QUrl(m_platform->origin() + QStringLiteral("/db/") + path + QStringLiteral(".json")));
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
        QNetworkReply* reply = network.put(request, json);
        const bool finished = ts::waitFor([reply] { return reply->isFinished(); }, kStartTimeout);
        const bool ok = finished && reply->error() == QNetworkReply::NoError;
        delete reply;
        return ok;
    }

    // The visible text field labelled `label`.
    QLineEdit* visibleField(const QString& label) const
    {
        for (QWidget* field : m_window->findChildren<QWidget*>(label))
            if (field->isVisible())
                if (auto* edit = field->findChild<QLineEdit*>())
                    return edit;
        return nullptr;
    }

    // The demo student signed in with the password, on Home.
    void signInToHome()
    {
        ASSERT_TRUE(waitForText(kWelcome));
        ASSERT_TRUE(ts::typeInto(m_window.get(), kEntryHint, QStringLiteral("demo.student@lindmar.example.com")));
        ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Next")));
        ASSERT_TRUE(waitForText(QStringLiteral("Login via:")));
        ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Password")));
        ASSERT_TRUE(waitForText(QStringLiteral("Login to Continue")));
        ASSERT_TRUE(ts::typeInto(m_window.get(), QStringLiteral("Enter Password"), QStringLiteral("lindmar-demo")));
        ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Login")));
        ASSERT_TRUE(waitForText(QStringLiteral("Hello, Aarav Sharma"), ts::TextMatch::Contains))
            << "the password sign-in did not reach Home";
    }

    // The NEET batch's Content tab, as the signed-in student reaches it from
    // Home, and a tap on its item `title`.
    void openBatchItem(const QString& title)
    {
        signInToHome();
        ASSERT_TRUE(tapTile(QStringLiteral("NEET 2027 Course")));
        ASSERT_TRUE(waitForText(QStringLiteral("NEET Dropper Batch")));
        ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("NEET Dropper Batch")));
        ASSERT_TRUE(waitForText(QStringLiteral("Content")));
        ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Content")));
        ASSERT_TRUE(scrollUntilShown(title));
        ASSERT_TRUE(tapContentTile(title));
    }

    // Taps the content tile titled `title` on its title: a tile paints its
    // buttons itself, and its middle may be one of them.
    [[nodiscard]] ::testing::AssertionResult tapContentTile(const QString& title)
    {
        QWidget* tile = ts::findWidget(m_window.get(), title);
        if (!tile)
            return ::testing::AssertionFailure() << "no tile shows " << title.toStdString();
        const QRect titleRect = tile->property("titleRect").toRect();
        if (titleRect.isEmpty())
            return ::testing::AssertionFailure() << title.toStdString() << " is not a content tile's title";
        QTest::mouseClick(tile, Qt::LeftButton, {}, titleRect.center());
        return ::testing::AssertionSuccess();
    }

    // Opens the exam's menu and taps its "Submit Test", up to the
    // confirmation dialog.
    [[nodiscard]] ::testing::AssertionResult askToSubmitTheExam()
    {
        auto* menu = m_window->findChild<QWidget*>(QStringLiteral("ExamMenu"));
        if (!menu)
            return ::testing::AssertionFailure() << "the exam shows no menu";
        QTest::mouseClick(menu, Qt::LeftButton);
        if (!waitForText(QStringLiteral("Submit Test")))
            return ::testing::AssertionFailure() << "the exam menu shows no \"Submit Test\"";
        auto* submit = m_window->findChild<QWidget*>(QStringLiteral("drawerSubmitTest"));
        if (!submit || !submit->isVisible())
            return ::testing::AssertionFailure() << "the exam menu's submit row is not shown";
        QTest::mouseClick(submit, Qt::LeftButton);
        if (!waitForText(QStringLiteral("Are you sure you want to submit the Test?")))
            return ::testing::AssertionFailure() << "the submission was not confirmed first";
        return ::testing::AssertionSuccess();
    }

    // From Home through the test maker's three screens: two series, two
    // sections, three and two questions of them, 20 minutes; up to the
    // "Submit" that opens the exam.
    void composeATestMakerTest()
    {
        const auto tickCard = [this](const QString& title) {
            for (QWidget* card : m_window->findChildren<QWidget*>(QStringLiteral("TestMakerCard"))) {
                if (!card->isVisibleTo(m_window.get()) || card->accessibleName() != title)
                    continue;
                const QRect check = card->property("checkboxRect").toRect();
                if (check.isEmpty())
                    continue;
                bringIntoView(card);
                QTest::mouseClick(card, Qt::LeftButton, {}, check.center());
                return true;
            }
            return false;
        };

        ASSERT_TRUE(tapTile(QStringLiteral("Test Maker")));
        ASSERT_TRUE(waitForText(QStringLiteral("Banking Aptitude Bank"))) << "the platform's series";
        ASSERT_TRUE(tickCard(QStringLiteral("Banking Aptitude Bank")));
        ASSERT_TRUE(tickCard(QStringLiteral("SSC CGL Practice Bank")));
        ASSERT_TRUE(waitForText(QStringLiteral("Selected 2/5")));
        screenshot(QStringLiteral("87-test-maker-series"));
        ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Confirm")));

        ASSERT_TRUE(waitForText(QStringLiteral("Select test sections:")));
        ASSERT_TRUE(waitForText(QStringLiteral("Quantitative Aptitude")));
        auto* sections = m_window->findChild<QScrollArea*>(QStringLiteral("testMakerSectionList"));
        ASSERT_TRUE(sections);
        // The second page comes as the list is scrolled to its end.
        ASSERT_TRUE(ts::waitFor(
            [&] {
                sections->verticalScrollBar()->setValue(sections->verticalScrollBar()->maximum());
                return ts::findWidget<QWidget>(m_window.get(), QStringLiteral("Coding-Decoding")) != nullptr;
            },
            kStartTimeout))
            << "the second page of sections did not come";
        ASSERT_TRUE(tickCard(QStringLiteral("Banking Awareness")));
        // Back at the top, the list makes the first page's rows again.
        sections->verticalScrollBar()->setValue(0);
        ASSERT_TRUE(ts::waitFor([&] { return tickCard(QStringLiteral("Quantitative Aptitude")); }, kStartTimeout));
        ASSERT_TRUE(waitForText(QStringLiteral("Selected 2/5")));
        screenshot(QStringLiteral("88-test-maker-sections"));
        ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Confirm")));

        ASSERT_TRUE(waitForText(QStringLiteral("Select number of questions from each section:")));
        const QList<QWidget*> counts = m_window->findChildren<QWidget*>(QStringLiteral("testMakerCount"));
        ASSERT_EQ(counts.size(), 2);
        QTest::keyClicks(counts.at(0)->findChild<QLineEdit*>(), QStringLiteral("3"));
        QTest::keyClicks(counts.at(1)->findChild<QLineEdit*>(), QStringLiteral("2"));
        ASSERT_TRUE(ts::typeInto(m_window.get(), QStringLiteral("Enter time limit"), QStringLiteral("20")));
        (void)ts::waitFor([] { return false; }, kSettle);
        screenshot(QStringLiteral("89-test-maker-configuration"));
    }

    // Taps "View Course" in the My Courses card that names `course`.
    [[nodiscard]] ::testing::AssertionResult viewMyCourse(const QString& course) const
    {
        QWidget* card = ts::findWidget(m_window.get(), course);
        while (card && card->objectName() != u"MyCourseCard")
            card = card->parentWidget();
        if (!card)
            return ::testing::AssertionFailure() << "no My Courses card names " << course.toStdString();
        return ts::clickText(card, QStringLiteral("View Course"));
    }

    // Signs out as the student does: the drawer's "Logout" row.
    [[nodiscard]] ::testing::AssertionResult logOutByTheDrawer() const
    {
        auto* drawerButton = m_window->findChild<QToolButton*>(QStringLiteral("homeDrawerButton"));
        if (!drawerButton)
            return ::testing::AssertionFailure() << "Home shows no drawer button";
        drawerButton->click();
        QWidget* drawer = nullptr;
        if (!ts::waitFor(
                [&] {
                    return (drawer = m_window->findChild<QWidget*>(QStringLiteral("NavDrawer"))) &&
                           ts::showsText(drawer, QStringLiteral("Logout"));
                },
                kStartTimeout))
            return ::testing::AssertionFailure() << "the drawer showed no Logout row";
        return ts::clickText(drawer, QStringLiteral("Logout"));
    }

    // Seconds the player's position reads (its bar hides while it plays); -1
    // without a player.
    // Waits until the player on screen has played from 00:00 on.
    [[nodiscard]] bool waitForVideoToPlay() const
    {
        return ts::waitFor(
            [&] {
                const auto* position = m_window->findChild<QLabel*>(QStringLiteral("videoPosition"));
                return position && position->text() != u"00:00";
            },
            kStartTimeout);
    }

    [[nodiscard]] int shownPosition() const
    {
        const auto* position = m_window->findChild<QLabel*>(QStringLiteral("videoPosition"));
        if (!position)
            return -1;
        const QStringList parts = position->text().split(u':');
        return parts.size() == 2 ? parts[0].toInt() * 60 + parts[1].toInt() : -1;
    }

    // The shown tab bar with a tab `label`, once one shows; null when none
    // does.
    [[nodiscard]] QTabBar* shownTabBarWith(const QString& label) const
    {
        QTabBar* found = nullptr;
        (void)ts::waitFor(
            [&] {
                for (QTabBar* bar : m_window->findChildren<QTabBar*>())
                    for (int index = 0; bar->isVisible() && index < bar->count(); ++index)
                        if (bar->tabText(index) == label)
                            found = bar;
                return found != nullptr;
            },
            kStartTimeout);
        return found;
    }

    // Taps the tab `label` of `bar`.
    static void tapTabOf(QTabBar* bar, const QString& label)
    {
        for (int index = 0; index < bar->count(); ++index)
            if (bar->tabText(index) == label)
                QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    }

    // From Home, the bottom bar's "My Courses" tab, once it lists `course`.
    [[nodiscard]] ::testing::AssertionResult openTheMyCoursesTab(const QString& course)
    {
        if (!ts::clickText(m_window.get(), QStringLiteral("My Courses")) || !waitForText(course))
            return ::testing::AssertionFailure() << "My Courses did not list " << course.toStdString();
        return ::testing::AssertionSuccess();
    }

    // From Home, the bought maths course's "Content" tab, by the My Courses
    // tab and the course card.
    [[nodiscard]] ::testing::AssertionResult openTheMathsCoursesContent()
    {
        const QString course = QStringLiteral("JEE Main 2027 — Complete Mathematics");
        if (::testing::AssertionResult listed = openTheMyCoursesTab(course); !listed)
            return listed;
        if (::testing::AssertionResult viewed = viewMyCourse(course); !viewed)
            return viewed;
        if (!waitForText(QStringLiteral("Content")))
            return ::testing::AssertionFailure() << "the course showed no Content tab";
        return ts::clickText(m_window.get(), QStringLiteral("Content"));
    }

    // Scrolls the list holding `widget` until it is in view.
    static void bringIntoView(QWidget* widget)
    {
        for (QWidget* up = widget->parentWidget(); up; up = up->parentWidget())
            if (auto* list = qobject_cast<QScrollArea*>(up)) {
                list->ensureWidgetVisible(widget);
                return;
            }
    }

    // Scrolls the visible lists down a page at a time until `text` shows: a
    // list makes only the rows near its view.
    bool scrollUntilShown(const QString& text)
    {
        return ts::waitFor(
            [&] {
                if (QWidget* shown = ts::findWidget<QWidget>(m_window.get(), text);
                    shown && shown->isVisible() && !shown->size().isEmpty()) {
                    bringIntoView(shown);
                    return true;
                }
                for (QScrollArea* area : m_window->findChildren<QScrollArea*>())
                    if (area->isVisible())
                        area->verticalScrollBar()->setValue(area->verticalScrollBar()->value() +
                                                            area->verticalScrollBar()->pageStep());
                return false;
            },
            kStartTimeout);
    }

    // Whether the platform has answered `line`, e.g. "GET /api/get/x -> 200".
    bool platformLogged(const QString& line)
    {
        return ts::waitFor([&] { return m_platform->log().contains(line.toUtf8()); }, kStartTimeout);
    }

    // From Home, the "Watch " of the live class `title` of the NEET Dropper
    // Batch's "Live" tab, which starts the live-class flow.
    void tapLiveClassOfTheDropperBatch(const QString& title)
    {
        ASSERT_TRUE(tapTile(QStringLiteral("NEET 2027 Course")));
        ASSERT_TRUE(waitForText(QStringLiteral("NEET Dropper Batch")));
        ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("NEET Dropper Batch")));
        ASSERT_TRUE(waitForText(QStringLiteral("Description")));
        ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Live")));
        ASSERT_TRUE(waitForText(title));
        QWidget* card = ts::findWidget(m_window.get(), title);
        while (card && !ts::findWidget(card, QStringLiteral("Watch ")))
            card = card->parentWidget();
        ASSERT_TRUE(card && ts::clickText(card, QStringLiteral("Watch "))) << "the class's card has no Watch";
    }

    // Taps Home's tile named `title` once it shows, scrolled into view.
    bool tapTile(const QString& title)
    {
        QWidget* tile = nullptr;
        const bool found = ts::waitFor(
            [&] {
                for (QWidget* card : m_window->findChildren<QWidget*>(QStringLiteral("TileCard")))
                    if (card->isVisibleTo(m_window.get()) && card->accessibleName() == title)
                        tile = card;
                return tile != nullptr;
            },
            kStartTimeout);
        if (!found)
            return false;
        if (auto* page = m_window->findChild<QScrollArea*>())
            page->ensureWidgetVisible(tile);
        QTest::mouseClick(tile, Qt::LeftButton, {}, tile->rect().center());
        return true;
    }

    // Taps the row named `row` of Home's side drawer.
    bool openFromDrawer(const QString& row)
    {
        auto* drawerButton = m_window->findChild<QToolButton*>(QStringLiteral("homeDrawerButton"));
        if (!drawerButton)
            return false;
        drawerButton->click();
        QWidget* drawer = nullptr;
        const bool shown = ts::waitFor(
            [&] {
                drawer = m_window->findChild<QWidget*>(QStringLiteral("NavDrawer"));
                return drawer && ts::showsText(drawer, row);
            },
            kStartTimeout);
        return shown && ts::clickText(drawer, row);
    }

    // A document the platform serves under /documents/.
    QByteArray platformDocument(const QString& name) { return platformGet(QStringLiteral("/documents/") + name); }

    // What the platform answers at `path`.
    QByteArray platformGet(const QString& path)
    {
        QNetworkAccessManager network;
        QNetworkReply* reply = network.get(QNetworkRequest(QUrl(m_platform->origin() + path)));
        (void)ts::waitFor([reply] { return reply->isFinished(); }, kStartTimeout);
        const QByteArray body = reply->readAll();
        reply->deleteLater();
        return body;
    }

    // From Home, the bottom bar's "Help" tab, once the help chat shows the
    // message `newest` at its bottom.
    [[nodiscard]] ::testing::AssertionResult
    openTheHelpChat(const QString& newest = QStringLiteral("Please update the app and try again."))
    {
        if (!ts::clickText(m_window.get(), QStringLiteral("Help")))
            return ::testing::AssertionFailure() << "Home has no Help tab";
        if (!waitForText(newest, ts::TextMatch::Contains))
            return ::testing::AssertionFailure() << "the help chat did not show " << newest.toStdString();
        return ::testing::AssertionSuccess();
    }

    // Scrolls the chat on screen up a page at a time until `text` shows.
    bool scrollChatUpUntilShown(const QString& text)
    {
        return ts::waitFor(
            [&] {
                if (ts::findWidget<QWidget>(m_window.get(), text, ts::TextMatch::Contains))
                    return true;
                if (QScrollBar* bar = shownChatListBar())
                    bar->setValue(bar->value() - bar->pageStep());
                return false;
            },
            kStartTimeout);
    }

    // The visible button named `name`, if any.
    [[nodiscard]] QAbstractButton* visibleButton(const QString& name) const
    {
        return qobject_cast<QAbstractButton*>(visibleNamed(name));
    }

    // The scroll bar of the chat's message list on screen.
    [[nodiscard]] QScrollBar* shownChatListBar() const
    {
        QWidget* view = visibleNamed(QStringLiteral("ChatMessageView"));
        auto* list = view ? view->findChild<QScrollArea*>() : nullptr;
        return list ? list->verticalScrollBar() : nullptr;
    }

    // Types `text` into the chat's field on screen and sends it.
    [[nodiscard]] ::testing::AssertionResult sendChatText(const QString& text)
    {
        QLineEdit* field = nullptr;
        for (QLineEdit* edit : m_window->findChildren<QLineEdit*>())
            if (edit->isVisible() && edit->placeholderText() == u"Type your message here ")
                field = edit;
        QAbstractButton* send = visibleButton(QStringLiteral("ChatSendButton"));
        if (!field || !send)
            return ::testing::AssertionFailure() << "no chat input on screen";
        QTest::keyClicks(field, text);
        send->click();
        return ::testing::AssertionSuccess();
    }

    // How many messages of the demo student's help chat have `key` (with the
    // text `value` when given) in the platform's database.
    int helpChatMessagesWith(const char* key, const char* value = nullptr)
    {
        const QJsonObject chats =
            QJsonDocument::fromJson(platformGet(QStringLiteral("/db/helpChats/58213/chats.json"))).object();
        int count = 0;
        for (const QJsonValue& message : chats) {
            const QJsonValue field = message.toObject().value(QLatin1String(key));
            if (!field.isUndefined() && !field.isNull() && (!value || field.toString() == QString::fromUtf8(value)))
                ++count;
        }
        return count;
    }

    void screenshot(const QString& step)
    {
        const QString folder = build_tree::buildPath(QStringLiteral("e2e-screenshots"));
        QDir().mkpath(folder);
        EXPECT_TRUE(m_window->grab().save(folder + QLatin1Char('/') + step + QStringLiteral(".png")));
    }

    // The platform's fixtures copied under the test's home, with the one
    // `from` of the copy's `file` replaced by `to`; empty when they could not
    // be copied or `file` does not hold `from` once.
    [[nodiscard]] QString fixturesWith(const QString& file, const QByteArray& from, const QByteArray& to) const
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
        if (text.count(from) != 1 || !edited.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return QString();
        edited.write(text.replace(from, to));
        return target;
    }

    // The platform's fixtures with the configuration's comments under
    // recorded videos switched on.
    [[nodiscard]] QString fixturesWithRecordedComments() const
    {
        return fixturesWith(QStringLiteral("api/get/configuration.json"), R"("SHOW_CHAT_IN_RECORDED_VIDEOS": "0")",
                            R"("SHOW_CHAT_IN_RECORDED_VIDEOS": "1")");
    }

    // The platform started with an institute's app settings that list, with
    // the demo's own home tiles, a last tile `title` of the kind `type`.
    void startAppWithTile(const QString& title, const QString& type,
                          ts::PlatformProcess::Log log = ts::PlatformProcess::Log::Forward)
    {
        const QJsonObject tile{
            {QStringLiteral("title"), title}, {QStringLiteral("type"), type}, {QStringLiteral("position"), 14}};
        const QString fixtures =
            fixturesWith(QStringLiteral("documents/app-settings.json"), R"("tiles": [)",
                         R"("tiles": [)" + QJsonDocument(tile).toJson(QJsonDocument::Compact) + ',');
        ASSERT_FALSE(fixtures.isEmpty()) << "the fixtures could not be copied";
        startApp({QStringLiteral("--fixtures"), fixtures}, log);
    }

    // Taps `button` on the test card titled `title`.
    [[nodiscard]] ::testing::AssertionResult tapOnTestCard(const QString& title, const QString& button)
    {
        if (!waitForText(title))
            return ::testing::AssertionFailure() << "no test card " << title.toStdString();
        for (QWidget* card = ts::findWidget(m_window.get(), title); card; card = card->parentWidget())
            if (ts::findWidget(card, button))
                return ts::clickText(card, button);
        return ::testing::AssertionFailure() << title.toStdString() << " shows no " << button.toStdString();
    }

    // Whether the widget named `name` comes to show.
    [[nodiscard]] bool shownNamed(const QString& name)
    {
        return ts::waitFor(
            [&] {
                const QWidget* widget = m_window->findChild<QWidget*>(name);
                return widget && widget->isVisible();
            },
            kStartTimeout);
    }

    // Skips the payment entry's test-pass offer when it makes one.
    [[nodiscard]] bool skipAnyTestPassOffer()
    {
        if (!shownNamed(QStringLiteral("TestpassPaymentDialog")))
            return true;
        return ts::clickText(m_window->findChild<QWidget*>(QStringLiteral("TestpassPaymentDialog")),
                             QStringLiteral("Skip"));
    }

    // From Home, Home's tests tile, the NEET series for sale and its
    // banner's "Buy Now" up to the test-pass offer; with `seriesShot`, a
    // screenshot of the series' page by that name.
    [[nodiscard]] ::testing::AssertionResult openTheTestPassOffer(const QString& seriesShot = {})
    {
        const QString series = QStringLiteral("NEET 2027 — Chapter-wise Tests");
        if (!waitForText(QStringLiteral("Hello, Aarav Sharma"), ts::TextMatch::Contains) ||
            !tapTile(QStringLiteral("Test Series")) || !waitForText(series))
            return ::testing::AssertionFailure() << "the tests tile did not list " << series.toStdString();
        if (::testing::AssertionResult tapped = ts::clickText(m_window.get(), series); !tapped)
            return tapped;
        if (!waitForText(QStringLiteral("Buy Now")))
            return ::testing::AssertionFailure() << "the series for sale showed no purchase banner";
        if (!seriesShot.isEmpty()) {
            (void)ts::waitFor([] { return false; }, kSettle);
            screenshot(seriesShot);
        }
        if (::testing::AssertionResult tapped = ts::clickText(m_window.get(), QStringLiteral("Buy Now")); !tapped)
            return tapped;
        if (!shownNamed(QStringLiteral("TestpassPaymentDialog")))
            return ::testing::AssertionFailure() << "Buy Now offered no test pass";
        return ::testing::AssertionSuccess();
    }

    // From Home, Home's tests tile and the banking series of sectional
    // mocks, which asks the pre-test questions, up to its tests.
    [[nodiscard]] ::testing::AssertionResult openTheSectionalMocks()
    {
        const QString series = QStringLiteral("SBI PO 2027 — Sectional Mocks");
        if (!tapTile(QStringLiteral("Test Series")) || !scrollUntilShown(series))
            return ::testing::AssertionFailure() << "the tests tile did not list " << series.toStdString();
        if (::testing::AssertionResult tapped = ts::clickText(m_window.get(), series); !tapped)
            return tapped;
        if (!waitForText(QStringLiteral("Sectional Mock 2")))
            return ::testing::AssertionFailure() << "the series did not list its sectional mocks";
        return ::testing::AssertionSuccess();
    }

    // What `widget` shows in `area` (all of it by default), as Qt draws it:
    // what OpenGL or a web page draws included, and unlike a grab of the
    // display, whatever other window lies over it (the steps run side by
    // side on one display).
    [[nodiscard]] static QImage shownArea(QWidget* widget, const QRect& area = QRect(QPoint(0, 0), QSize(-1, -1)))
    {
        return widget->grab(area).toImage();
    }

    // Whether `image` holds more than one colour: something drawn, not a
    // blank.
    static bool hasPicture(const QImage& image)
    {
        const QImage pixels = image.convertToFormat(QImage::Format_RGB32);
        const auto* first = reinterpret_cast<const QRgb*>(pixels.constBits());
        const qsizetype count = pixels.sizeInBytes() / qsizetype(sizeof(QRgb));
        return count > 0 && std::any_of(first, first + count, [&](QRgb pixel) { return pixel != first[0]; });
    }

    // The video surface on screen, of the app's players or the native one;
    // null without one.
    [[nodiscard]] QWidget* shownVideoSurface() const
    {
        for (QWidget* widget : m_window->findChildren<QWidget*>())
            if ((widget->inherits("player::OpenGlVideoSurface") || widget->inherits("player::SoftwareVideoSurface")) &&
                widget->isVisible() && !widget->size().isEmpty())
                return widget;
        return nullptr;
    }

    // Whether the playing video's frame on screen is a picture, not a blank.
    [[nodiscard]] ::testing::AssertionResult showsAVideoFrame() const
    {
        QWidget* surface = shownVideoSurface();
        if (!surface)
            return ::testing::AssertionFailure() << "no video surface shows";
        if (!ts::waitFor([&] { return hasPicture(shownArea(surface)); }, 5s))
            return ::testing::AssertionFailure() << "the video's frame is blank";
        return ::testing::AssertionSuccess();
    }

    // The web page on screen; null without one.
    [[nodiscard]] QWidget* shownWebPage() const
    {
        for (QWidget* widget : m_window->findChildren<QWidget*>())
            if (widget->inherits("QWebEngineView") && widget->isVisible() && !widget->size().isEmpty())
                return widget;
        return nullptr;
    }

    // Whether what `view` shows is a picture that moves, as a playing video
    // does that reports no position: two looks a second apart differ.
    [[nodiscard]] static ::testing::AssertionResult showsAMovingPicture(QWidget* view)
    {
        QImage first;
        if (!ts::waitFor([&] { return hasPicture(first = shownArea(view)); }, kStartTimeout))
            return ::testing::AssertionFailure() << "the video's frame is blank";
        if (!ts::waitFor([&] { return shownArea(view) != first; }, 10s))
            return ::testing::AssertionFailure() << "the video's picture does not move";
        return ::testing::AssertionSuccess();
    }

    // The mean difference of `a` and `b` per colour channel (0 to 255), both
    // seen at a small common size.
    static double meanDifference(const QImage& a, const QImage& b)
    {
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
        return sum / (3.0 * small.width() * small.height());
    }

    // Whether the picture box `box` shows `picture` as it fits a picture to
    // cover it, over the part of the box in view.
    static bool boxShows(QWidget* box, const QImage& picture)
    {
        const QRect seen = box->visibleRegion().boundingRect();
        if (seen.width() < 16 || seen.height() < 16)
            return false;
        const QImage fitted = picture.scaled(box->size(), Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
        const QImage expected =
            fitted.copy((fitted.width() - box->width()) / 2 + seen.x(),
                        (fitted.height() - box->height()) / 2 + seen.y(), seen.width(), seen.height());
        return meanDifference(expected, shownArea(box, seen)) < kE2eSamePictureDifference;
    }

    // Whether the row showing `title` shows the platform's picture at
    // `path`, not the app logo standing in while there is none: one of the
    // nearest picture boxes around the title, brought into view.
    [[nodiscard]] ::testing::AssertionResult rowShowsPicture(const QString& title, const QString& path)
    {
        const QImage served = QImage::fromData(platformGet(path));
        if (served.isNull())
            return ::testing::AssertionFailure() << "the platform serves no picture at " << path.toStdString();
        const bool shown = ts::waitFor(
            [&] {
                for (QWidget* row = ts::findWidget(m_window.get(), title); row; row = row->parentWidget()) {
                    QList<QWidget*> boxes;
                    for (QWidget* each : row->findChildren<QWidget*>())
                        if (each->inherits("ImageBuilder") && each->isVisibleTo(m_window.get()) &&
                            !each->size().isEmpty())
                            boxes.append(each);
                    if (boxes.isEmpty())
                        continue;
                    return std::any_of(boxes.begin(), boxes.end(), [&](QWidget* box) {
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

    // The typed answers in the journals of the running attempts, which the
    // exam keeps on disk in the app's preferences file as they are made.
    [[nodiscard]] QStringList journalledTypedAnswers() const
    {
        QDirIterator files(m_home.path(), {QStringLiteral("preferences.sqlite")}, QDir::Files,
                           QDirIterator::Subdirectories);
        if (!files.hasNext())
            return {};
        const QString connection = QStringLiteral("e2eJournalReader");
        QStringList typed;
        {
            QSqlDatabase file = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
            file.setDatabaseName(files.next());
            file.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
            QSqlQuery journals = file.open() ? QSqlQuery(file) : QSqlQuery();
            if (file.isOpen() && journals.prepare(QStringLiteral("SELECT value FROM preferences WHERE key LIKE ?"))) {
                journals.addBindValue(QStringLiteral("TEST_ATTEMPT_JOURNAL-%"));
                for (bool more = journals.exec() && journals.next(); more; more = journals.next())
                    e2eCollectTypedAnswers(QJsonDocument::fromJson(journals.value(0).toString().toUtf8()).object(),
                                           typed);
            }
        }
        QSqlDatabase::removeDatabase(connection);
        return typed;
    }

    // The first visible widget named `name`; null when none shows.
    [[nodiscard]] QWidget* visibleNamed(const QString& name) const
    {
        for (QWidget* widget : m_window->findChildren<QWidget*>(name))
            if (widget->isVisible())
                return widget;
        return nullptr;
    }

    // The typed answer the exam's question on screen shows in its box.
    [[nodiscard]] QString shownTypedAnswer() const
    {
        QWidget* field = visibleNamed(QStringLiteral("TypedAnswerField"));
        auto* text = field ? field->findChild<QLabel*>(QStringLiteral("typedAnswerText")) : nullptr;
        return text ? text->text() : QString();
    }

    // Opens the exam's question's typed answer, types `keys` where the focus
    // is, without a click into the field, and saves them; the box then shows
    // them.
    void typeTheAnswer(const QString& keys, const QString& shot)
    {
        QWidget* field = nullptr;
        ASSERT_TRUE(ts::waitFor([&] { return (field = visibleNamed(QStringLiteral("TypedAnswerField"))) != nullptr; },
                                kStartTimeout))
            << "the question shows no typed-answer box";
        QTest::mouseClick(field, Qt::LeftButton, {}, field->rect().center());
        QWidget* dialog = nullptr;
        ASSERT_TRUE(ts::waitFor(
            [&] { return (dialog = visibleNamed(QStringLiteral("SubjectiveQuestionInputDialog"))) != nullptr; },
            kStartTimeout));
        (void)ts::waitFor([] { return false; }, kSettle);
        QWidget* focused = QApplication::focusWidget() ? QApplication::focusWidget() : m_window->focusWidget();
        ASSERT_TRUE(focused);
        QTest::keyClicks(focused, keys);
        auto* editor = dialog->findChild<QPlainTextEdit*>();
        ASSERT_TRUE(editor);
        ASSERT_EQ(editor->toPlainText(), keys) << "the keys did not reach the answer's field";
        screenshot(shot);
        ASSERT_TRUE(ts::clickText(dialog, QStringLiteral("Save")));
        EXPECT_TRUE(ts::waitFor([&] { return shownTypedAnswer() == keys; }, kStartTimeout))
            << "the box shows " << shownTypedAnswer().toStdString();
    }

    // The requests the platform had no fixture for, each once; the steps
    // that walk lists end with none.
    [[nodiscard]] QStringList missingFixtures()
    {
        QStringList missing;
        for (const QByteArray& line : m_platform->log().split('\n'))
            if (line.endsWith(" -> 404") && !missing.contains(QString::fromUtf8(line)))
                missing.append(QString::fromUtf8(line));
        return missing;
    }

    // Esc in a running timed test asks before it leaves with the exit
    // dialog's `question`; its "NO" keeps the test where it was.
    [[nodiscard]] ::testing::AssertionResult escAsksBeforeLeavingTheExam(const QString& shot, const QString& question)
    {
        QTest::keyClick(m_window->focusWidget() ? m_window->focusWidget() : m_window.get(), Qt::Key_Escape);
        const bool asked = waitForText(question);
        screenshot(shot);
        if (!asked)
            return ::testing::AssertionFailure() << "Esc left the running test without asking";
        if (::testing::AssertionResult kept = ts::clickText(m_window.get(), QStringLiteral("NO")); !kept)
            return kept;
        (void)ts::waitFor([] { return false; }, kSettle);
        if (!ts::showsText(m_window.get(), QStringLiteral("Save & Next")))
            return ::testing::AssertionFailure() << "NO left the test";
        return ::testing::AssertionSuccess();
    }

    // Whether the exam's question on screen shows `text`: in Qt's rich text,
    // or in a web view as the student selects its page.
    [[nodiscard]] bool examShowsQuestion(const QString& text) const
    {
        return ts::waitFor(
            [&] {
                for (QWidget* page : m_window->findChildren<QWidget*>(QStringLiteral("QuestionPageView"))) {
                    for (QWidget* view : page->isVisible() ? page->findChildren<QWidget*>() : QList<QWidget*>()) {
                        if (!view->isVisible() || view->visibleRegion().isEmpty())
                            continue;
                        if (const auto* rich = qobject_cast<QTextBrowser*>(view);
                            rich && rich->toPlainText().contains(text))
                            return true;
                        if (!view->inherits("QWebEngineView"))
                            continue;
                        if (view->property("selectedText").toString().contains(text))
                            return true;
                        QWidget* content = view->focusProxy() ? view->focusProxy() : view;
                        QTest::keyClick(content, Qt::Key_A, Qt::ControlModifier);
                    }
                }
                return false;
            },
            kStartTimeout);
    }

    QTemporaryDir m_home;
    std::unique_ptr<ts::PlatformProcess> m_platform;
    std::unique_ptr<MainWindow> m_window;
};

TEST_F(E2eStartup, ColdStartReachesTheWelcomeScreen)
{
    startApp();
    const bool reached = waitForText(kWelcome);
    screenshot(QStringLiteral("01-cold-start-welcome"));
    ASSERT_TRUE(reached) << "the start did not get past the splash";
    EXPECT_TRUE(ts::findWidget<QLineEdit>(m_window.get(), kEntryHint));
    EXPECT_FALSE(ts::showsText(m_window.get(), QStringLiteral("Continue as Guest")))
        << "the database does not offer the guest login";
}

// The demo student signs in with a password through the entry form and the
// login options, is refused a wrong one, and signs out again. The settings
// page (its logout) is not built yet: App's end-to-end driver does that step
// as it will. Home shows its five tabs and the dashboard the platform's
// banners; the step ends at the welcome screen.
TEST_F(E2eStartup, PasswordSignInReachesHomeAndSignOutReturnsToTheWelcomeScreen)
{
    startApp();
    ASSERT_TRUE(waitForText(kWelcome));
    ASSERT_TRUE(ts::typeInto(m_window.get(), kEntryHint, QStringLiteral("demo.student@lindmar.example.com")));
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Next")));
    const bool options = waitForText(QStringLiteral("Login via:"));
    screenshot(QStringLiteral("05a-login-options"));
    ASSERT_TRUE(options) << "an existing user gets the login options";
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Password")));
    ASSERT_TRUE(waitForText(QStringLiteral("Login to Continue")));
    ASSERT_TRUE(ts::typeInto(m_window.get(), QStringLiteral("Enter Password"), QStringLiteral("not-the-password")));
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Login")));
    const bool refused = waitForText(QStringLiteral("Invalid email or password"));
    screenshot(QStringLiteral("05-login-wrong-password"));
    ASSERT_TRUE(refused) << "no message for a wrong password";

    QLineEdit* password = ts::findWidget<QLineEdit>(m_window.get(), QStringLiteral("Enter Password"));
    ASSERT_TRUE(password);
    password->clear();
    ASSERT_TRUE(ts::typeInto(m_window.get(), QStringLiteral("Enter Password"), QStringLiteral("lindmar-demo")));
    const RoadTimer signIn("password sign-in to Home's dashboard");
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Login")));
    const bool home = ts::waitFor(
        [&] {
            return ts::findWidget<QWidget>(m_window.get(), QStringLiteral("Hello, Aarav Sharma"),
                                           ts::TextMatch::Contains) != nullptr;
        },
        kStartTimeout);
    signIn.ready();
    (void)ts::waitFor([] { return false; }, kSettle);
    screenshot(QStringLiteral("06-login-home"));
    ASSERT_TRUE(home) << "the password sign-in did not reach Home's dashboard";
    EXPECT_FALSE(ts::showsText(m_window.get(), QStringLiteral("Login to Continue"))) << "every earlier page removed";
    for (const char* tab : {"Home", "Store", "My Courses", "Help", "Doubt AI"})
        EXPECT_TRUE(ts::showsText(m_window.get(), QString::fromLatin1(tab))) << tab;
    // The dashboard's slider shows the platform's banners.
    EXPECT_TRUE(ts::waitFor([&] { return m_window->findChild<QWidget*>(QStringLiteral("SliderCard")) != nullptr; }))
        << "no banner in the dashboard's slider";
    (void)ts::waitFor([] { return false; }, kSettle);
    screenshot(QStringLiteral("06-home-dashboard-slider"));
    // The course banner opens its course once the slider shows it.
    QWidget* courseBanner = nullptr;
    ASSERT_TRUE(ts::waitFor(
        [&] {
            for (QWidget* card : m_window->findChildren<QWidget*>(QStringLiteral("SliderCard")))
                if (card->accessibleName() == u"Foundation batch" && card->isVisible() &&
                    !card->visibleRegion().isEmpty())
                    courseBanner = card;
            return courseBanner != nullptr;
        },
        kStartTimeout))
        << "the slider never showed the course banner";
    QTest::mouseClick(courseBanner, Qt::LeftButton, {}, courseBanner->rect().center());
    const bool bannerCourse = waitForText(QStringLiteral("Foundation Batch 2027"));
    screenshot(QStringLiteral("06-home-banner-course"));
    ASSERT_TRUE(bannerCourse) << "the course banner did not open its course";
    EXPECT_FALSE(ts::showsText(m_window.get(), QStringLiteral("Uh Oh!"), ts::TextMatch::Contains));
    QTest::keyClick(m_window->focusWidget() ? m_window->focusWidget() : m_window.get(), Qt::Key_Escape);
    ASSERT_TRUE(waitForText(QStringLiteral("Hello, Aarav Sharma"), ts::TextMatch::Contains));
    // Store and My Courses are tabs of their own; Help pushes the chat.
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Store")));
    (void)ts::waitFor([] { return false; }, kSettle);
    screenshot(QStringLiteral("06-home-store-tab"));
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Home")));

    ASSERT_TRUE(logOutByTheDrawer());
    const bool signedOut = waitForText(kWelcome);
    screenshot(QStringLiteral("07-logout-welcome"));
    ASSERT_TRUE(signedOut) << "the sign-out did not return to the welcome screen";
    EXPECT_FALSE(ts::showsText(m_window.get(), QStringLiteral("Doubt AI")));
}

// The share of `image`'s pixels that differ from `background`: an icon
// leaves much of its square clear, a flat or lettered square covers it all.
double e2eIconCoverage(const QImage& image, QRgb background)
{
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32);
    qint64 covered = 0;
    for (int y = 0; y < pixels.height(); ++y)
        for (int x = 0; x < pixels.width(); ++x)
            covered += pixels.pixel(x, y) != background ? 1 : 0;
    return pixels.isNull() ? 0 : double(covered) / (qint64(pixels.width()) * pixels.height());
}

constexpr double kE2eIconMaxCoverage = 0.8;

// Every tile of the demo Home, from the platform's app settings, opens the
// screen of its kind, or its placeholder while that screen is not built, and
// Escape brings the dashboard back. The test-pass tile shows, as the demo
// student's pass is active. The bottom bar's tabs show icons, not squares.
TEST_F(E2eStartup, EachHomeTileOpensItsScreenOrItsPlaceholder)
{
    startApp();
    signInToHome();
    const std::vector<std::pair<QString, QString>> tiles = {{"My Courses", "PaidCourses"},
                                                            {"Free Courses", "FreeCourses"},
                                                            {"Test Series", "TestSeriesWithTab"},
                                                            {"Study Material", "StudyMaterialScreen"},
                                                            {"Daily Quiz", "DailyQuiz"},
                                                            {"Current Affairs", "CurrentAffairs"},
                                                            {"NEET 2027 Course", "FilterFolderCoursesScreen"},
                                                            {"Test Pass", "TestPassScreen"},
                                                            {"Progress Report", "StudentReport"},
                                                            {"Blogs", "Blogs"},
                                                            {"My Zone", "MyZone"},
                                                            {"Downloads", "Downloads"},
                                                            {"Test Maker", "TestMakerHomeScreen"}};
    const auto cards = [this] {
        QList<QWidget*> shown;
        for (QWidget* card : m_window->findChildren<QWidget*>(QStringLiteral("TileCard")))
            if (card->isVisibleTo(m_window.get()))
                shown.push_back(card);
        return shown;
    };
    const auto showsScreen = [this](const QString& name) {
        const QList<QWidget*> screens = m_window->findChildren<QWidget*>(name);
        return std::any_of(screens.begin(), screens.end(), [](const QWidget* each) { return each->isVisible(); });
    };
    ASSERT_TRUE(ts::waitFor([&] { return cards().size() == qsizetype(tiles.size()); }, kStartTimeout))
        << "the dashboard showed " << cards().size() << " tiles";
    (void)ts::waitFor([] { return false; }, kSettle);
    screenshot(QStringLiteral("14-home-tiles"));
    auto* bottomBar = m_window->findChild<QWidget*>(QStringLiteral("BottomNavigationBar"));
    ASSERT_TRUE(bottomBar);
    const QList<QToolButton*> tabs = bottomBar->findChildren<QToolButton*>();
    EXPECT_EQ(tabs.size(), 5);
    for (const QToolButton* tab : tabs) {
        const double coverage = e2eIconCoverage(tab->icon().pixmap(tab->iconSize()).toImage(), 0);
        EXPECT_GT(coverage, 0.05) << tab->text().toStdString();
        EXPECT_LT(coverage, kE2eIconMaxCoverage) << tab->text().toStdString();
    }
    for (const auto& [title, screen] : tiles) {
        SCOPED_TRACE(title.toStdString());
        const QList<QWidget*> shown = cards();
        const auto card = std::find_if(shown.begin(), shown.end(),
                                       [&title](const QWidget* each) { return each->accessibleName() == title; });
        ASSERT_NE(card, shown.end());
        if (auto* page = m_window->findChild<QScrollArea*>())
            page->ensureWidgetVisible(*card);
        QTest::mouseClick(*card, Qt::LeftButton, {}, (*card)->rect().center());
        ASSERT_TRUE(ts::waitFor([&] { return showsScreen(screen); }, kStartTimeout)) << "no " << screen.toStdString();
        (void)ts::waitFor([] { return false; }, kSettle);
        if (screen == u"StudentReport") {
            // The empty-state panel, which shows this flavor's own text whatever the page passes.
            EXPECT_TRUE(ts::showsText(m_window.get(), QStringLiteral("No content available")));
            screenshot(QStringLiteral("15-student-report"));
        }
        QTest::keyClick(m_window->focusWidget() ? m_window->focusWidget() : m_window.get(), Qt::Key_Escape);
        ASSERT_TRUE(ts::waitFor([&] { return !showsScreen(screen); }, kStartTimeout));
        ASSERT_TRUE(waitForText(QStringLiteral("Hello, Aarav Sharma"), ts::TextMatch::Contains));
    }
}

// The student's courses on Home's "My Courses" tab, a classic course walked
// down from its subjects to a topic's concepts and back, then, by Home's "My
// Courses" tile, the batches page and a catalogue course's details.
TEST_F(E2eStartup, MyCoursesWalkDownAClassicCourseAndIntoCourseDetails)
{
    startApp({}, ts::PlatformProcess::Log::Keep);
    signInToHome();
    const ::testing::AssertionResult listed = openTheMyCoursesTab(QStringLiteral("NEET 2027 — Physics Foundation"));
    screenshot(QStringLiteral("08-my-courses"));
    ASSERT_TRUE(listed) << "my courses did not show the purchased courses";
    EXPECT_TRUE(ts::showsText(m_window.get(), QStringLiteral("JEE Main 2027 — Complete Mathematics")));
    for (const auto& [course, picture] : {std::pair{"NEET 2027 — Physics Foundation", "/media/course-102.png"},
                                          std::pair{"JEE Main 2027 — Complete Mathematics", "/media/course-101.png"}})
        EXPECT_TRUE(rowShowsPicture(QString::fromUtf8(course), QString::fromLatin1(picture)));

    ASSERT_TRUE(viewMyCourse(QStringLiteral("NEET 2027 — Physics Foundation")));
    const bool subjects = waitForText(QStringLiteral("Chemistry"));
    screenshot(QStringLiteral("09-course-subjects"));
    ASSERT_TRUE(subjects) << "the course's tab page showed no subjects";
    QTabBar* courseTabs = shownTabBarWith(QStringLiteral("Recorded"));
    ASSERT_TRUE(courseTabs);
    EXPECT_EQ(courseTabs->tabText(0), QStringLiteral("Recorded"));

    // The classic course's live tab lists its live and upcoming classes.
    ASSERT_EQ(courseTabs->tabText(1), QStringLiteral("Live"));
    QTest::mouseClick(courseTabs, Qt::LeftButton, {}, courseTabs->tabRect(1).center());
    const bool live = waitForText(QStringLiteral("Live Now: Rotational Motion Doubt Clinic")) &&
                      waitForText(QStringLiteral("Gravitation Revision Class"));
    screenshot(QStringLiteral("09-course-live-upcoming"));
    ASSERT_TRUE(live) << "the classic course's live tab listed no classes";
    QTest::mouseClick(courseTabs, Qt::LeftButton, {}, courseTabs->tabRect(0).center());
    ASSERT_TRUE(waitForText(QStringLiteral("Physics")));

    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Physics")));
    const bool topics = waitForText(QStringLiteral("Kinematics"));
    screenshot(QStringLiteral("10-course-topics"));
    ASSERT_TRUE(topics) << "the subject's topics did not show";
    EXPECT_TRUE(ts::showsText(m_window.get(), QStringLiteral("Select Topic")));

    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Units and Measurement")));
    const bool concepts = waitForText(QStringLiteral("Significant figures"));
    screenshot(QStringLiteral("11-topic-concepts"));
    ASSERT_TRUE(concepts) << "a topic of two concepts did not open its concepts";

    // Back to My Courses, one page at a time.
    for (const char* shown : {"Kinematics", "Chemistry", "NEET 2027 — Physics Foundation"}) {
        QTest::keyClick(m_window->focusWidget() ? m_window->focusWidget() : m_window.get(), Qt::Key_Escape);
        ASSERT_TRUE(waitForText(QString::fromUtf8(shown))) << "back did not return to " << shown;
    }

    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Home")));
    ASSERT_TRUE(tapTile(QStringLiteral("My Courses")));
    ASSERT_TRUE(waitForText(QStringLiteral("Batches")));
    QTabBar* batchTabs = shownTabBarWith(QStringLiteral("All Batches"));
    ASSERT_TRUE(batchTabs);
    // The bought courses first, under "My Batches".
    EXPECT_EQ(batchTabs->tabText(0), QStringLiteral("My Batches"));
    EXPECT_TRUE(waitForText(QStringLiteral("NEET 2027 — Physics Foundation")));
    tapTabOf(batchTabs, QStringLiteral("All Batches"));
    ASSERT_TRUE(waitForText(QStringLiteral("JEE Main 2026 — Crash Course")));
    screenshot(QStringLiteral("12-all-batches"));
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("View Details")));
    const bool details = waitForText(QStringLiteral("Buy Now"));
    screenshot(QStringLiteral("13-course-details"));
    ASSERT_TRUE(details) << "the course's details did not open";
    EXPECT_TRUE(ts::showsText(m_window.get(), QStringLiteral("₹4499")));
    QTest::keyClick(m_window->focusWidget() ? m_window->focusWidget() : m_window.get(), Qt::Key_Escape);
    EXPECT_TRUE(waitForText(QStringLiteral("JEE Main 2026 — Crash Course")));
    EXPECT_FALSE(ts::showsText(m_window.get(), QStringLiteral("Buy Now")));
    EXPECT_EQ(missingFixtures(), QStringList()) << "requests without a fixture";
}

// A series' tests for one subject, reached by Home's tests tile, the series
// and its subject, on their tabs; a timed test's "Attempt" opens the attempt,
// still a placeholder.
TEST_F(E2eStartup, ASeriesOpensItsTestsOnTabsAndACardStartsItsTest)
{
    startApp();
    ASSERT_TRUE(useThePlatformsNetworkTime());
    signInToHome();
    ASSERT_TRUE(tapTile(QStringLiteral("Test Series")));
    ASSERT_TRUE(waitForText(QStringLiteral("JEE Main 2027 — Full Mock Test Series")));
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("JEE Main 2027 — Full Mock Test Series")));
    ASSERT_TRUE(waitForText(QStringLiteral("Physics")));
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Physics")));
    // The platform's configuration puts the PDF tests first and names the tabs.
    const bool tabs = waitForText(QStringLiteral("Question Papers"));
    screenshot(QStringLiteral("30-series-tests-pdf-tab"));
    ASSERT_TRUE(tabs) << "the series' tests did not show on their tabs";
    EXPECT_TRUE(waitForText(QStringLiteral("View PDF")));
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Test Subjective")));
    ASSERT_TRUE(waitForText(QStringLiteral("Long-answer Practice: Optics")));
    screenshot(QStringLiteral("31-series-tests-subjective-tab"));
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Telegram")));
    (void)ts::waitFor([] { return false; }, kSettle);
    screenshot(QStringLiteral("32-series-tests-telegram-tab"));

    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Mock Tests")));
    const bool timed = waitForText(QStringLiteral("Full Mock Test 2"));
    screenshot(QStringLiteral("33-series-tests-timed-tab"));
    ASSERT_TRUE(timed) << "the timed tests' tab did not show its cards";
    EXPECT_FALSE(ts::showsText(m_window.get(), QStringLiteral("All-India Mock (Live)"))) << "another subject's test";
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Attempt")));
    const bool attempt = ts::waitFor([this] { return startedTheAttempt(); }, kStartTimeout);
    screenshot(QStringLiteral("34-series-tests-attempt"));
    EXPECT_TRUE(attempt) << "the card's Attempt did not open the attempt";
}

// Home's tests tile lists the platform's series for sale; a series of two
// subjects opens its subjects, and a subject its tests.
TEST_F(E2eStartup, TheTestsTileLeadsThroughASeriesAndItsSubjectsToItsTests)
{
    startApp({}, ts::PlatformProcess::Log::Keep);
    signInToHome();
    ASSERT_TRUE(tapTile(QStringLiteral("Test Series")));
    const bool listed = waitForText(QStringLiteral("NEET 2027 — Chapter-wise Tests"));
    (void)ts::waitFor([] { return false; }, kSettle);
    screenshot(QStringLiteral("70-test-series-list"));
    ASSERT_TRUE(listed) << "the tests tile showed no series";
    for (const auto& [series, logo] : {std::pair{"JEE Main 2027 — Full Mock Test Series", "jee-main-2027-mocks.png"},
                                       std::pair{"NEET 2027 — Chapter-wise Tests", "neet-2027-chapter-tests.png"}})
        EXPECT_TRUE(rowShowsPicture(QString::fromUtf8(series), QStringLiteral("/media/test-series/") + logo));
    EXPECT_FALSE(ts::showsText(m_window.get(), QStringLiteral("JEE Main — Previous Year Papers (Free)")))
        << "a free series is not for sale";

    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("JEE Main 2027 — Full Mock Test Series")));
    const bool subjects = waitForText(QStringLiteral("Mathematics"));
    (void)ts::waitFor([] { return false; }, kSettle);
    screenshot(QStringLiteral("71-test-series-subjects"));
    ASSERT_TRUE(subjects) << "a series of two subjects did not show them";
    EXPECT_FALSE(ts::showsText(m_window.get(), QStringLiteral("Please wait...")));

    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Physics")));
    const bool tests = waitForText(QStringLiteral("Question Papers"));
    screenshot(QStringLiteral("72-test-series-subject-tests"));
    ASSERT_TRUE(tests) << "the subject did not open the series' tests";
    EXPECT_EQ(missingFixtures(), QStringList()) << "requests without a fixture";
}

// A classic course's "Tests" tab lists the course's series; the test item in
// the bought maths course's content opens as its card, "Attempt" opens the
// attempt, and coming back fetches the test again.
TEST_F(E2eStartup, ACourseTestsTabAndATestItemThatReloadsAfterTheAttempt)
{
    startApp();
    ASSERT_TRUE(useThePlatformsNetworkTime());
    signInToHome();
    ASSERT_TRUE(openTheMyCoursesTab(QStringLiteral("NEET 2027 — Physics Foundation")));
    ASSERT_TRUE(viewMyCourse(QStringLiteral("NEET 2027 — Physics Foundation")));
    // My Zone's own tab bar has a "Tests" tab too; the course's comes with "Recorded".
    QTabBar* courseTabs = shownTabBarWith(QStringLiteral("Recorded"));
    ASSERT_TRUE(courseTabs);
    tapTabOf(courseTabs, QStringLiteral("Tests"));
    const bool courseSeries = waitForText(QStringLiteral("NEET 2027 — Chapter-wise Tests"));
    (void)ts::waitFor([] { return false; }, kSettle);
    screenshot(QStringLiteral("73-course-tests-tab"));
    ASSERT_TRUE(courseSeries) << "the course's tests tab listed no series";

    QTest::keyClick(m_window->focusWidget() ? m_window->focusWidget() : m_window.get(), Qt::Key_Escape);
    ASSERT_TRUE(openTheMathsCoursesContent());
    const QString title = QStringLiteral("Course Mock Test — Algebra");
    ASSERT_TRUE(scrollUntilShown(title)) << "the course's content lists no test item";
    ASSERT_TRUE(tapContentTile(title));
    // The card, on the test's own page.
    QWidget* testPage = nullptr;
    const bool shown = ts::waitFor(
        [&] {
            testPage = m_window->findChild<QWidget*>(QStringLiteral("TestTitleByIdScreen"));
            return testPage && testPage->isVisible() && ts::findWidget(testPage, title);
        },
        kStartTimeout);
    (void)ts::waitFor([] { return false; }, kSettle);
    screenshot(QStringLiteral("74-test-by-id"));
    ASSERT_TRUE(shown) << "the test item did not show its card";
    const QPointer<QWidget> firstCard = ts::findWidget(testPage, title);
    ASSERT_TRUE(ts::clickText(testPage, QStringLiteral("Attempt")));
    ASSERT_TRUE(ts::waitFor([this] { return startedTheAttempt(); }, kStartTimeout))
        << "a bought course's locked test did not start";
    QTest::keyClick(m_window->focusWidget() ? m_window->focusWidget() : m_window.get(), Qt::Key_Escape);
    EXPECT_TRUE(ts::waitFor([&] { return firstCard.isNull() && ts::findWidget(testPage, title); }))
        << "coming back did not fetch the test again";
}

// Home's "Free Courses" tile: the free-class catalogue down to a topic's
// recorded classes; then, where the institute's settings list a workshops
// tile, the workshops and one's details.
TEST_F(E2eStartup, FreeClassesWalkDownAnExamAndAWorkshopShowsItsDetails)
{
    startAppWithTile(QStringLiteral("Workshops"), QStringLiteral("WORKSHOP"), ts::PlatformProcess::Log::Keep);
    signInToHome();
    ASSERT_TRUE(tapTile(QStringLiteral("Free Courses")));
    const bool exams = waitForText(QStringLiteral("JEE Main"));
    screenshot(QStringLiteral("30-free-classes"));
    ASSERT_TRUE(exams) << "the free-class catalogue showed no exams";
    EXPECT_FALSE(ts::showsText(m_window.get(), QStringLiteral("CUET")));

    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("JEE Main")));
    const bool live = waitForText(QStringLiteral("Free Doubt Session: Kinematics"));
    screenshot(QStringLiteral("31-free-exam-live"));
    ASSERT_TRUE(live) << "the exam's live and upcoming classes did not show";
    EXPECT_TRUE(waitForText(QStringLiteral("Live at 18 Dec 2026 17:30")));

    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Recorded")));
    ASSERT_TRUE(waitForText(QStringLiteral("Chemistry"))) << "the exam's subjects did not show";
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Physics")));
    ASSERT_TRUE(waitForText(QStringLiteral("Select Chapter")));
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Units and Measurements")));
    const bool recorded = waitForText(QStringLiteral("Significant Figures in Practice"));
    screenshot(QStringLiteral("32-free-recorded"));
    ASSERT_TRUE(recorded) << "the topic's recorded classes did not show";

    for (const char* shown : {"Units and Measurements", "Chemistry", "JEE Main", "Hello, Aarav Sharma"}) {
        QTest::keyClick(m_window->focusWidget() ? m_window->focusWidget() : m_window.get(), Qt::Key_Escape);
        ASSERT_TRUE(waitForText(QString::fromUtf8(shown), ts::TextMatch::Contains))
            << "back did not return to " << shown;
    }

    const RoadTimer workshopsRoad("the workshops tile to its list");
    ASSERT_TRUE(tapTile(QStringLiteral("Workshops")));
    ASSERT_TRUE(
        waitForText(QStringLiteral("Exam Strategy Masterclass"), ts::TextMatch::Exact, kStartTimeout, &workshopsRoad));
    EXPECT_TRUE(rowShowsPicture(QStringLiteral("Exam Strategy Masterclass"), QStringLiteral("/media/banner-2.png")));
    screenshot(QStringLiteral("33-workshops"));
    EXPECT_TRUE(ts::showsText(m_window.get(), QStringLiteral("₹ 499")));
    EXPECT_TRUE(ts::showsText(m_window.get(), QStringLiteral("Weekly Problem Solving Circle")));
    QWidget* card = ts::findWidget(m_window.get(), QStringLiteral("Exam Strategy Masterclass"));
    while (card && card->objectName() != u"WorkshopCard")
        card = card->parentWidget();
    ASSERT_TRUE(card);
    ASSERT_TRUE(ts::clickText(card, QStringLiteral("View")));
    const bool details = waitForText(QStringLiteral("Buy Now"));
    screenshot(QStringLiteral("34-workshop-details"));
    ASSERT_TRUE(details) << "the workshop's details did not open";
    EXPECT_TRUE(ts::showsText(m_window.get(), QStringLiteral("1hr per session")));
    EXPECT_TRUE(ts::showsText(m_window.get(), QStringLiteral("50% Off")));
    EXPECT_EQ(missingFixtures(), QStringList()) << "requests without a fixture";
}

// A free class's recording plays in the app's recorded player from the
// platform's stream, which demands the app's Referer; back closes it, and
// opening it again resumes about where it was left.
TEST_F(E2eStartup, AFreeRecordedClassPlaysAndResumesWhereItWasLeft)
{
    startApp();
    signInToHome();
    ASSERT_TRUE(tapTile(QStringLiteral("Free Courses")));
    ASSERT_TRUE(waitForText(QStringLiteral("JEE Main")));
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("JEE Main")));
    ASSERT_TRUE(waitForText(QStringLiteral("Recorded")));
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Recorded")));
    ASSERT_TRUE(waitForText(QStringLiteral("Physics")));
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Physics")));
    ASSERT_TRUE(waitForText(QStringLiteral("Units and Measurements")));
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Units and Measurements")));
    ASSERT_TRUE(waitForText(QStringLiteral("Significant Figures in Practice")));

    // The class's card, and its "Watch".
    const auto watch = [&] {
        QWidget* card = ts::findWidget(m_window.get(), QStringLiteral("Significant Figures in Practice"));
        while (card && !ts::findWidget(card, QStringLiteral("Watch ")))
            card = card->parentWidget();
        return card && ts::clickText(card, QStringLiteral("Watch "));
    };
    const RoadTimer playRoad("a free class's Watch to its first second played");
    ASSERT_TRUE(watch());
    (void)ts::waitFor([&] { return shownPosition() >= 1; }, kStartTimeout);
    playRoad.ready();
    const bool played = ts::waitFor([&] { return shownPosition() >= 3; }, kStartTimeout);
    screenshot(QStringLiteral("40-free-recorded-player"));
    ASSERT_TRUE(played) << "the recorded class did not play";
    EXPECT_TRUE(showsAVideoFrame());
    EXPECT_TRUE(ts::showsText(m_window.get(), QStringLiteral("Transcripts")) ||
                ts::showsText(m_window.get(), QStringLiteral("Significant Figures in Practice")));

    QTest::keyClick(m_window->focusWidget() ? m_window->focusWidget() : m_window.get(), Qt::Key_Escape);
    ASSERT_TRUE(waitForText(QStringLiteral("Significant Figures in Practice")));
    ASSERT_TRUE(ts::waitFor([&] { return m_window->findChild<QLabel*>(QStringLiteral("videoPosition")) == nullptr; }))
        << "back did not close the player";
    screenshot(QStringLiteral("41-free-recorded-closed"));

    ASSERT_TRUE(watch());
    int first = -1;
    ASSERT_TRUE(ts::waitFor(
        [&] {
            first = shownPosition();
            return first > 0;
        },
        kStartTimeout))
        << "the reopened class did not play";
    (void)ts::waitFor([] { return false; }, kSettle);
    screenshot(QStringLiteral("42-free-recorded-resumed"));
    EXPECT_GE(first, 3) << "the reopened class did not resume where it was left";
}

// A hosted course video, as the recorded-video flow will open it (App's
// driver stands in for that flow): its "Select Quality" sheet lists the
// download links, the HLS link opens the native player, which plays the
// platform's protected stream; the side panel opens, and back closes the
// player, whose watch-time report reaches the platform.
TEST_F(E2eStartup, AHostedVideoPlaysInTheNativePlayerAndReportsItsWatchTime)
{
    startApp({}, ts::PlatformProcess::Log::Keep);
    openBatchItem(QStringLiteral("NEET Strategy Masterclass"));
    ASSERT_FALSE(HasFatalFailure());
    const bool sheet = waitForText(QStringLiteral("Select Quality"));
    screenshot(QStringLiteral("67-hosted-video-quality-sheet"));
    ASSERT_TRUE(sheet) << "the sheet did not open";
    ASSERT_TRUE(ts::showsText(m_window.get(), QStringLiteral("180p")));
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("720p")));

    // Seconds the native view's control bar reads; -1 without one.
    const auto shownPosition = [&] {
        for (QWidget* view : m_window->findChildren<QWidget*>()) {
            if (!view->inherits("VelvoPlatformView"))
                continue;
            auto* bar = view->findChild<QWidget*>(QStringLiteral("playerControlBar"));
            const QList<QLabel*> labels = bar ? bar->findChildren<QLabel*>() : QList<QLabel*>();
            const QStringList parts = labels.isEmpty() ? QStringList() : labels[0]->text().split(u':');
            return parts.size() == 2 ? parts[0].toInt() * 60 + parts[1].toInt() : -1;
        }
        return -1;
    };
    const bool played = ts::waitFor([&] { return shownPosition() >= 2; }, kStartTimeout);
    screenshot(QStringLiteral("68-hosted-video-native-player"));
    ASSERT_TRUE(played) << "the native player did not play the stream";
    const int started = shownPosition();
    EXPECT_TRUE(ts::waitFor([&] { return shownPosition() > started; }, kStartTimeout))
        << "the native player's position did not advance";
    EXPECT_TRUE(showsAVideoFrame());
    QWidget* panelButton = m_window->findChild<QWidget*>(QStringLiteral("macVelvoPanelButton"));
    ASSERT_TRUE(panelButton);
    QTest::mouseClick(panelButton, Qt::LeftButton, {}, panelButton->rect().center());
    ASSERT_TRUE(waitForText(QStringLiteral("Time Left : "), ts::TextMatch::Contains));
    EXPECT_TRUE(ts::showsText(m_window.get(), QStringLiteral("NEET Strategy Masterclass")));
    screenshot(QStringLiteral("69-hosted-video-panel-open"));

    QTest::keyClick(m_window->focusWidget() ? m_window->focusWidget() : m_window.get(), Qt::Key_Escape);
    ASSERT_TRUE(ts::waitFor([&] { return shownPosition() < 0; }, kStartTimeout)) << "back did not close the player";
    EXPECT_TRUE(
        ts::waitFor([&] { return m_platform->log().contains("POST /api/post/update_video_views_watch_time -> 200"); },
                    kStartTimeout))
        << "the watch time was not reported";
}

// A number the platform does not know signs up: the code goes to it, the
// code page takes the platform's demo code, and the sign-up form's "Save"
// ends at Home's placeholder. Signed out, the number is an existing user.
TEST_F(E2eStartup, SignUpOfANewNumberThroughTheOtpScreenReachesHome)
{
    const QString number = QStringLiteral("9812345678");
    startApp();
    ASSERT_TRUE(waitForText(kWelcome));
    ASSERT_TRUE(ts::typeInto(m_window.get(), kEntryHint, number));
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Next")));
    const bool codePage = waitForText(QStringLiteral("OTP has been successfully sent to ") + number);
    screenshot(QStringLiteral("14-otp-code-page"));
    ASSERT_TRUE(codePage) << "a new number goes straight to the code page";
    EXPECT_TRUE(ts::showsText(m_window.get(), QStringLiteral("00:"), ts::TextMatch::Contains)) << "the countdown runs";

    const QString code = QStringLiteral("1234");
    for (int box = 0; box < code.size(); ++box) {
        QLineEdit* digit = m_window->findChild<QLineEdit*>(QStringLiteral("pinBox%1").arg(box));
        ASSERT_TRUE(digit);
        QTest::keyClicks(digit, code.mid(box, 1));
    }
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Next")));
    const bool form = waitForText(QStringLiteral("Select State"));
    ASSERT_TRUE(form) << "the new account has no name: the sign-up form follows";
    EXPECT_EQ(ts::findWidget<QLineEdit>(m_window.get(), number)->isEnabled(), false) << "the number is locked";
    ASSERT_TRUE(ts::typeInto(m_window.get(), QStringLiteral("Enter Name"), QStringLiteral("Meera Nair")));
    ASSERT_TRUE(
        ts::typeInto(m_window.get(), QStringLiteral("Enter Email"), QStringLiteral("meera@lindmar.example.com")));
    ASSERT_TRUE(ts::typeInto(m_window.get(), QStringLiteral("Enter Password"), QStringLiteral("meera-pass")));
    auto* states = m_window->findChild<QComboBox*>(QStringLiteral("signUpStateField"));
    ASSERT_TRUE(states);
    states->setCurrentText(QStringLiteral("Kerala"));
    Q_EMIT states->textActivated(QStringLiteral("Kerala"));
    m_window->findChild<QCheckBox*>(QStringLiteral("termsCheckBox"))->setChecked(true);
    screenshot(QStringLiteral("15-sign-up-form"));
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Save")));
    const bool home = waitForText(QStringLiteral("Home"));
    screenshot(QStringLiteral("16-sign-up-home"));
    ASSERT_TRUE(home) << "the sign-up did not reach Home";
    EXPECT_FALSE(ts::showsText(m_window.get(), QStringLiteral("Select State"))) << "every earlier page removed";

    ASSERT_TRUE(logOutByTheDrawer());
    ASSERT_TRUE(waitForText(kWelcome));
    ASSERT_TRUE(ts::typeInto(m_window.get(), kEntryHint, number));
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Next")));
    EXPECT_TRUE(waitForText(QStringLiteral("Login via:"))) << "the signed-up number is known now";
}

// The guest button follows the database switch while the entry form shows,
// and signs in with the review account.
TEST_F(E2eStartup, TheGuestButtonFollowsTheDatabaseSwitchAndSignsInAsGuest)
{
    startApp();
    ASSERT_TRUE(waitForText(kWelcome));
    EXPECT_FALSE(ts::showsText(m_window.get(), QStringLiteral("Continue as Guest")));
    ASSERT_TRUE(setGuestSwitch("\"1\""));
    const bool shown = waitForText(QStringLiteral("Continue as Guest"));
    screenshot(QStringLiteral("17-guest-button"));
    ASSERT_TRUE(shown) << "the switch turned on shows the button";
    ASSERT_TRUE(setGuestSwitch("0"));
    EXPECT_TRUE(
        ts::waitFor([&] { return !ts::showsText(m_window.get(), QStringLiteral("Continue as Guest")); }, kStartTimeout))
        << "the switch turned off hides it";
    ASSERT_TRUE(setGuestSwitch("1"));
    ASSERT_TRUE(waitForText(QStringLiteral("Continue as Guest"))) << "the number 1 shows it as the text does";
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Continue as Guest")));
    const bool home = waitForText(QStringLiteral("Home"));
    screenshot(QStringLiteral("18-guest-home"));
    EXPECT_TRUE(home) << "the guest login did not reach Home";
}

// The notifications a push receiver would have stored (the platform's demo
// history), Home's bell with its unread badge and the history it opens.
TEST_F(E2eStartup, TheBellShowsTheUnreadCountAndOpensTheNotificationHistory)
{
    startApp();
    signInToHome();
    const QByteArray notifications = platformDocument(QStringLiteral("notifications"));
    ASSERT_FALSE(notifications.isEmpty()) << "the platform serves no demo notifications";
    ASSERT_TRUE(drive(QByteArray("store-notifications:" + notifications).constData()));
    QWidget* bar = m_window->findChild<QWidget*>(QStringLiteral("homeAppBar"));
    ASSERT_TRUE(bar);
    QWidget* bellButton = bar->findChild<QWidget*>(QStringLiteral("NotificationButton"));
    ASSERT_TRUE(bellButton);
    ASSERT_TRUE(ts::waitFor([bellButton] {
        const auto* badge = bellButton->findChild<QLabel*>();
        return badge && badge->isVisible() && badge->text() == u"3";
    })) << "the bell does not count the three unread notifications";
    screenshot(QStringLiteral("19-home-bell"));

    auto* bell = bellButton->findChild<QToolButton*>();
    ASSERT_TRUE(bell);
    bell->click();
    const bool listed = waitForText(QStringLiteral("Live class at 6 PM"));
    screenshot(QStringLiteral("20-notification-history"));
    ASSERT_TRUE(listed) << "the history does not list the stored notifications";
    EXPECT_TRUE(ts::showsText(m_window.get(), QStringLiteral("Notifications")));
    EXPECT_TRUE(
        ts::showsText(m_window.get(), QStringLiteral("Welcome to Lindmar, Aarav Sharma!"), ts::TextMatch::Contains));
}

// Where the institute's settings list a saved-questions tile, it lists the
// student's saved questions; one is practised, and one unsaved leaves the list.
TEST_F(E2eStartup, SavedQuestionsArePractisedAndUnsaved)
{
    startAppWithTile(QStringLiteral("Saved Questions"), QStringLiteral("SAVED_TEST"));
    signInToHome();
    const RoadTimer savedRoad("the saved-questions tile to its list");
    ASSERT_TRUE(tapTile(QStringLiteral("Saved Questions")));
    ASSERT_TRUE(waitForText(QStringLiteral("Question 3"), ts::TextMatch::Exact, kStartTimeout, &savedRoad))
        << "the saved questions are not listed";
    EXPECT_TRUE(ts::showsText(m_window.get(), QStringLiteral("Banking Mock Series->Mock Test 1")));
    screenshot(QStringLiteral("21-saved-questions"));

    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Question 1")));
    ASSERT_TRUE(waitForText(QStringLiteral("Choose Option:")));
    const QList<QWidget*> options = [this] {
        QList<QWidget*> found;
        for (QWidget* widget : m_window->findChildren<QWidget*>(QStringLiteral("SavedQuestionOptionCard"))) {
            if (widget->isVisible())
                found.append(widget);
        }
        return found;
    }();
    ASSERT_EQ(options.size(), 4);
    QTest::mouseClick(options.at(0), Qt::LeftButton);
    ASSERT_TRUE(waitForText(QStringLiteral("Solution : "))) << "a choice does not show the solution";
    screenshot(QStringLiteral("22-saved-question-practice"));
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Submit")));

    ASSERT_TRUE(waitForText(QStringLiteral("Question 3")));
    QWidget* bookmark = nullptr;
    for (QWidget* widget : m_window->findChildren<QWidget*>(QStringLiteral("SaveQuestionStatusWidget"))) {
        if (widget->isVisible() &&
            (!bookmark || widget->mapTo(m_window.get(), QPoint()).y() < bookmark->mapTo(m_window.get(), QPoint()).y()))
            bookmark = widget;
    }
    ASSERT_TRUE(bookmark) << "the cards have no bookmark";
    QTest::mouseClick(bookmark, Qt::LeftButton);
    EXPECT_TRUE(
        ts::waitFor([this] { return !ts::showsText(m_window.get(), QStringLiteral("Question 3")); }, kStartTimeout))
        << "the unsaved question stays listed";
    (void)ts::waitFor([] { return false; }, kSettle);
    screenshot(QStringLiteral("23-saved-question-unsaved"));
    EXPECT_TRUE(ts::showsText(m_window.get(), QStringLiteral("Question 2")));
}

// Lindmar started again with a link while it runs hands the link over and
// ends; the running app opens the linked live class.
TEST_F(E2eStartup, ASecondStartWithALinkHandsItToTheRunningApp)
{
    startApp();
    signInToHome();
    QProcess second;
    second.setProcessChannelMode(QProcess::ForwardedChannels);
    second.start(build_tree::buildPath(QStringLiteral("bin/Lindmar")),
                 {os::appLinkScheme() + QStringLiteral("://lindmar/live/8101")});
    ASSERT_TRUE(second.waitForStarted(10000));
    ASSERT_TRUE(ts::waitFor([&] { return second.state() == QProcess::NotRunning; }, std::chrono::seconds(30)))
        << "the second start did not end";
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    // The linked screen replaces the top page once a frame has been drawn;
    // this window, idle under the test display, draws one when grabbed.
    screenshot(QStringLiteral("21-deep-link-handed-over"));
    const bool opened = waitForText(QStringLiteral("Select Quality")) && waitForText(QStringLiteral("360p"));
    screenshot(QStringLiteral("22-deep-link-live-class"));
    ASSERT_TRUE(opened) << "the running app did not open the linked live class's sheet";
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("360p")));
    ASSERT_TRUE(ts::waitFor(
        [&] { return m_window->findChild<QWidget*>(QStringLiteral("LiveRewindVideoPlayerScreen")) != nullptr; },
        kStartTimeout))
        << "the sheet opened no rewind player";
    (void)ts::waitFor([] { return false; }, kSettle);
    screenshot(QStringLiteral("22-deep-link-live-player"));
    QTest::keyClick(m_window->focusWidget() ? m_window->focusWidget() : m_window.get(), Qt::Key_Escape);
    EXPECT_TRUE(waitForText(QStringLiteral("Hello, Aarav Sharma"), ts::TextMatch::Contains))
        << "back from the player did not return to Home";
}

// The settings page, opened from the drawer, shows the server's profile;
// the name changed in the form is what the page shows when opened again.
TEST_F(E2eStartup, ANameChangedInTheProfileIsShownWhenTheSettingsAreOpenedAgain)
{
    startApp();
    signInToHome();
    ASSERT_TRUE(openFromDrawer(QStringLiteral("Settings")));
    const bool settings = waitForText(QStringLiteral("Update Profile"));
    screenshot(QStringLiteral("23-settings"));
    ASSERT_TRUE(settings) << "the settings page did not show the profile";
    ASSERT_TRUE(visibleField(QStringLiteral("Name")));
    EXPECT_EQ(visibleField(QStringLiteral("Name"))->text(), QStringLiteral("Aarav Sharma"));
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Update Profile")));
    ASSERT_TRUE(waitForText(QStringLiteral("Save Changes")));
    QLineEdit* name = visibleField(QStringLiteral("Name"));
    ASSERT_TRUE(name && name->isEnabled());
    name->clear();
    QTest::keyClicks(name, QStringLiteral("Aarav K. Sharma"));
    screenshot(QStringLiteral("24-profile-form"));
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Save Changes")));
    const bool home = waitForText(QStringLiteral("Profile updated successfully"));
    screenshot(QStringLiteral("25-profile-updated-home"));
    ASSERT_TRUE(home) << "the update did not land on Home";

    ASSERT_TRUE(openFromDrawer(QStringLiteral("Settings")));
    const bool reopened = ts::waitFor(
        [&] {
            const QLineEdit* shown = visibleField(QStringLiteral("Name"));
            return shown && shown->text() == u"Aarav K. Sharma";
        },
        kStartTimeout);
    // The page transition runs on; the screenshot shows where it ends.
    (void)waitForText(QStringLiteral("Update Profile"));
    screenshot(QStringLiteral("26-settings-reopened"));
    EXPECT_TRUE(reopened) << "the reopened settings do not show the new name";
}

// A folder course's overview, where the course has a demo video, plays it
// inline once its cover is tapped, from the platform's stream that demands
// the app's Referer.
TEST_F(E2eStartup, AFolderCoursesDemoVideoPlaysInline)
{
    const QString fixtures = fixturesWith(
        QStringLiteral("api/get/courselistnewv2/exam_id=10.json"), R"("course_slug": "folder-9201",)",
        R"("course_slug": "folder-9201", "course_demo_video": "{{ORIGIN}}/media/protected/hls/master.m3u8",)");
    ASSERT_FALSE(fixtures.isEmpty()) << "the fixtures could not be copied";
    startApp({QStringLiteral("--fixtures"), fixtures});
    signInToHome();
    ASSERT_TRUE(tapTile(QStringLiteral("NEET 2027 Course")));
    ASSERT_TRUE(waitForText(QStringLiteral("NEET Dropper Batch")));
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("NEET Dropper Batch")));
    ASSERT_TRUE(waitForText(QStringLiteral("Description")));
    QWidget* cover = nullptr;
    ASSERT_TRUE(ts::waitFor(
        [&] {
            cover = m_window->findChild<QWidget*>(QStringLiteral("courseDemoVideoCover"));
            return cover && cover->isVisible();
        },
        kStartTimeout))
        << "the overview shows no demo video";
    QTest::mouseClick(cover, Qt::LeftButton, {}, cover->rect().center());
    const bool playing = waitForVideoToPlay();
    (void)ts::waitFor([] { return false; }, kSettle);
    screenshot(QStringLiteral("65-demo-video-inline"));
    ASSERT_TRUE(playing) << "the demo video did not play";
    // It plays on, in the overview, not on a page of its own.
    const int started = shownPosition();
    EXPECT_TRUE(ts::waitFor([&] { return shownPosition() > started; }, kStartTimeout))
        << "the demo video's position did not advance";
    EXPECT_TRUE(showsAVideoFrame());
    EXPECT_TRUE(ts::showsText(m_window.get(), QStringLiteral("Description")));
}

// A message the institute writes into the student's help chat reaches the
// help chat behind Home's "Help" tab through the database's event stream.
TEST_F(E2eStartup, AHelpChatMessageWrittenToTheDatabaseArrivesThroughTheEventStream)
{
    startApp();
    signInToHome();
    ASSERT_TRUE(openTheHelpChat());
    screenshot(QStringLiteral("27-help-chat"));
    ASSERT_TRUE(putInDatabase(QStringLiteral("helpChats/58213/chats/-Nq2help0099"),
                              R"({"userComment":"Your notes are fixed now.","postedAt":1781600000000,)"
                              R"("userFlag":"1","userId":"-1","userName":"Admin","readStatus":"0"})"));
    const bool arrived = waitForText(QStringLiteral("Your notes are fixed now."), ts::TextMatch::Contains);
    screenshot(QStringLiteral("27-help-chat-live-message"));
    EXPECT_TRUE(arrived) << "the new message did not arrive through the event stream";
}

// The help chat pages back to its first message, sends a text, a picture
// (the gallery's dialog stood in for) and a voice note (the microphone
// stood in for), and copies a new broadcast into the chat once.
TEST_F(E2eStartup, TheHelpChatPagesBackAndSendsATextAPictureAndAVoiceNote)
{
    startApp();
    signInToHome();
    ASSERT_TRUE(openTheHelpChat());
    const bool paged = scrollChatUpUntilShown(QStringLiteral("Hello! I joined the maths course today."));
    (void)ts::waitFor([] { return false; }, kSettle);
    screenshot(QStringLiteral("27-help-chat-older-messages"));
    ASSERT_TRUE(paged) << "scrolling to the top did not bring the first messages";

    ASSERT_TRUE(sendChatText(QStringLiteral("When is the next mock test?")));
    EXPECT_TRUE(waitForText(QStringLiteral("When is the next mock test?"), ts::TextMatch::Contains));
    screenshot(QStringLiteral("27-help-chat-text-sent"));

    const QTemporaryDir files;
    ASSERT_TRUE(files.isValid());
    QImage picture(320, 200, QImage::Format_RGB32);
    picture.fill(QColor(0x3F, 0x51, 0xB5));
    const QString picturePath = files.filePath(QStringLiteral("notes.png"));
    ASSERT_TRUE(picture.save(picturePath));
    ASSERT_TRUE(drive(QByteArray("pick-image:" + picturePath.toUtf8()).constData()));
    QAbstractButton* attach = visibleButton(QStringLiteral("ChatAttachmentButton"));
    ASSERT_TRUE(attach);
    // The demo conversation holds messages of every kind already.
    const int pictures = helpChatMessagesWith("image");
    attach->click();
    EXPECT_TRUE(ts::waitFor([&] { return helpChatMessagesWith("image") == pictures + 1; }, kStartTimeout))
        << "no picture message was written";

    const QString voicePath = files.filePath(QStringLiteral("voice.m4a"));
    QFile voice(voicePath);
    ASSERT_TRUE(voice.open(QIODevice::WriteOnly) && voice.write(QByteArray(2048, '\x11')) == 2048);
    voice.close();
    ASSERT_TRUE(drive(QByteArray("record-voice:" + voicePath.toUtf8()).constData()));
    QWidget* microphone = visibleNamed(QStringLiteral("VoiceNoteMicrophone"));
    ASSERT_TRUE(microphone);
    const int attachments = helpChatMessagesWith("url");
    QTest::mousePress(microphone, Qt::LeftButton, {}, microphone->rect().center());
    QTest::mouseRelease(microphone, Qt::LeftButton, {}, microphone->rect().center());
    EXPECT_TRUE(ts::waitFor([&] { return helpChatMessagesWith("url") == attachments + 1; }, kStartTimeout))
        << "no voice note was written";
    (void)ts::waitFor([] { return false; }, kSettle);
    screenshot(QStringLiteral("27-help-chat-picture-and-voice-note"));

    // A broadcast the institute sends for everyone is copied in when the
    // chat is opened next, once, however often it is opened; it is dated
    // before the messages just sent, so it shows above them.
    ASSERT_TRUE(putInDatabase(QStringLiteral("data/broadcast/-Nq2cast0099"),
                              R"({"userComment":"Mock test 3 opens on Sunday at 10 am.","postedAt":1781800000000,)"
                              R"("userId":"-1","userName":"Admin"})"));
    for (int visit = 0; visit < 2; ++visit) {
        QTest::keyClick(m_window->focusWidget() ? m_window->focusWidget() : m_window.get(), Qt::Key_Escape);
        ASSERT_TRUE(waitForText(QStringLiteral("Hello, Aarav Sharma"), ts::TextMatch::Contains));
        ASSERT_TRUE(openTheHelpChat(QStringLiteral("When is the next mock test?")));
        ASSERT_TRUE(ts::waitFor(
            [&] { return helpChatMessagesWith("userComment", "Mock test 3 opens on Sunday at 10 am.") == 1; },
            kStartTimeout));
        ASSERT_TRUE(scrollChatUpUntilShown(QStringLiteral("Mock test 3 opens on Sunday at 10 am.")));
    }
    screenshot(QStringLiteral("27-help-chat-broadcast"));
    EXPECT_EQ(helpChatMessagesWith("userComment", "Mock test 3 opens on Sunday at 10 am."), 1);
}

// My Courses, the bought maths course, its "Groups" tab and its General
// room, with the room's pinned message; a text sent there shows in it.
TEST_F(E2eStartup, ACourseRoomOpensFromTheGroupsTabAndTakesAMessage)
{
    startApp();
    signInToHome();
    const QString course = QStringLiteral("JEE Main 2027 — Complete Mathematics");
    ASSERT_TRUE(openTheMyCoursesTab(course));
    ASSERT_TRUE(viewMyCourse(course));
    ASSERT_TRUE(waitForText(QStringLiteral("Groups")));
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Groups")));
    const bool listed = waitForText(QStringLiteral("Announcements"));
    screenshot(QStringLiteral("95-course-rooms"));
    ASSERT_TRUE(listed) << "the groups tab did not list the course's rooms";
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("General")));
    const bool opened =
        waitForText(QStringLiteral("Welcome to the maths group! Ask your doubts here."), ts::TextMatch::Contains);
    EXPECT_TRUE(ts::showsText(m_window.get(), QStringLiteral("Weekly doubt session: Fridays at 6 pm.")));
    screenshot(QStringLiteral("95-course-room"));
    ASSERT_TRUE(opened) << "the room did not show its messages";

    ASSERT_TRUE(sendChatText(QStringLiteral("Can we get extra sums on limits?")));
    const bool sent = waitForText(QStringLiteral("Can we get extra sums on limits?"), ts::TextMatch::Contains);
    screenshot(QStringLiteral("95-course-room-message-sent"));
    EXPECT_TRUE(sent) << "the sent message did not show in the room";
}

// A group-chat notification, stored as a push message would store it,
// opens its room from the bell's history: the institute's notices, where
// students only read.
TEST_F(E2eStartup, AGroupChatNotificationOpensItsRoomFromTheBellsHistory)
{
    startApp();
    signInToHome();
    ASSERT_TRUE(drive(R"(store-notifications:[{"notification_title":"New notice in Notices",)"
                      R"("body":"The mock test on limits opens on Saturday.","itemtype":"16",)"
                      R"("roomId":"room_101_notices","courseId":"101","is_folder_wise":"0",)"
                      R"("notificationId":"n-2001"}])"));
    QWidget* bar = m_window->findChild<QWidget*>(QStringLiteral("homeAppBar"));
    ASSERT_TRUE(bar);
    auto* bell = bar->findChild<QWidget*>(QStringLiteral("NotificationButton"))->findChild<QToolButton*>();
    ASSERT_TRUE(bell);
    bell->click();
    ASSERT_TRUE(waitForText(QStringLiteral("New notice in Notices")));
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("New notice in Notices")));
    const bool opened =
        waitForText(QStringLiteral("Solutions to last week's sheet are in the Content tab."), ts::TextMatch::Contains);
    screenshot(QStringLiteral("96-group-chat-notification-room"));
    ASSERT_TRUE(opened) << "the notification did not open its room";
    EXPECT_FALSE(visibleButton(QStringLiteral("ChatSendButton"))) << "students only read here";
}

// A start-up fault: the splash stays with the app's error message and the
// app keeps running (its window stays and answers).
struct StartupFault {
    const char* name;
    const char* fault;
};

class E2eStartupFault : public E2eStartup, public ::testing::WithParamInterface<StartupFault> {};

TEST_P(E2eStartupFault, ShowsTheErrorAndKeepsRunning)
{
    startApp({QStringLiteral("--fault"), QString::fromLatin1(GetParam().fault)});
    const bool shown = waitForText(QStringLiteral("Error : "), ts::TextMatch::Contains);
    screenshot(QStringLiteral("02-fault-") + QString::fromLatin1(GetParam().name));
    ASSERT_TRUE(shown) << "no error message for " << GetParam().fault;
    EXPECT_TRUE(m_window->isVisible());
    EXPECT_FALSE(ts::showsText(m_window.get(), kWelcome));
}

INSTANTIATE_TEST_SUITE_P(Faults, E2eStartupFault,
                         ::testing::Values(StartupFault{"server-error", "get/configuration=500"},
                                           StartupFault{"malformed-body", "get/configuration=malformed"},
                                           StartupFault{"dropped-connection", "get/configuration=drop"},
                                           StartupFault{"app-settings-server-error", "get/appsettingsurlv2=500"}),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             std::erase(name, '-');
                             return name;
                         });

// The exam's side panel in short, section by section: "marked/attempted/
// unattempted" counts, as the panel (shown or not) holds them.
QString examCounts(const QWidget* window)
{
    QStringList sections;
    const QWidget* panel = window->findChild<QWidget*>(QStringLiteral("TestEndDrawer"));
    for (int index = 0; panel; ++index) {
        const auto* entry = panel->findChild<QWidget*>(QStringLiteral("sectionEntry%1").arg(index));
        if (!entry)
            break;
        QStringList counts;
        for (const char* name : {"markedCount", "attemptedCount", "unattemptedCount"}) {
            const auto* count = entry->findChild<QLabel*>(QString::fromLatin1(name));
            counts.append(count ? count->text() : QStringLiteral("?"));
        }
        sections.append(counts.join(u'/'));
    }
    return sections.join(u' ');
}

// The seconds the exam's countdown shows ("HH:MM:SS"); -1 without one.
qint64 countdownSeconds(const QWidget* window)
{
    const auto* countdown = window->findChild<QLabel*>(QStringLiteral("Countdown"));
    const QStringList parts = countdown ? countdown->text().split(u':') : QStringList();
    if (parts.size() != 3)
        return -1;
    return parts.at(0).toLongLong() * 3600 + parts.at(1).toLongLong() * 60 + parts.at(2).toLongLong();
}

// Set for the walk below when a later step runs it in a process of its own to
// kill it in the exam.
constexpr char kHoldInTheExam[] = "LINDMAR_E2E_HOLD_IN_THE_EXAM";
constexpr char kHeldLine[] = "held in the exam: ";

// A test card of a series that asks the pre-test questions, reached by Home's
// tests tile: the gate checks the clock against the platform's network time,
// the sheet is filled in, the instructions page is agreed to and the exam
// opens on question 1 with its text, where a question is answered, marked
// and cleared, and the section lock holds.
TEST_F(E2eStartup, ATestCardLeadsThroughTheGateTheSheetAndTheInstructionsIntoTheExam)
{
    startApp();
    ASSERT_TRUE(useThePlatformsNetworkTime()) << "the platform names no network-time server";
    signInToHome();

    ASSERT_TRUE(openTheSectionalMocks());
    ASSERT_TRUE(tapOnTestCard(QStringLiteral("Sectional Mock 1"), QStringLiteral("Attempt")));

    ASSERT_TRUE(waitForText(QStringLiteral("Before You Begin"))) << "the series asks the pre-test questions";
    for (const char* field : {"District", "Category", "Gender"}) {
        auto* box = m_window->findChild<QComboBox*>(QString::fromLatin1(field));
        ASSERT_TRUE(box) << field;
        box->setCurrentIndex(1);
    }
    screenshot(QStringLiteral("50-pretest-sheet"));
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Continue")));

    ASSERT_TRUE(waitForText(QStringLiteral("Agree and Continue"))) << "the instructions are not shown";
    EXPECT_TRUE(ts::showsText(m_window.get(), QStringLiteral("Duration: 50")));
    (void)ts::waitFor([] { return false; }, 3s);
    screenshot(QStringLiteral("51-test-instructions"));
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Agree and Continue")));

    ASSERT_TRUE(waitForText(QStringLiteral("Save & Next"))) << "the exam does not open";
    ASSERT_TRUE(waitForText(QStringLiteral("Question: 1/5"), ts::TextMatch::Contains));
    EXPECT_TRUE(examShowsQuestion(QStringLiteral("What is 12 × 3?"))) << "the exam shows no question text";
    QWidget* tile = visibleNamed(QStringLiteral("QuestionOptionTile"));
    ASSERT_TRUE(tile) << "the question shows no options";
    QTest::mouseClick(tile, Qt::LeftButton);
    (void)ts::waitFor([] { return false; }, kSettle);
    screenshot(QStringLiteral("52-exam-answered"));

    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Mark & Next")));
    ASSERT_TRUE(waitForText(QStringLiteral("Question: 2/5"), ts::TextMatch::Contains));
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Clear Response")));
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Save & Next")));
    ASSERT_TRUE(waitForText(QStringLiteral("Question: 3/5"), ts::TextMatch::Contains));
    // The typed answer shows in its box and is in the attempt's journal on
    // disk as soon as it is saved.
    typeTheAnswer(QStringLiteral("42"), QStringLiteral("53-exam-typed-answer"));
    ASSERT_FALSE(HasFatalFailure());
    QStringList journalled;
    EXPECT_TRUE(
        ts::waitFor([&] { return (journalled = journalledTypedAnswers()) == QStringList{QStringLiteral("42")}; }, 5s))
        << "the journal on disk holds " << journalled.join(u',').toStdString();
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Save & Next")));
    EXPECT_TRUE(waitForText(QStringLiteral("You cannot switch to another section before submitting this section")))
        << "the section lock does not hold";
    screenshot(QStringLiteral("53-exam-section-lock"));
    EXPECT_TRUE(ts::showsText(m_window.get(), QStringLiteral("Question: 3/5"), ts::TextMatch::Contains));

    if (!qEnvironmentVariableIsSet(kHoldInTheExam)) {
        (void)ts::waitFor([] { return false; }, 3s);
        ASSERT_TRUE(escAsksBeforeLeavingTheExam(
            QStringLiteral("54-exam-esc-asks"),
            QStringLiteral(
                "Are you sure you want to leave the test? Your answers are kept, and its time keeps running.")));
        EXPECT_TRUE(ts::showsText(m_window.get(), QStringLiteral("Question: 3/5"), ts::TextMatch::Contains))
            << "NO left the test";
        return;
    }
    // The answers are in the journal as made; the countdown's note follows
    // within the journal's interval for times. Then the step reports where
    // the exam stands and waits to be killed.
    (void)ts::waitFor([] { return false; }, 7s);
    screenshot(QStringLiteral("38-exam-before-the-kill"));
    std::printf("%shome=%s countdown=%lld counts=%s\n", kHeldLine, qUtf8Printable(m_home.path()),
                static_cast<long long>(countdownSeconds(m_window.get())), qUtf8Printable(examCounts(m_window.get())));
    std::fflush(stdout);
    (void)ts::waitFor([] { return false; }, kStartTimeout);
}

// From the sectional mock's "Attempt" through the gate, the pre-test sheet
// and the instructions into the exam.
void enterTheSectionalMock(QWidget* window, const std::function<bool(const QString&)>& waitFor)
{
    ASSERT_TRUE(waitFor(QStringLiteral("Before You Begin"))) << "the series asks the pre-test questions";
    for (const char* field : {"District", "Category", "Gender"}) {
        auto* box = window->findChild<QComboBox*>(QString::fromLatin1(field));
        ASSERT_TRUE(box) << field;
        box->setCurrentIndex(1);
    }
    ASSERT_TRUE(ts::clickText(window, QStringLiteral("Continue")));
    ASSERT_TRUE(waitFor(QStringLiteral("Agree and Continue"))) << "the instructions are not shown";
    ASSERT_TRUE(ts::clickText(window, QStringLiteral("Agree and Continue")));
    ASSERT_TRUE(waitFor(QStringLiteral("Save & Next"))) << "the exam does not open";
}

// An attempt submitted for real: the first question answered, "Submit
// Test" from the side panel, the confirmation, the upload and the end
// request to the platform, which records the attempt; the result dialog then
// loads it back ("Test_Series/test_attempt_with_urls") and opens the new
// result screen with the platform's rank and analysis; back in the series,
// which lists the test as attempted now, its card opens the classic screen.
TEST_F(E2eStartup, ASubmittedAttemptOpensItsResultThroughTheResultDialog)
{
    startApp();
    ASSERT_TRUE(useThePlatformsNetworkTime()) << "the platform names no network-time server";
    signInToHome();
    ASSERT_TRUE(openTheSectionalMocks());
    ASSERT_TRUE(tapOnTestCard(QStringLiteral("Sectional Mock 1"), QStringLiteral("Attempt")));
    enterTheSectionalMock(m_window.get(), [this](const QString& text) { return waitForText(text); });
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(waitForText(QStringLiteral("Question: 1/5"), ts::TextMatch::Contains));
    QWidget* tile = nullptr;
    for (QWidget* widget : m_window->findChildren<QWidget*>(QStringLiteral("QuestionOptionTile")))
        if (!tile && widget->isVisible())
            tile = widget;
    ASSERT_TRUE(tile) << "the question shows no options";
    QTest::mouseClick(tile, Qt::LeftButton);
    (void)ts::waitFor([] { return false; }, kSettle);

    ASSERT_TRUE(askToSubmitTheExam());
    (void)ts::waitFor([] { return false; }, kSettle);
    screenshot(QStringLiteral("78-submission-confirm"));
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("YES")));

    ASSERT_TRUE(waitForText(QStringLiteral("Your test has ended. Please click on View Result to proceed.")))
        << "the end request was not accepted";
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("VIEW RESULT")));

    ASSERT_TRUE(waitForText(QStringLiteral("Question Stats"))) << "the new result screen does not open";
    // The first option of question 1 is wrong: -0.5 of the paper's 10 marks.
    EXPECT_TRUE(waitForText(QStringLiteral("-0.5 / 10.0"))) << "the result computed from the uploaded answers";
    EXPECT_TRUE(waitForText(QStringLiteral("95.42"))) << "the platform's percentile";
    EXPECT_FALSE(ts::showsText(m_window.get(), QStringLiteral("Save & Next"))) << "the exam is closed";
    EXPECT_TRUE(waitForText(QStringLiteral("Mark Distribution"))) << "the platform's analysis";
    (void)ts::waitFor([] { return false; }, kSettle);
    screenshot(QStringLiteral("79-submitted-result"));
    // Further down, the answer summary lists the incorrect question, whose
    // card opens its solution.
    ASSERT_TRUE(scrollUntilShown(QStringLiteral("Solutions"))) << "the result shows no answer summary";
    QWidget* summary = m_window->findChild<QWidget*>(QStringLiteral("AnswerSummary"));
    ASSERT_TRUE(summary);
    ASSERT_TRUE(ts::clickText(summary, QStringLiteral("Incorrect")));
    ASSERT_TRUE(scrollUntilShown(QStringLiteral("See Full Solution"))) << "the incorrect question has no card";
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("See Full Solution")));
    const bool solution = waitForText(QStringLiteral("Full Solution"));
    (void)ts::waitFor([] { return false; }, kSettle);
    screenshot(QStringLiteral("95-submitted-result-solution"));
    ASSERT_TRUE(solution) << "the solution page did not open";
    QTest::keyClick(m_window->focusWidget() ? m_window->focusWidget() : m_window.get(), Qt::Key_Escape);
    ASSERT_TRUE(waitForText(QStringLiteral("Question Stats")));

    // The card of the attempted test under the other configuration value:
    // "View Result" loads the recorded attempt onto the classic screen.
    ASSERT_TRUE(drive("use-classic-test-result"));
    QTest::keyClick(m_window->focusWidget() ? m_window->focusWidget() : m_window.get(), Qt::Key_Escape);
    ASSERT_TRUE(tapOnTestCard(QStringLiteral("Sectional Mock 1"), QStringLiteral("View Result")))
        << "the series does not list the test as attempted";
    ASSERT_TRUE(waitForText(QStringLiteral("Results"))) << "the classic result screen does not open";
    EXPECT_TRUE(waitForText(QStringLiteral("Rank : 12 / 240")));
    EXPECT_TRUE(ts::showsText(m_window.get(), QStringLiteral("Correct")));
    (void)ts::waitFor([] { return false; }, kSettle);
    screenshot(QStringLiteral("80-submitted-result-classic"));
}

// The stored attempt of a two-section test on both result screens, from its
// card in the series Home's tests tile lists: the result dialog loads the
// attempt and its answer file and computes the result, with the rank, the
// top scorers and the analysis from the platform.
TEST_F(E2eStartup, AComputedResultShowsOnTheNewAndTheClassicResultScreens)
{
    startApp({}, ts::PlatformProcess::Log::Keep);
    signInToHome();
    const auto scrollTo = [this](const char* area, const QString& text) {
        auto* scroll = m_window->findChild<QScrollArea*>(QString::fromLatin1(area));
        QWidget* target = ts::findWidget(m_window.get(), text);
        // The target at the top of the area.
        if (scroll && target)
            scroll->verticalScrollBar()->setValue(target->mapTo(scroll->widget(), QPoint()).y());
        (void)ts::waitFor([] { return false; }, kSettle);
    };
    const QString test = QStringLiteral("Sectional Mock 2");

    ASSERT_TRUE(openTheSectionalMocks());
    const RoadTimer resultRoad("a series test's View Result to its result screen");
    ASSERT_TRUE(tapOnTestCard(test, QStringLiteral("View Result")));
    ASSERT_TRUE(waitForText(QStringLiteral("Question Stats"), ts::TextMatch::Exact, kStartTimeout, &resultRoad));
    EXPECT_TRUE(platformLogged(QStringLiteral("GET /documents/tests/sectional_mock_2_answers -> 200")))
        << "the stored attempt's answer file was not loaded";
    EXPECT_TRUE(waitForText(QStringLiteral("12 / 240"))) << "the platform's rank";
    // Two right (+2 each), two wrong (-0.5 each), one left of the paper's 10
    // marks.
    EXPECT_TRUE(ts::showsText(m_window.get(), QStringLiteral("3.0 / 10.0")));
    EXPECT_TRUE(ts::showsText(m_window.get(), QStringLiteral("50.0 %")));
    EXPECT_TRUE(waitForText(QStringLiteral("Mark Distribution"))) << "the platform's analysis";
    EXPECT_TRUE(ts::showsText(m_window.get(), QStringLiteral("Asha Verma"))) << "the platform's top scorers";
    (void)ts::waitFor([] { return false; }, kSettle);
    screenshot(QStringLiteral("54-new-result"));
    scrollTo("newTestResultColumn", QStringLiteral("Section wise stats"));
    // The first section's two right answers took 35 and 30 seconds.
    EXPECT_TRUE(ts::showsText(m_window.get(), QStringLiteral("In 01:05 sec")));
    screenshot(QStringLiteral("55-new-result-sections"));

    ASSERT_TRUE(drive("use-classic-test-result"));
    QTest::keyClick(m_window->focusWidget() ? m_window->focusWidget() : m_window.get(), Qt::Key_Escape);
    ASSERT_TRUE(tapOnTestCard(test, QStringLiteral("View Result")));
    ASSERT_TRUE(waitForText(QStringLiteral("Results")));
    EXPECT_TRUE(waitForText(QStringLiteral("Rank : 12 / 240")));
    EXPECT_TRUE(ts::showsText(m_window.get(), QStringLiteral("Percentile : 95.42")));
    EXPECT_TRUE(ts::showsText(m_window.get(), QStringLiteral("View PDF")));
    (void)ts::waitFor([] { return false; }, kSettle);
    screenshot(QStringLiteral("56-classic-result"));
    scrollTo("overviewScroll", QStringLiteral("Section Stats"));
    EXPECT_TRUE(ts::showsText(m_window.get(), QStringLiteral("Cutt off score")));
    screenshot(QStringLiteral("57-classic-result-sections"));
    EXPECT_EQ(missingFixtures(), QStringList()) << "requests without a fixture";
}

// A slow reply holds the splash and then the start goes on.
TEST_F(E2eStartup, SlowConfigurationHoldsTheSplashThenGoesOn)
{
    startApp({QStringLiteral("--fault"), QStringLiteral("get/configuration=slow")});
    (void)ts::waitFor([] { return false; }, 3s);
    screenshot(QStringLiteral("03-slow-reply-splash"));
    EXPECT_FALSE(ts::showsText(m_window.get(), kWelcome));
    EXPECT_TRUE(waitForText(kWelcome));
    screenshot(QStringLiteral("04-slow-reply-welcome"));
}

// The exam of the walk above outlives a hard kill: the walk runs in a process
// of its own (this program, that step alone) and holds in the exam; that
// process, App in it, is killed with SIGKILL. The app starts again on the same
// data folders and the card is opened again: past the gate and the
// instructions (the pre-test questions are not asked again) the exam shows the
// same answers, and the time the app was down has come off the countdown.
TEST_F(E2eStartup, AnExamKilledHardResumesWithItsAnswersAndItsDowntimeCounted)
{
    QProcess first;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kHoldInTheExam), QStringLiteral("1"));
    first.setProcessEnvironment(environment);
    first.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // A group of its own, so the kill takes its platform and web processes too.
    first.setChildProcessModifier([] { (void)::setpgid(0, 0); });
    first.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral(
                    "--gtest_filter=E2eStartup.ATestCardLeadsThroughTheGateTheSheetAndTheInstructionsIntoTheExam")});
    ASSERT_TRUE(first.waitForStarted(10000));
    const auto killFirst = qScopeGuard([&first] {
        if (first.state() != QProcess::NotRunning)
            (void)::kill(-pid_t(first.processId()), SIGKILL);
        (void)first.waitForFinished(10000);
    });
    QByteArray output;
    static const QRegularExpression heldLine(QString::fromLatin1(kHeldLine) +
                                             QStringLiteral(R"(home=(\S+) countdown=(-?\d+) counts=(.*))"));
    QRegularExpressionMatch held;
    ASSERT_TRUE(ts::waitFor(
        [&] {
            output += first.readAllStandardOutput();
            held = heldLine.match(QString::fromUtf8(output));
            return held.hasMatch() || first.state() == QProcess::NotRunning;
        },
        std::chrono::seconds(120)))
        << "the walk into the exam did not hold";
    ASSERT_TRUE(held.hasMatch()) << "the walk into the exam failed:\n" << output.toStdString();
    const qint64 heldCountdown = held.captured(2).toLongLong();
    const QString heldCounts = held.captured(3).trimmed();
    ASSERT_GT(heldCountdown, 0);
    ASSERT_TRUE(heldCounts.contains(u' ') && !heldCounts.contains(u'?'))
        << "no side panel: " << heldCounts.toStdString();

    ASSERT_EQ(::kill(-pid_t(first.processId()), SIGKILL), 0);
    QElapsedTimer down;
    down.start();
    ASSERT_TRUE(first.waitForFinished(10000));
    EXPECT_EQ(first.exitStatus(), QProcess::CrashExit);
    // The killed app's data folders become this step's.
    const QDir killedHome(held.captured(1));
    for (const char* folder : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"}) {
        const QString name = QString::fromLatin1(folder);
        ASSERT_TRUE(!killedHome.exists(name) || QDir().rename(killedHome.filePath(name), m_home.filePath(name)))
            << folder;
    }
    (void)QDir(killedHome).removeRecursively();
    // Some downtime beyond the start's own.
    (void)ts::waitFor([] { return false; }, 5s);

    startApp();
    ASSERT_TRUE(useThePlatformsNetworkTime());
    ASSERT_TRUE(waitForText(QStringLiteral("Hello, Aarav Sharma"), ts::TextMatch::Contains))
        << "the restarted app did not keep the sign-in";
    ASSERT_TRUE(openTheSectionalMocks());
    ASSERT_TRUE(tapOnTestCard(QStringLiteral("Sectional Mock 1"), QStringLiteral("Attempt")));
    ASSERT_TRUE(waitForText(QStringLiteral("Agree and Continue"))) << "the instructions are not shown";
    EXPECT_FALSE(ts::showsText(m_window.get(), QStringLiteral("Before You Begin")));
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Agree and Continue")));
    ASSERT_TRUE(waitForText(QStringLiteral("Save & Next"))) << "the exam does not open";

    // The countdown shows the held time less the downtime once network time
    // is known; without the deduction it would show the held time or more.
    qint64 resumed = -1;
    const bool deducted = ts::waitFor(
        [&] {
            resumed = countdownSeconds(m_window.get());
            return resumed >= 0 && std::llabs(resumed - (heldCountdown - down.elapsed() / 1000)) <= 3;
        },
        kStartTimeout);
    const qint64 downSeconds = down.elapsed() / 1000;
    EXPECT_TRUE(deducted) << "held " << heldCountdown << " s, down " << downSeconds << " s, resumed " << resumed
                          << " s";
    EXPECT_EQ(examCounts(m_window.get()), heldCounts) << "the resumed exam's answers differ";
    if (auto* menu = m_window->findChild<QToolButton*>(QStringLiteral("ExamMenu")))
        menu->click();
    (void)ts::waitFor([] { return false; }, kSettle);
    screenshot(QStringLiteral("39-exam-resumed-after-the-kill"));
}

// The Store tab's catalogue down the platform's folder tree: a folder opens
// over Home, its sub-folder takes its place, and a bought course of the third
// level opens its tab set; back climbs the tree a level at a time to its top
// and then to the Store.
TEST_F(E2eStartup, TheStoreWalksDownTheFolderTreeToACoursesTabsAndBackUp)
{
    startApp({}, ts::PlatformProcess::Log::Keep);
    signInToHome();
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Store")));
    const bool top = waitForText(QStringLiteral("Engineering Entrance"));
    screenshot(QStringLiteral("35-store-folder-tree"));
    ASSERT_TRUE(top) << "the Store tab listed no folders";

    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Engineering Entrance")));
    ASSERT_TRUE(waitForText(QStringLiteral("JEE Crash Course 2026"))) << "the folder did not open";
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("JEE Main")));
    const bool third = waitForText(QStringLiteral("JEE Main Complete Batch"));
    screenshot(QStringLiteral("36-folder-tree-third-level"));
    ASSERT_TRUE(third) << "the sub-folder did not open";
    EXPECT_TRUE(ts::showsText(m_window.get(), QStringLiteral("JEE Main Test Series")));
    EXPECT_FALSE(ts::showsText(m_window.get(), QStringLiteral("JEE Crash Course 2026"))) << "the level above stays";

    const RoadTimer detailsRoad("a Store course's row to its course screen");
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("JEE Main Complete Batch")));
    // The platform's configuration names the tabs; the course's own lecture
    // course follows them.
    const bool tabSet = ts::waitFor(
        [this] {
            const auto* body = m_window->findChild<QWidget*>(QStringLiteral("FolderCourseDetailsBody"));
            return body && body->isVisible() && ts::showsText(m_window.get(), QStringLiteral("Lecture 1"));
        },
        kStartTimeout);
    detailsRoad.ready();
    (void)ts::waitFor([] { return false; }, kSettle);
    screenshot(QStringLiteral("37-folder-course-tab-set"));
    ASSERT_TRUE(tabSet) << "the bought course did not open its tab set";
    for (const char* tab : {"Live", "Content", "Tests"})
        EXPECT_TRUE(ts::showsText(m_window.get(), QString::fromLatin1(tab))) << tab;
    // The course comes with a Telegram group: its invite strip sits above the
    // tab set (not tapped here, as that hands the link to the desktop).
    const bool banner = waitForText(QStringLiteral("Join our Telegram Group"));
    screenshot(QStringLiteral("37-folder-course-telegram-banner"));
    ASSERT_TRUE(banner) << "no Telegram invite above the tabs";
    const QWidget* strip = m_window->findChild<QWidget*>(QStringLiteral("TelegramLinkReminderWidget"));
    const QWidget* firstTab = ts::findWidget<QWidget>(m_window.get(), QStringLiteral("Live"));
    ASSERT_TRUE(strip && firstTab);
    EXPECT_LT(strip->mapTo(m_window.get(), QPoint(0, strip->height())).y(),
              firstTab->mapTo(m_window.get(), QPoint(0, 0)).y())
        << "the invite is not above the tab set";

    // Up the tree to its top, which lists what the Store's category does not,
    // then out to the Store.
    for (const char* shown :
         {"JEE Main Complete Batch", "JEE Crash Course 2026", "Medical Entrance", "JEE Main Test Series"}) {
        QTest::keyClick(m_window->focusWidget() ? m_window->focusWidget() : m_window.get(), Qt::Key_Escape);
        ASSERT_TRUE(waitForText(QString::fromUtf8(shown))) << "back did not return to " << shown;
    }
    const QList<QWidget*> levels = m_window->findChildren<QWidget*>(QStringLiteral("FolderLevelCoursesScreen"));
    EXPECT_TRUE(std::none_of(levels.begin(), levels.end(), [](const QWidget* level) { return level->isVisible(); }))
        << "back did not end on the Store tab";
    EXPECT_EQ(missingFixtures(), QStringList()) << "requests without a fixture";
}

} // namespace

// A folder course's "Content" tab lists its top level with its marks and
// locks; a folder opens its own list, a search narrows it, a PDF item opens
// its viewer (a placeholder until the viewer is built), and back climbs out
// of the folder to the course's tabs again.
TEST_F(E2eStartup, AFolderCoursesContentIsBrowsedDownAFolderSearchedAndLeft)
{
    startApp();
    signInToHome();
    ASSERT_TRUE(tapTile(QStringLiteral("NEET 2027 Course")));
    ASSERT_TRUE(waitForText(QStringLiteral("NEET Dropper Batch")));
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("NEET Dropper Batch")));
    // The course screen's tab bar names its tabs.
    ASSERT_TRUE(waitForText(QStringLiteral("Content"))) << "the course screen shows no Content tab";
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Content")));
    const QString firstItem = QStringLiteral("Orientation Session — How the Batch Works");
    const bool listed = waitForText(firstItem);
    screenshot(QStringLiteral("43-folder-course-content"));
    ASSERT_TRUE(listed) << "the content tab listed nothing";
    EXPECT_TRUE(waitForText(QStringLiteral("12 Videos | 2 Tests | 3 Files"))) << "no folder counts";

    ASSERT_TRUE(tapContentTile(QStringLiteral("Physics")));
    const bool folder = waitForText(QStringLiteral("Units and Measurements"));
    screenshot(QStringLiteral("44-folder-course-sub-folder"));
    ASSERT_TRUE(folder) << "the Physics folder did not open";

    QLineEdit* search = nullptr;
    for (QLineEdit* field : m_window->findChildren<QLineEdit*>())
        if (field->isVisible() && field->placeholderText() == u"Search")
            search = field;
    ASSERT_TRUE(search) << "no search field over the folder";
    QTest::keyClicks(search, QStringLiteral("formula"));
    QTest::keyClick(search, Qt::Key_Return);
    const bool narrowed =
        ts::waitFor([&] { return !ts::showsText(m_window.get(), QStringLiteral("Units and Measurements")); },
                    kStartTimeout) &&
        waitForText(QStringLiteral("Physics Formula Booklet"));
    screenshot(QStringLiteral("45-folder-course-search"));
    ASSERT_TRUE(narrowed) << "the search did not narrow the folder";

    ASSERT_TRUE(tapContentTile(QStringLiteral("Physics Formula Booklet")));
    EXPECT_TRUE(waitForText(QStringLiteral("MyPDFViewer"), ts::TextMatch::Contains)) << "the PDF did not open";
    QTest::keyClick(m_window->focusWidget() ? m_window->focusWidget() : m_window.get(), Qt::Key_Escape);
    ASSERT_TRUE(waitForText(QStringLiteral("Physics Formula Booklet")));
    // Back from a first-level folder closes it: the course's tabs again.
    QTest::keyClick(m_window->focusWidget() ? m_window->focusWidget() : m_window.get(), Qt::Key_Escape);
    const bool back =
        ts::waitFor([&] { return !ts::showsText(m_window.get(), QStringLiteral("Physics Formula Booklet")); },
                    kStartTimeout) &&
        waitForText(firstItem);
    screenshot(QStringLiteral("46-folder-course-content-back"));
    EXPECT_TRUE(back) << "back did not return to the course's content";
}

// Home's test-pass tile opens the test-pass catalogue on the platform's
// test-pass API: its exam categories, a category's series, a series' tests;
// back at Home, the tests tile's list comes from the app's own API again
// (the test-pass API lists other series).
TEST_F(E2eStartup, TheTestPassTileLeadsThroughACategoryAndASeriesToItsTestsAndBack)
{
    startApp({}, ts::PlatformProcess::Log::Keep);
    signInToHome();
    const auto back = [this] {
        QTest::keyClick(m_window->focusWidget() ? m_window->focusWidget() : m_window.get(), Qt::Key_Escape);
    };

    ASSERT_TRUE(tapTile(QStringLiteral("Test Pass")));
    const bool catalogue = waitForText(QStringLiteral("JEE Main — Test Pass Grand Mocks"));
    screenshot(QStringLiteral("47-test-pass-catalogue"));
    ASSERT_TRUE(catalogue) << "the test-pass tile showed no series of its first category";
    EXPECT_TRUE(ts::showsText(m_window.get(), QStringLiteral("Exam Categories")));
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("NEET")));
    EXPECT_TRUE(waitForText(QStringLiteral("NEET — Test Pass Full Syllabus Mocks")));
    EXPECT_FALSE(ts::showsText(m_window.get(), QStringLiteral("NEET — Test Pass Free Sampler")))
        << "a free series is not for sale";
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("JEE Main")));
    ASSERT_TRUE(waitForText(QStringLiteral("JEE Main — Test Pass Grand Mocks")));

    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("JEE Main — Test Pass Grand Mocks")));
    const bool tests = waitForText(QStringLiteral("Grand Mock 1"));
    screenshot(QStringLiteral("48-test-pass-series-tests"));
    ASSERT_TRUE(tests) << "the one-subject series did not open its tests from the test-pass API";

    back();
    ASSERT_TRUE(waitForText(QStringLiteral("Exam Categories")));
    back();
    ASSERT_TRUE(waitForText(QStringLiteral("Hello, Aarav Sharma"), ts::TextMatch::Contains));
    ASSERT_TRUE(tapTile(QStringLiteral("Test Series")));
    const bool ownList = waitForText(QStringLiteral("NEET 2027 — Chapter-wise Tests"));
    screenshot(QStringLiteral("49-tests-tile-on-the-app-root"));
    ASSERT_TRUE(ownList) << "the tests tile's list did not come from the app's own API";
    EXPECT_FALSE(ts::showsText(m_window.get(), QStringLiteral("JEE Main — Test Pass Grand Mocks")));
    EXPECT_EQ(missingFixtures(), QStringList()) << "requests without a fixture";
}

// The drawer's "Live Classes" opens the timetable of every bought course's
// live classes; a folder course not bought opens on its overview; its "Live"
// tab lists the live and upcoming classes with the past ones in a second
// tab; a classic course's topic lists its recorded videos, PDFs and quiz.
TEST_F(E2eStartup, ACoursesOverviewItsClassListsAndTheTimetable)
{
    startApp();
    signInToHome();
    ASSERT_TRUE(openFromDrawer(QStringLiteral("Live Classes")));
    const bool timetable = waitForText(QStringLiteral("Organic Chemistry: Reaction Mechanisms")) &&
                           waitForText(QStringLiteral("Live at 17 Dec 2026 05:00 PM"));
    (void)ts::waitFor([] { return false; }, kSettle);
    screenshot(QStringLiteral("61-video-timetable"));
    ASSERT_TRUE(timetable) << "the timetable listed no classes";
    QTest::keyClick(m_window->focusWidget() ? m_window->focusWidget() : m_window.get(), Qt::Key_Escape);
    ASSERT_TRUE(waitForText(QStringLiteral("Hello, Aarav Sharma"), ts::TextMatch::Contains));

    ASSERT_TRUE(tapTile(QStringLiteral("NEET 2027 Course")));
    ASSERT_TRUE(waitForText(QStringLiteral("NEET Dropper Batch")));
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("NEET Dropper Batch")));
    const bool overview = waitForText(QStringLiteral("Description"));
    (void)ts::waitFor([] { return false; }, kSettle);
    screenshot(QStringLiteral("58-folder-course-overview"));
    ASSERT_TRUE(overview) << "the course did not open on its overview";

    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Live")));
    // The past classes wait in the second tab.
    const bool live =
        waitForText(QStringLiteral("Live Now: Human Physiology Doubt Clinic")) &&
        ts::waitFor([this] { return m_window->findChild<QWidget*>(QStringLiteral("PreviousLiveUpcomming")); },
                    kStartTimeout);
    (void)ts::waitFor([] { return false; }, kSettle);
    screenshot(QStringLiteral("59-folder-course-live-upcoming"));
    ASSERT_TRUE(live) << "the live tab listed no classes";
    EXPECT_TRUE(ts::showsText(m_window.get(), QStringLiteral("Live at 18 Dec 2026 06:00 PM")));

    // Back to Home, then its "My Courses" tab.
    for (const char* shown : {"NEET Dropper Batch", "Hello, Aarav Sharma"}) {
        QTest::keyClick(m_window->focusWidget() ? m_window->focusWidget() : m_window.get(), Qt::Key_Escape);
        ASSERT_TRUE(waitForText(QString::fromUtf8(shown), ts::TextMatch::Contains))
            << "back did not return to " << shown;
    }
    ASSERT_TRUE(openTheMyCoursesTab(QStringLiteral("NEET 2027 — Physics Foundation")));
    ASSERT_TRUE(viewMyCourse(QStringLiteral("NEET 2027 — Physics Foundation")));
    ASSERT_TRUE(waitForText(QStringLiteral("Physics")));
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Physics")));
    ASSERT_TRUE(waitForText(QStringLiteral("Kinematics")));
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Kinematics")));
    const bool recorded = waitForText(QStringLiteral("Motion in a Straight Line — Lecture 1")) &&
                          waitForText(QStringLiteral("Kinematics Formula Notes"));
    (void)ts::waitFor([] { return false; }, kSettle);
    screenshot(QStringLiteral("60-course-recorded-list"));
    EXPECT_TRUE(recorded) << "the topic listed no recorded classes";
}

// Home's search button opens the global search: a term finds the platform's
// folder courses and test series in tabs, and a course opens its course
// screen. The side drawer lists the app settings' rows and its "Home" goes
// back to the root Home; the "My Courses" tab is My Zone with its two tabs.
namespace {

// The tab bars showing under `root`: their labels, and a tap on one.
QStringList e2eTabLabels(QWidget* root)
{
    QStringList labels;
    for (const QTabBar* bar : root->findChildren<QTabBar*>())
        if (bar->isVisible())
            for (int i = 0; i < bar->count(); ++i)
                labels.push_back(bar->tabText(i));
    return labels;
}

bool e2eTapTab(QWidget* root, const QString& label)
{
    for (QTabBar* bar : root->findChildren<QTabBar*>())
        if (bar->isVisible())
            for (int i = 0; i < bar->count(); ++i)
                if (bar->tabText(i) == label) {
                    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(i).center());
                    return true;
                }
    return false;
}

} // namespace

TEST_F(E2eStartup, AGlobalSearchFindsACourseTheDrawerOpensAndMyZoneShowsItsTabs)
{
    startApp();
    signInToHome();
    const auto showsScreen = [this](const QString& name) {
        const QList<QWidget*> screens = m_window->findChildren<QWidget*>(name);
        return std::any_of(screens.begin(), screens.end(), [](const QWidget* each) { return each->isVisible(); });
    };
    QToolButton* searchButton = nullptr;
    ASSERT_TRUE(
        ts::waitFor([&] { return (searchButton = ts::visibleToolButton(m_window.get(), QStringLiteral("Search"))); },
                    kStartTimeout))
        << "Home's app bar showed no search button";
    searchButton->click();
    ASSERT_TRUE(ts::waitFor([&] { return showsScreen(QStringLiteral("Search")); }, kStartTimeout));
    ASSERT_TRUE(ts::typeInto(m_window.get(), QStringLiteral("Search"), QStringLiteral("NEET")));
    QTest::keyClick(m_window->findChild<QLineEdit*>(QStringLiteral("searchField")), Qt::Key_Return);
    const bool found = ts::waitFor([&] { return e2eTabLabels(m_window.get()).contains(QStringLiteral("Courses (2)")); },
                                   kStartTimeout);
    (void)ts::waitFor([] { return false; }, kSettle);
    screenshot(QStringLiteral("62-global-search"));
    ASSERT_TRUE(found) << "the search showed no course tab";
    // Equal counts keep the order Tests, Courses.
    EXPECT_EQ(e2eTabLabels(m_window.get()), (QStringList{QStringLiteral("Tests (2)"), QStringLiteral("Courses (2)")}));
    ASSERT_TRUE(e2eTapTab(m_window.get(), QStringLiteral("Courses (2)")));
    ASSERT_TRUE(waitForText(QStringLiteral("NEET Dropper Batch")));
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("NEET Dropper Batch")));
    ASSERT_TRUE(
        ts::waitFor([&] { return showsScreen(QStringLiteral("FolderLevelCoursesDetailScreen")); }, kStartTimeout))
        << "the found course did not open";
    for (const char* page : {"FolderLevelCoursesDetailScreen", "Search"}) {
        QTest::keyClick(m_window->focusWidget() ? m_window->focusWidget() : m_window.get(), Qt::Key_Escape);
        ASSERT_TRUE(ts::waitFor([&] { return !showsScreen(QString::fromLatin1(page)); }, kStartTimeout)) << page;
    }

    auto* drawerButton = m_window->findChild<QToolButton*>(QStringLiteral("homeDrawerButton"));
    ASSERT_TRUE(drawerButton);
    drawerButton->click();
    const bool drawer = waitForText(QStringLiteral("Privacy Policy"));
    (void)ts::waitFor([] { return false; }, kSettle);
    screenshot(QStringLiteral("63-side-drawer"));
    ASSERT_TRUE(drawer) << "the drawer did not list the app settings' rows";
    // Each row leads with an icon on the row's own background.
    const QList<QWidget*> rows = m_window->findChildren<QWidget*>(QStringLiteral("navDrawerItem"));
    EXPECT_FALSE(rows.isEmpty());
    for (QWidget* row : rows) {
        const QList<QWidget*> parts = row->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        ASSERT_FALSE(parts.isEmpty()) << row->accessibleName().toStdString();
        const QImage shown = row->grab().toImage();
        // The leading part is as wide as its icon and centres it.
        const QRect part = parts.first()->geometry();
        QRect square(0, 0, part.width(), part.width());
        square.moveCenter(part.center());
        const QImage leading = shown.copy(square);
        const double coverage = e2eIconCoverage(leading, shown.pixel(1, 1));
        EXPECT_GT(coverage, 0.05) << row->accessibleName().toStdString();
        EXPECT_LT(coverage, kE2eIconMaxCoverage) << row->accessibleName().toStdString();
    }
    EXPECT_TRUE(ts::showsText(m_window.get(), QStringLiteral("Logout")));
    // A policy row opens the institute's page in the app.
    ASSERT_TRUE(
        ts::clickText(m_window->findChild<QWidget*>(QStringLiteral("NavDrawer")), QStringLiteral("Privacy Policy")));
    QWidget* policy = webPageTitled(QStringLiteral("Privacy Policy"));
    (void)ts::waitFor([] { return false; }, kSettle);
    screenshot(QStringLiteral("63-privacy-policy"));
    ASSERT_TRUE(policy) << "the drawer's policy row opened no page";
    EXPECT_TRUE(selectAllOf(policy, QStringLiteral("We never sell your data.")));
    QTest::keyClick(m_window->focusWidget() ? m_window->focusWidget() : m_window.get(), Qt::Key_Escape);
    const QPointer<QWidget> shownPolicy = policy;
    ASSERT_TRUE(ts::waitFor([&] { return !shownPolicy || !shownPolicy->isVisible(); }, kStartTimeout));
    drawerButton->click();
    ASSERT_TRUE(waitForText(QStringLiteral("Privacy Policy")));
    ASSERT_TRUE(ts::clickText(m_window->findChild<QWidget*>(QStringLiteral("NavDrawer")), QStringLiteral("Home")));
    ASSERT_TRUE(ts::waitFor([&] { return !showsScreen(QStringLiteral("NavDrawer")); }, kStartTimeout));
    ASSERT_TRUE(waitForText(QStringLiteral("Hello, Aarav Sharma"), ts::TextMatch::Contains));

    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("My Courses")));
    const bool myZone = ts::waitFor([&] { return showsScreen(QStringLiteral("MyZone")); }, kStartTimeout);
    (void)ts::waitFor([] { return false; }, kSettle);
    screenshot(QStringLiteral("64-my-zone"));
    ASSERT_TRUE(myZone) << "the My Courses tab did not show My Zone";
    QWidget* zone = nullptr;
    for (QWidget* each : m_window->findChildren<QWidget*>(QStringLiteral("MyZone")))
        if (each->isVisible())
            zone = each;
    ASSERT_TRUE(zone);
    EXPECT_EQ(e2eTabLabels(zone), (QStringList{QStringLiteral("Courses"), QStringLiteral("Tests")}));
    ASSERT_TRUE(e2eTapTab(zone, QStringLiteral("Tests")));
    (void)ts::waitFor([] { return false; }, kSettle);
    screenshot(QStringLiteral("66-my-zone-tests"));
}

// From Home the shorts feed opens: the first short plays and, at its end, the
// next one follows by itself. The platform's "SHORTS" tile opens the bytes
// screen and the bottom bar has no Shorts tab here, and the live classes that
// place the free-preview bar are not built yet: App's end-to-end driver opens
// the feed as the Shorts tile will, and a free preview as the live players
// will, whose countdown runs.
TEST_F(E2eStartup, TheShortsFeedPlaysAShortAndTheNextFollows)
{
    startApp();
    signInToHome();
    ASSERT_TRUE(drive("open-video-shorts"));
    const auto playing = [this](const char* clip) {
        return ts::waitFor(
            [&] {
                for (const QWidget* page : m_window->findChildren<QWidget*>(QStringLiteral("ShortsPlayer")))
                    if (page->isVisible() && page->property("ready").toBool() &&
                        page->property("videoUrl").toString().endsWith(QLatin1String(clip)) &&
                        page->property("position").toDouble() > 0.3)
                        return true;
                return false;
            },
            kStartTimeout);
    };
    const bool first = playing("short-1.mp4");
    screenshot(QStringLiteral("75-shorts-first-playing"));
    ASSERT_TRUE(first) << "the first short did not play";
    const bool second = playing("short-2.mp4");
    screenshot(QStringLiteral("76-shorts-next-follows"));
    ASSERT_TRUE(second) << "the next short did not follow";
    const auto* pager = m_window->findChild<QWidget*>(QStringLiteral("ShortsPager"));
    ASSERT_NE(pager, nullptr);
    EXPECT_EQ(pager->property("page").toInt(), 1);

    const QString url = m_platform->origin() + QStringLiteral("/media/protected/hls/master.m3u8");
    ASSERT_TRUE(drive(("open-free-preview:" + url).toUtf8().constData()));
    ASSERT_TRUE(waitForText(QStringLiteral("Time remaining")));
    const bool counting = ts::waitFor(
        [&] {
            const auto* left = m_window->findChild<QLabel*>(QStringLiteral("previewTimeRemaining"));
            return left && left->isVisible() && left->text() != u"10 min 0 sec" && left->text().endsWith(u" sec");
        },
        kStartTimeout);
    (void)ts::waitFor([] { return false; }, kSettle);
    screenshot(QStringLiteral("77-free-preview-bar"));
    EXPECT_TRUE(counting) << "the free-preview countdown did not run";
}

// Home's test-maker tile: two series chosen, the sections paged in by
// scrolling and two of them chosen, counts and a time limit typed; the exam
// opens on the paper the platform generates, is submitted, and its result is
// worked out on the device from the answers in hand.
TEST_F(E2eStartup, TheTestMakerTileComposesATestThatIsTakenAndSubmitted)
{
    startApp();
    signInToHome();
    composeATestMakerTest();
    ASSERT_FALSE(HasFatalFailure());
    const RoadTimer examRoad("the test maker's Submit to its test's first question");
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Submit")));
    ASSERT_TRUE(waitForText(QStringLiteral("Question: 1/"), ts::TextMatch::Contains, kStartTimeout, &examRoad))
        << "no generated paper";
    ASSERT_TRUE(waitForText(QStringLiteral("Custom Test"), ts::TextMatch::Contains)) << "the exam did not open";
    EXPECT_TRUE(examShowsQuestion(QStringLiteral("What is 12 × 3?"))) << "the exam shows no question text";
    QWidget* option = nullptr;
    ASSERT_TRUE(ts::waitFor(
        [&] {
            for (QWidget* widget : m_window->findChildren<QWidget*>(QStringLiteral("QuestionOptionTile")))
                if (!option && widget->isVisible())
                    option = widget;
            return option != nullptr;
        },
        kStartTimeout))
        << "the generated question shows no options";
    QTest::mouseClick(option, Qt::LeftButton);
    (void)ts::waitFor([] { return false; }, kSettle);
    screenshot(QStringLiteral("90-test-maker-exam"));
    ASSERT_TRUE(escAsksBeforeLeavingTheExam(
        QStringLiteral("90-test-maker-esc-asks"),
        QStringLiteral("Are you sure you want to leave the test? Your answers will be lost.")));

    ASSERT_TRUE(askToSubmitTheExam());
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("YES")));
    ASSERT_TRUE(waitForText(QStringLiteral("Your test has ended. Please click on View Result to proceed.")));
    screenshot(QStringLiteral("91-test-maker-submitted"));
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("VIEW RESULT")));
    ASSERT_TRUE(waitForText(QStringLiteral("Question Stats"))) << "the result screen did not open";
    EXPECT_FALSE(ts::showsText(m_window.get(), QStringLiteral("Save & Next"))) << "the exam is closed";
    (void)ts::waitFor([] { return false; }, kSettle);
    screenshot(QStringLiteral("92-test-maker-result"));
}

// A recorded item of a folder course goes through the recorded-video flow:
// its details (with the challenge page's token) and the watch attempt, then
// the recorded player with its time left; its watch time is reported on
// close.
TEST_F(E2eStartup, ACourseVideoGoesThroughTheFlowIntoTheRecordedPlayer)
{
    startApp({}, ts::PlatformProcess::Log::Keep);
    openBatchItem(QStringLiteral("Orientation Session — How the Batch Works"));
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(platformLogged(QStringLiteral("GET /pages/challenge -> 200")));
    EXPECT_TRUE(platformLogged(QStringLiteral("POST /api/post/watch_videov2 -> 200")));
    const bool opened = ts::waitFor(
        [&] { return m_window->findChild<QWidget*>(QStringLiteral("RecordedVideoPlayer")) != nullptr; }, kStartTimeout);
    ASSERT_TRUE(opened) << "the flow opened no recorded player";
    const bool page = waitForText(QStringLiteral("Time Left : "), ts::TextMatch::Contains);
    screenshot(QStringLiteral("81-flow-recorded-player"));
    ASSERT_TRUE(page) << "the player's page did not show";
    EXPECT_TRUE(ts::showsText(m_window.get(), QStringLiteral("Orientation Session — How the Batch Works")));
    int started = -1;
    EXPECT_TRUE(ts::waitFor([&] { return (started = shownPosition()) >= 1; }, kStartTimeout))
        << "the recorded player did not play";
    EXPECT_TRUE(ts::waitFor([&] { return shownPosition() > started; }, kStartTimeout))
        << "the recorded player's position did not advance";
    EXPECT_TRUE(showsAVideoFrame());
    QTest::keyClick(m_window->focusWidget() ? m_window->focusWidget() : m_window.get(), Qt::Key_Escape);
    EXPECT_TRUE(platformLogged(QStringLiteral("POST /api/post/update_video_views_watch_time -> 200")))
        << "the watch time was not reported";
    EXPECT_TRUE(waitForText(QStringLiteral("NEET Strategy Masterclass")));
    screenshot(QStringLiteral("82-flow-back-in-the-content"));
}

// A hosted item without download links plays in the hosted player's page,
// which the platform serves only with the item's access cookie; its watch
// time is reported on close.
TEST_F(E2eStartup, AHostedItemWithoutLinksPlaysInTheHostedPlayer)
{
    startApp({}, ts::PlatformProcess::Log::Keep);
    openBatchItem(QStringLiteral("Live Doubt Marathon"));
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(platformLogged(QStringLiteral("GET /pages/hosted-player -> 200")))
        << "the hosted page was not loaded with the item's cookie";
    const bool loaded = ts::waitFor(
        [&] {
            QWidget* cover = m_window->findChild<QWidget*>(QStringLiteral("zelLoadingCover"));
            return cover && !cover->isVisible();
        },
        kStartTimeout);
    ASSERT_TRUE(waitForText(QStringLiteral("Download Video")));
    (void)ts::waitFor([] { return false; }, std::chrono::seconds(2));
    screenshot(QStringLiteral("83-hosted-player"));
    ASSERT_TRUE(loaded) << "the hosted page did not finish loading";
    EXPECT_TRUE(ts::showsText(m_window.get(), QStringLiteral("Live Doubt Marathon")));
    QWidget* hostedPage = shownWebPage();
    ASSERT_TRUE(hostedPage) << "the hosted player shows no page";
    EXPECT_TRUE(showsAMovingPicture(hostedPage));
    QTest::keyClick(m_window->focusWidget() ? m_window->focusWidget() : m_window.get(), Qt::Key_Escape);
    EXPECT_TRUE(platformLogged(QStringLiteral("POST /api/post/update_video_views_watch_time -> 200")))
        << "the watch time was not reported";
    screenshot(QStringLiteral("84-hosted-player-closed"));
}

// A bought course's hosted lecture, reached from My Courses through its
// content and the recorded-video flow, with the comments under recorded
// videos switched on: a comment is posted and shows in the list, the chip
// marks the lecture complete as the platform answers, and the close reports
// the watch time.
TEST_F(E2eStartup, ABoughtCoursesHostedLectureTakesACommentAndIsMarkedComplete)
{
    const QString fixtures = fixturesWithRecordedComments();
    ASSERT_FALSE(fixtures.isEmpty()) << "the fixtures could not be copied";
    startApp({QStringLiteral("--fixtures"), fixtures}, ts::PlatformProcess::Log::Keep);
    signInToHome();
    ASSERT_TRUE(openTheMathsCoursesContent());
    const QString lecture = QStringLiteral("Lecture 1 — Roots and the Discriminant");
    ASSERT_TRUE(scrollUntilShown(lecture));
    ASSERT_TRUE(tapContentTile(lecture));
    const bool opened = ts::waitFor(
        [&] { return m_window->findChild<QWidget*>(QStringLiteral("ZelRecordedPlayer")) != nullptr; }, kStartTimeout);
    ASSERT_TRUE(opened) << "the flow opened no hosted player";
    EXPECT_TRUE(platformLogged(QStringLiteral("GET /pages/hosted-player -> 200")));
    QWidget* hostedPage = nullptr;
    EXPECT_TRUE(ts::waitFor([&] { return (hostedPage = shownWebPage()) != nullptr; }, kStartTimeout));
    if (hostedPage)
        EXPECT_TRUE(showsAMovingPicture(hostedPage));
    // The lecture is among the course's completed videos already.
    ASSERT_TRUE(waitForText(QStringLiteral("Mark as incomplete")));
    ASSERT_TRUE(waitForText(QStringLiteral("Please share the practice sheet for this lecture.")))
        << "the lecture's comments did not show";

    const QString comment = QStringLiteral("Is the discriminant test the same for cubics?");
    ASSERT_TRUE(ts::typeInto(m_window.get(), QStringLiteral("Add a comment"), comment));
    QWidget* send = m_window->findChild<QWidget*>(QStringLiteral("commentSend"));
    ASSERT_TRUE(send);
    QTest::mouseClick(send, Qt::LeftButton, {}, send->rect().center());
    static const QRegularExpression stored(QStringLiteral(R"(PUT /db/recordedComments/6101_f/\S+ -> 200)"));
    EXPECT_TRUE(
        ts::waitFor([&] { return stored.match(QString::fromUtf8(m_platform->log())).hasMatch(); }, kStartTimeout))
        << "the comment was not stored in the lecture's thread";
    const bool listed = waitForText(comment);
    screenshot(QStringLiteral("96-recorded-comment-posted"));
    ASSERT_TRUE(listed) << "the posted comment did not show in the list";
    EXPECT_TRUE(ts::showsText(m_window.get(), QStringLiteral("Add a comment"))) << "the field was not cleared";

    // Each tap is a toggle the platform decides; the chip follows its answer.
    const auto toggles = [&] { return m_platform->log().count("POST /api/post/toggleMarkAsComplete -> 200"); };
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Mark as incomplete")));
    EXPECT_TRUE(ts::waitFor([&] { return toggles() == 1; }, kStartTimeout));
    const bool incomplete = waitForText(QStringLiteral("Mark as complete"));
    screenshot(QStringLiteral("97-recorded-marked-incomplete"));
    ASSERT_TRUE(incomplete) << "the chip did not follow the platform's answer";
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Mark as complete")));
    EXPECT_TRUE(ts::waitFor([&] { return toggles() == 2; }, kStartTimeout));
    const bool complete = waitForText(QStringLiteral("Mark as incomplete"));
    screenshot(QStringLiteral("98-recorded-marked-complete"));
    ASSERT_TRUE(complete) << "the lecture was not marked complete";

    QTest::keyClick(m_window->focusWidget() ? m_window->focusWidget() : m_window.get(), Qt::Key_Escape);
    EXPECT_TRUE(platformLogged(QStringLiteral("POST /api/post/update_video_views_watch_time -> 200")))
        << "the watch time was not reported";
    const bool back = waitForText(lecture);
    screenshot(QStringLiteral("99-recorded-closed-back-in-content"));
    EXPECT_TRUE(back);
}

// Deep in the Store's folder tree the platform stops answering: each tap on
// the back arrow leaves its level at once, and the Store still lists what it
// showed.
TEST_F(E2eStartup, OfflineTheFolderTreesBackArrowLeavesAtOnceAndTheStoreKeepsItsList)
{
    startApp();
    signInToHome();
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Store")));
    ASSERT_TRUE(waitForText(QStringLiteral("Engineering Entrance")));
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Engineering Entrance")));
    ASSERT_TRUE(waitForText(QStringLiteral("JEE Crash Course 2026")));
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("JEE Main")));
    ASSERT_TRUE(waitForText(QStringLiteral("JEE Main Complete Batch")));

    m_platform->setPaused(true);
    const auto levelShown = [this] {
        const QList<QWidget*> levels = m_window->findChildren<QWidget*>(QStringLiteral("FolderLevelCoursesScreen"));
        return std::any_of(levels.begin(), levels.end(), [](const QWidget* level) { return level->isVisible(); });
    };
    QWidget* arrow = ts::visibleToolButton(m_window.get(), QStringLiteral("Back"));
    ASSERT_TRUE(arrow) << "the folder page shows no back arrow";
    QTest::mouseClick(arrow, Qt::LeftButton, {}, arrow->rect().center());
    const bool upALevel =
        ts::waitFor([&] { return !ts::showsText(m_window.get(), QStringLiteral("JEE Main Complete Batch")); }, 2s);
    screenshot(QStringLiteral("100-offline-folder-back"));
    ASSERT_TRUE(upALevel) << "back waited on the platform";
    ASSERT_TRUE(levelShown());

    arrow = ts::visibleToolButton(m_window.get(), QStringLiteral("Back"));
    ASSERT_TRUE(arrow) << "the level above shows no back arrow";
    QTest::mouseClick(arrow, Qt::LeftButton, {}, arrow->rect().center());
    const bool left = ts::waitFor([&] { return !levelShown(); }, 2s);
    (void)ts::waitFor([] { return false; }, kSettle);
    screenshot(QStringLiteral("101-offline-folder-back-to-the-store"));
    ASSERT_TRUE(left) << "back from the level above waited on the platform";
    EXPECT_TRUE(ts::showsText(m_window.get(), QStringLiteral("Engineering Entrance"))) << "the Store lost its list";
    EXPECT_FALSE(ts::showsText(m_window.get(), QStringLiteral("Uh Oh! Please retry ")));
}

// A bought course's chapter notes open the PDF viewer, a placeholder page
// while the viewer is not built, whose back arrow returns to the content.
TEST_F(E2eStartup, ABoughtCoursesChapterNotesOpenTheirViewerWhichHasABackArrow)
{
    startApp();
    signInToHome();
    ASSERT_TRUE(openTheMathsCoursesContent());
    const QString notes = QStringLiteral("Chapter Notes — Quadratic Equations");
    ASSERT_TRUE(scrollUntilShown(notes));
    (void)ts::waitFor([] { return false; }, kSettle);
    screenshot(QStringLiteral("102-bought-course-content"));
    const RoadTimer pdfRoad("a PDF row to its viewer's page");
    ASSERT_TRUE(tapContentTile(notes));
    const bool viewer = waitForText(QStringLiteral("MyPDFViewer"), ts::TextMatch::Exact, kStartTimeout, &pdfRoad);
    screenshot(QStringLiteral("103-chapter-notes-viewer-placeholder"));
    ASSERT_TRUE(viewer) << "the chapter notes did not open their viewer";

    QWidget* arrow = ts::visibleToolButton(m_window.get(), QStringLiteral("Back"));
    ASSERT_TRUE(arrow) << "the placeholder has no back arrow";
    QTest::mouseClick(arrow, Qt::LeftButton, {}, arrow->rect().center());
    EXPECT_TRUE(ts::waitFor([&] { return !ts::showsText(m_window.get(), QStringLiteral("MyPDFViewer")); }, 2s));
    EXPECT_TRUE(waitForText(notes)) << "back did not return to the content";
}

// Tests the institute's site runs. A series test from Home's tests tile: the
// card's "Attempt" opens the site's attempt page with the test's questions,
// and "View Result" of the attempted test the site's results page; a
// test-pass series' test from the test-pass tile opens its attempt page too.
TEST_F(E2eStartup, WebRunTestsOpenTheSitesAttemptAndResultPages)
{
    startApp({}, ts::PlatformProcess::Log::Keep);
    ASSERT_TRUE(useThePlatformsNetworkTime());
    signInToHome();
    ASSERT_TRUE(tapTile(QStringLiteral("Test Series")));
    const QString series = QStringLiteral("JEE Main 2027 — Full Mock Test Series");
    ASSERT_TRUE(waitForText(series));
    ASSERT_TRUE(ts::clickText(m_window.get(), series));
    ASSERT_TRUE(waitForText(QStringLiteral("Physics")));
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Physics")));
    ASSERT_TRUE(waitForText(QStringLiteral("Mock Tests")));
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Mock Tests")));
    ASSERT_TRUE(waitForText(QStringLiteral("Full Mock Test 1")));
    const RoadTimer attemptRoad("a series test's Attempt to the site's attempt page");
    ASSERT_TRUE(tapOnTestCard(QStringLiteral("Full Mock Test 1"), QStringLiteral("Attempt")));
    QWidget* attempt = webPageTitled(QStringLiteral("Full Mock Test 1"));
    attemptRoad.ready();
    (void)ts::waitFor([] { return false; }, kSettle);
    screenshot(QStringLiteral("100-series-web-test-attempt-page"));
    ASSERT_TRUE(attempt) << "Attempt did not open the site's attempt page";
    const QUrl attemptAddress = attempt->property("url").toUrl();
    EXPECT_EQ(attemptAddress.adjusted(QUrl::RemoveQuery), QUrl(m_platform->origin() + "/pages/test-attempt"));
    EXPECT_EQ(QUrlQuery(attemptAddress).queryItemValue(QStringLiteral("testId")), u"7001");
    EXPECT_TRUE(platformLogged(QStringLiteral("GET /pages/test-attempt -> 200"))) << "the token was refused";
    EXPECT_TRUE(selectAllOf(attempt, QStringLiteral("What is 12 × 3?"))) << "the page shows no questions";
    EXPECT_TRUE(selectAllOf(attempt, QStringLiteral("Which of these are prime?")));

    QTest::keyClick(m_window->focusWidget() ? m_window->focusWidget() : m_window.get(), Qt::Key_Escape);
    ASSERT_TRUE(tapOnTestCard(QStringLiteral("Full Mock Test 2"), QStringLiteral("View Result")));
    QWidget* result = webPageTitled(QStringLiteral("Full Mock Test 2 — Result"));
    (void)ts::waitFor([] { return false; }, kSettle);
    screenshot(QStringLiteral("101-series-web-test-result-page"));
    ASSERT_TRUE(result) << "View Result did not open the site's results page";
    EXPECT_EQ(result->property("url").toUrl().adjusted(QUrl::RemoveQuery),
              QUrl(m_platform->origin() + "/pages/test-results"));
    EXPECT_TRUE(selectAllOf(result, QStringLiteral("12 / 240"))) << "the page shows no result summary";

    // A test-pass series' test opens the same site's attempt page.
    const QString home = QStringLiteral("Hello, Aarav Sharma");
    for (int page = 0; page < 6 && !ts::findWidget(m_window.get(), home, ts::TextMatch::Contains); ++page) {
        QTest::keyClick(m_window->focusWidget() ? m_window->focusWidget() : m_window.get(), Qt::Key_Escape);
        (void)ts::waitFor([] { return false; }, kSettle);
    }
    ASSERT_TRUE(waitForText(home, ts::TextMatch::Contains));
    ASSERT_TRUE(tapTile(QStringLiteral("Test Pass")));
    const QString passSeries = QStringLiteral("JEE Main — Test Pass Grand Mocks");
    ASSERT_TRUE(waitForText(passSeries));
    ASSERT_TRUE(ts::clickText(m_window.get(), passSeries));
    ASSERT_TRUE(tapOnTestCard(QStringLiteral("Grand Mock 1"), QStringLiteral("Attempt")));
    QWidget* passAttempt = webPageTitled(QStringLiteral("Grand Mock 1"));
    (void)ts::waitFor([] { return false; }, kSettle);
    screenshot(QStringLiteral("102-test-pass-web-test-attempt-page"));
    ASSERT_TRUE(passAttempt) << "the test-pass test's Attempt did not open the site's attempt page";
    EXPECT_EQ(QUrlQuery(passAttempt->property("url").toUrl()).queryItemValue(QStringLiteral("testId")), u"9101");
    EXPECT_TRUE(selectAllOf(passAttempt, QStringLiteral("What is 12 × 3?")));
}

// The typed answers of a composed test take the keys typed at once, without
// a click into the dialog's field: question 3 in the first section and
// question 5 in the second. Each saved answer shows in its box and is still
// there when the student comes back to it.
TEST_F(E2eStartup, TheTypedAnswersOfAComposedTestTakeKeysAtOnce)
{
    startApp();
    signInToHome();
    composeATestMakerTest();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Submit")));
    ASSERT_TRUE(waitForText(QStringLiteral("Question: 1/"), ts::TextMatch::Contains)) << "no generated paper";

    for (int move = 0; move < 2; ++move)
        ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Save & Next")));
    ASSERT_TRUE(waitForText(QStringLiteral("Question: 3/5")));
    typeTheAnswer(QStringLiteral("42"), QStringLiteral("101-typed-answer-question-3"));
    ASSERT_FALSE(HasFatalFailure());

    for (int move = 0; move < 2; ++move)
        ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Save & Next")));
    ASSERT_TRUE(waitForText(QStringLiteral("Question: 5/5")));
    EXPECT_TRUE(ts::showsText(m_window.get(), QStringLiteral("English Language")));
    typeTheAnswer(QStringLiteral("12"), QStringLiteral("102-typed-answer-question-5"));
    ASSERT_FALSE(HasFatalFailure());

    // Back on question 3 its saved answer shows again.
    for (int move = 0; move < 2; ++move) {
        QWidget* previous = visibleNamed(QStringLiteral("previousArrow"));
        ASSERT_TRUE(previous);
        QTest::mouseClick(previous, Qt::LeftButton, {}, previous->rect().center());
        (void)ts::waitFor([] { return false; }, kSettle);
    }
    ASSERT_TRUE(waitForText(QStringLiteral("Question: 3/5")));
    EXPECT_TRUE(ts::waitFor([&] { return shownTypedAnswer() == u"42"; }, kStartTimeout))
        << "question 3 shows " << shownTypedAnswer().toStdString();
    screenshot(QStringLiteral("103-typed-answer-kept"));
}

// A classic course's recorded lecture, reached from Home through My Courses,
// the course's subject and topic: it plays from the local platform, its
// position advances and its picture is not blank.
TEST_F(E2eStartup, AClassicCoursesRecordedLecturePlaysFromItsTopic)
{
    startApp({}, ts::PlatformProcess::Log::Keep);
    signInToHome();
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("My Courses")));
    ASSERT_TRUE(waitForText(QStringLiteral("NEET 2027 — Physics Foundation")));
    ASSERT_TRUE(viewMyCourse(QStringLiteral("NEET 2027 — Physics Foundation")));
    ASSERT_TRUE(waitForText(QStringLiteral("Physics")));
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Physics")));
    ASSERT_TRUE(waitForText(QStringLiteral("Kinematics")));
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Kinematics")));
    const QString lecture = QStringLiteral("Motion in a Straight Line — Lecture 1");
    ASSERT_TRUE(scrollUntilShown(lecture));
    const RoadTimer watch("a course's recorded lecture to 2 s played");
    ASSERT_TRUE(ts::clickText(m_window.get(), lecture));
    EXPECT_TRUE(platformLogged(QStringLiteral("GET /pages/challenge -> 200")));

    const bool played = ts::waitFor([&] { return shownPosition() >= 2; }, kStartTimeout);
    watch.ready();
    screenshot(QStringLiteral("100-classic-course-lecture-playing"));
    ASSERT_TRUE(played) << "the lecture did not play";
    EXPECT_TRUE(showsAVideoFrame()) << "the lecture's picture";
}

// A test series bought through the payment entry: the banner of a series
// for sale offers the test pass, the sheet shows it with the series and
// takes the platform's coupon, and "Pay Online" opens the checkout, whose
// stand-in page of the institute's gateway (Cashfree) takes the payment and
// leads Home (the pending
// purchase is answered late, so the busy page stays a while). A second
// purchase's failed payment cancels its order and shows the failure dialog.
TEST_F(E2eStartup, ATestSeriesIsBoughtThroughTheOfferTheSheetACouponAndTheGatewaysPage)
{
    startApp({QStringLiteral("--fault"), QStringLiteral("post/purchaseapiv5=slow")}, ts::PlatformProcess::Log::Keep);
    signInToHome();
    const QString home = QStringLiteral("Hello, Aarav Sharma");
    ASSERT_TRUE(waitForText(home, ts::TextMatch::Contains));
    ASSERT_TRUE(openTheTestPassOffer(QStringLiteral("120-test-series-for-sale")));
    EXPECT_TRUE(ts::showsText(m_window.get(), QStringLiteral("Biology Chapter Test 1")));
    EXPECT_TRUE(ts::showsText(m_window.get(), QStringLiteral("Skip")));
    (void)ts::waitFor([] { return false; }, kSettle);
    screenshot(QStringLiteral("121-test-pass-offer"));
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Add")));

    ASSERT_TRUE(shownNamed(QStringLiteral("IndividualPaymentDialog"))) << "no payment sheet";
    ASSERT_TRUE(waitForText(QStringLiteral("₹ 1298.0"))) << "the sheet's total is not the series and the pass";
    EXPECT_TRUE(ts::showsText(m_window.get(), QStringLiteral("+ ₹ 499.0")));
    EXPECT_TRUE(ts::showsText(m_window.get(), QStringLiteral("Use Credits")));
    screenshot(QStringLiteral("122-payment-sheet"));
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("  Apply Coupon  ")));
    ASSERT_TRUE(waitForText(QStringLiteral("Discount Coupon")));
    ASSERT_TRUE(ts::typeInto(m_window.get(), QStringLiteral("Discount Coupon"), QStringLiteral("new10")));
    screenshot(QStringLiteral("123-payment-sheet-coupon-entry"));
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Apply")));
    ASSERT_TRUE(waitForText(QStringLiteral("Coupon Applied Successfully - "), ts::TextMatch::Contains))
        << "the platform's coupon was not applied";
    EXPECT_TRUE(platformLogged(QStringLiteral("GET /api/get/discount_coupon")));
    EXPECT_TRUE(ts::showsText(m_window.get(), QStringLiteral("-  ₹ 80.0")));
    screenshot(QStringLiteral("124-payment-sheet-coupon-applied"));

    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Pay Online")));
    ASSERT_TRUE(shownNamed(QStringLiteral("CommonPayment"))) << "Pay Online opened no checkout";
    (void)ts::waitFor([] { return false; }, kSettle);
    screenshot(QStringLiteral("125-checkout-busy"));
    QWidget* gateway = webPageTitled(QStringLiteral("Demo Cashfree"));
    ASSERT_TRUE(gateway) << "the stand-in Cashfree page did not open";
    (void)ts::waitFor([] { return false; }, kSettle);
    screenshot(QStringLiteral("126-checkout-cashfree-page"));
    QTest::keyClick(gateway->focusProxy() ? gateway->focusProxy() : gateway, Qt::Key_Return);
    EXPECT_TRUE(platformLogged(QStringLiteral("POST /pages/gateway-result -> 200")));
    EXPECT_TRUE(platformLogged(QStringLiteral("/status -> 200"))) << "the paid order's state was not asked";
    ASSERT_TRUE(waitForText(home, ts::TextMatch::Contains)) << "the paid purchase did not lead Home";
    (void)ts::waitFor([] { return false; }, kSettle);
    screenshot(QStringLiteral("127-checkout-paid-home"));
    EXPECT_FALSE(m_platform->log().contains("/cancel -> ")) << "a paid order was cancelled";

    ASSERT_TRUE(openTheTestPassOffer());
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Skip")));
    ASSERT_TRUE(shownNamed(QStringLiteral("IndividualPaymentDialog")));
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Pay Online")));
    gateway = webPageTitled(QStringLiteral("Demo Cashfree"));
    ASSERT_TRUE(gateway);
    (void)ts::waitFor([] { return false; }, kSettle);
    QTest::keyClick(gateway->focusProxy() ? gateway->focusProxy() : gateway, Qt::Key_F);
    EXPECT_TRUE(platformLogged(QStringLiteral("/cancel -> 200")))
        << "the failed payment's order was not cancelled: " << m_platform->log().right(1500).toStdString();
    ASSERT_TRUE(waitForText(QStringLiteral("Oops.. Payment Unsuccessful")));
    screenshot(QStringLiteral("128-checkout-payment-failed"));
}

// The same series paid by its payment code: the sheet's "Scan Qr" opens the
// platform's code with its time, the platform is told the money has
// arrived, and the app says so and goes home.
TEST_F(E2eStartup, ATestSeriesIsPaidByItsPaymentCodeFromTheSheet)
{
    startApp({}, ts::PlatformProcess::Log::Keep);
    signInToHome();
    ASSERT_TRUE(openTheTestPassOffer());
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Skip")));
    ASSERT_TRUE(shownNamed(QStringLiteral("IndividualPaymentDialog")));
    ASSERT_TRUE(waitForText(QStringLiteral("₹ 799.0")));
    EXPECT_FALSE(ts::showsText(m_window.get(), QStringLiteral("Testpass"))) << "a skipped pass is on the sheet";
    screenshot(QStringLiteral("130-payment-sheet-without-test-pass"));
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Scan Qr")));
    ASSERT_TRUE(ts::waitFor(
        [&] {
            const QWidget* code = m_window->findChild<QWidget*>(QStringLiteral("qrCodePicture"));
            return code && code->isVisible();
        },
        kStartTimeout))
        << "the payment code did not show";
    ASSERT_TRUE(waitForText(QStringLiteral("04:5"), ts::TextMatch::Contains)) << "the time did not run";
    screenshot(QStringLiteral("131-qr-payment-code"));
    EXPECT_TRUE(platformLogged(QStringLiteral("POST /api/post/createQRCodeForPayment -> 200")));

    const QRegularExpression pictureLine(QStringLiteral(R"(GET /qr-codes/([A-Za-z0-9_-]+)\.png -> 200)"));
    const QRegularExpressionMatch picture = pictureLine.match(QString::fromUtf8(m_platform->log()));
    ASSERT_TRUE(picture.hasMatch()) << "the app did not fetch the code";
    QNetworkAccessManager network;
    const QUrl paid(m_platform->origin() + QStringLiteral("/control/qr-paid?qrCodeId=") + picture.captured(1));
    QNetworkRequest control(paid);
    control.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    QNetworkReply* reply = network.post(control, QByteArray());
    ASSERT_TRUE(ts::waitFor([reply] { return reply->isFinished(); }, kStartTimeout));
    EXPECT_EQ(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
    reply->deleteLater();

    ASSERT_TRUE(waitForText(QStringLiteral("Payment successful"))) << "the paid session was not noticed";
    screenshot(QStringLiteral("132-qr-payment-successful"));
    ASSERT_TRUE(waitForText(QStringLiteral("Hello, Aarav Sharma"), ts::TextMatch::Contains)) << "not back on Home";
    EXPECT_TRUE(ts::waitFor([&] { return !m_window->findChild<QWidget*>(QStringLiteral("QRCodePaymentScreen")); },
                            kStartTimeout))
        << "the payment page stayed";
    screenshot(QStringLiteral("133-qr-payment-paid-home"));
}

// The hosted demo class from its card: the hosted page opens with the
// class's cookie and plays; the wide window starts in
// full screen, and a tall one shows the chat with its pinned message.
TEST_F(E2eStartup, AHostedLiveClassPlaysInTheHostedPlayerWithItsChat)
{
    startApp({}, ts::PlatformProcess::Log::Keep);
    signInToHome();
    ASSERT_FALSE(HasFatalFailure());
    tapLiveClassOfTheDropperBatch(QStringLiteral("Live: Photosynthesis in the Hosted Player"));
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(
        ts::waitFor([&] { return m_window->findChild<QWidget*>(QStringLiteral("ZelLivePlayer")); }, kStartTimeout));
    ASSERT_TRUE(platformLogged(QStringLiteral("GET /pages/hosted-player -> 200")))
        << "the hosted page was not loaded with the class's cookie";
    const bool loaded = ts::waitFor(
        [&] {
            QWidget* cover = m_window->findChild<QWidget*>(QStringLiteral("zelLiveLoadingCover"));
            return cover && !cover->isVisible();
        },
        kStartTimeout);
    ASSERT_TRUE(loaded) << "the hosted page did not finish loading";
    QWidget* hostedPage = shownWebPage();
    ASSERT_TRUE(hostedPage) << "the hosted player shows no page";
    EXPECT_TRUE(showsAMovingPicture(hostedPage));
    screenshot(QStringLiteral("121-hosted-live-player-full-screen"));

    const QSize wide = m_window->size();
    m_window->resize(600, 900);
    EXPECT_TRUE(waitForText(QStringLiteral("Keep your notebooks ready."))) << "the chat did not show";
    EXPECT_TRUE(waitForText(QStringLiteral("Live: Photosynthesis in the Hosted Player")));
    (void)ts::waitFor([] { return false; }, std::chrono::seconds(1));
    screenshot(QStringLiteral("122-hosted-live-player-chat"));
    m_window->resize(wide);
    QTest::keyClick(m_window->focusWidget() ? m_window->focusWidget() : m_window.get(), Qt::Key_Escape);
    EXPECT_TRUE(
        ts::waitFor([&] { return !m_window->findChild<QWidget*>(QStringLiteral("ZelLivePlayer")); }, kStartTimeout));
}

// The timeshift demo class from its card: the embed page gets the stream address and plays it, with the chat below in a
// tall window and over the player in a wide one.
TEST_F(E2eStartup, ATimeshiftLiveClassPlaysInTheEmbedPlayerWithItsChat)
{
    startApp({}, ts::PlatformProcess::Log::Keep);
    signInToHome();
    ASSERT_FALSE(HasFatalFailure());
    m_window->resize(600, 900);
    tapLiveClassOfTheDropperBatch(QStringLiteral("Live: Enzymes on the Timeshift Stream"));
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(
        ts::waitFor([&] { return m_window->findChild<QWidget*>(QStringLiteral("NewLivePlayer")); }, kStartTimeout));
    ASSERT_TRUE(platformLogged(QStringLiteral("GET /pages/embed-player -> 200")));
    const bool loaded = ts::waitFor(
        [&] {
            QWidget* cover = m_window->findChild<QWidget*>(QStringLiteral("newLiveLoadingCover"));
            return cover && !cover->isVisible();
        },
        kStartTimeout);
    ASSERT_TRUE(loaded) << "the embed page did not finish loading";
    QWidget* embedPage = shownWebPage();
    ASSERT_TRUE(embedPage) << "the embed player shows no page";
    EXPECT_TRUE(showsAMovingPicture(embedPage)) << "the stream in the url parameter does not play";
    EXPECT_TRUE(waitForText(QStringLiteral("Keep your notebooks ready."))) << "the chat did not show";
    screenshot(QStringLiteral("123-timeshift-live-player"));
    m_window->resize(900, 600);
    EXPECT_TRUE(ts::waitFor([&] { return embedPage->width() > 800; }, kStartTimeout)) << "the page did not follow";
    (void)ts::waitFor([] { return false; }, std::chrono::seconds(3));
    screenshot(QStringLiteral("124-timeshift-live-player-full-screen"));
    QTest::keyClick(m_window->focusWidget() ? m_window->focusWidget() : m_window.get(), Qt::Key_Escape);
    EXPECT_TRUE(
        ts::waitFor([&] { return !m_window->findChild<QWidget*>(QStringLiteral("NewLivePlayer")); }, kStartTimeout));
}

// A folder course's live class opens from its card: the flow fetches its
// details, the quality sheet lists its streams, the chosen one opens the
// standard player, and back returns to the class list.
TEST_F(E2eStartup, ALiveClassOpensFromItsCardThroughTheQualitySheet)
{
    startApp({}, ts::PlatformProcess::Log::Keep);
    signInToHome();
    const QString title = QStringLiteral("Live Now: Human Physiology Doubt Clinic");
    tapLiveClassOfTheDropperBatch(title);
    ASSERT_FALSE(HasFatalFailure());

    const bool sheet = waitForText(QStringLiteral("Select Quality")) && waitForText(QStringLiteral("720p"));
    (void)ts::waitFor([] { return false; }, kSettle);
    screenshot(QStringLiteral("live-flow-1-quality-sheet"));
    ASSERT_TRUE(sheet) << "the class opened no quality sheet";
    EXPECT_TRUE(platformLogged(QStringLiteral("GET /pages/challenge -> 200")));
    EXPECT_TRUE(platformLogged(QStringLiteral("POST /api/post/watch_videov2 -> 200")));
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("720p")));
    const bool player =
        ts::waitFor([&] { return m_window->findChild<QWidget*>(QStringLiteral("LiveVideoPlayerScreen")) != nullptr; },
                    kStartTimeout);
    (void)ts::waitFor([] { return false; }, kSettle);
    screenshot(QStringLiteral("live-flow-2-standard-player"));
    ASSERT_TRUE(player) << "the sheet opened no standard player";

    QTest::keyClick(m_window->focusWidget() ? m_window->focusWidget() : m_window.get(), Qt::Key_Escape);
    EXPECT_TRUE(
        ts::waitFor([&] { return m_window->findChild<QWidget*>(QStringLiteral("LiveVideoPlayerScreen")) == nullptr; },
                    kStartTimeout))
        << "back did not close the player";
    EXPECT_TRUE(waitForText(title));
    screenshot(QStringLiteral("live-flow-3-back-in-the-list"));
}

// A demo live class plays in the standard live player, opened from its card
// through the quality sheet. The class's chat shows
// its seeded messages and takes the student's own, a poll the institute
// writes shows, and the student is listed as a viewer until the player
// closes.
TEST_F(E2eStartup, ALiveClassPlaysWithItsChatAndPollAndListsTheViewerWhileOpen)
{
    startApp();
    signInToHome();
    tapLiveClassOfTheDropperBatch(QStringLiteral("Live Now: Human Physiology Doubt Clinic"));
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(waitForText(QStringLiteral("720p")));
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("720p")));
    const bool playing = waitForVideoToPlay();
    (void)ts::waitFor([] { return false; }, kSettle);
    screenshot(QStringLiteral("141-live-player-playing"));
    ASSERT_TRUE(playing) << "the protected live stream did not play";
    const int started = shownPosition();
    EXPECT_TRUE(ts::waitFor([&] { return shownPosition() > started; }, kStartTimeout))
        << "the live stream's position did not advance";
    EXPECT_TRUE(showsAVideoFrame());
    EXPECT_TRUE(waitForText(QStringLiteral("Keep your notebooks ready."))) << "the seeded chat's pinned message";
    EXPECT_EQ(platformGet(QStringLiteral("/db/LiveViewData/class_7731/58213.json")).trimmed(), "true");

    const QString doubt = QStringLiteral("Will the notes be shared after class?");
    ASSERT_TRUE(ts::typeInto(m_window.get(), QStringLiteral("Type your doubts here"), doubt));
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Send")));
    const bool sent = waitForText(doubt);
    EXPECT_TRUE(ts::waitFor(
        [&] { return platformGet(QStringLiteral("/db/youtubedata/class_7731.json")).contains(doubt.toUtf8()); },
        kStartTimeout))
        << "the message was not stored in the class's chat";
    screenshot(QStringLiteral("142-live-player-message-sent"));
    EXPECT_TRUE(sent) << "the sent message did not show in the chat";

    ASSERT_TRUE(putInDatabase(QStringLiteral("data/live_quick_polls/class_7731/active_poll"),
                              R"({"question":"Which of these is a prime number?","options":["4","7","9"],)"
                              R"("totalOptions":3,"answer":[1],"pollId":"e2e_poll_2","pollStatus":"1"})"));
    const bool polled = waitForText(QStringLiteral("Which of these is a prime number?"));
    screenshot(QStringLiteral("143-live-player-poll"));
    EXPECT_TRUE(polled) << "the institute's new poll did not show";

    QTest::keyClick(m_window->focusWidget() ? m_window->focusWidget() : m_window.get(), Qt::Key_Escape);
    const bool closed = ts::waitFor(
        [&] { return platformGet(QStringLiteral("/db/LiveViewData/class_7731/58213.json")).trimmed() == "null"; },
        kStartTimeout);
    screenshot(QStringLiteral("144-live-player-closed"));
    EXPECT_TRUE(closed) << "the viewer entry outlived the player";
}

// A course with validity plans and upsell courses bought from All Batches:
// "View Details", "Buy Now", a plan chosen in its sheet and an upsell course
// ticked in the next lead to the payment sheet, whose "Pay Online" opens the
// checkout; the stand-in Razorpay page takes the payment and the app goes
// Home. There a free course of All Batches is claimed, which leads Home too.
TEST_F(E2eStartup, AllBatchesBuysACourseThroughItsSheetsAndClaimsAFreeOne)
{
    startApp({}, ts::PlatformProcess::Log::Keep);
    signInToHome();
    const QString home = QStringLiteral("Hello, Aarav Sharma");
    const auto openAllBatches = [this] {
        if (!tapTile(QStringLiteral("My Courses")))
            return false;
        QTabBar* batchTabs = shownTabBarWith(QStringLiteral("All Batches"));
        if (!batchTabs)
            return false;
        tapTabOf(batchTabs, QStringLiteral("All Batches"));
        return waitForText(QStringLiteral("JEE Main 2026 — Crash Course"));
    };
    // The first shown widget named `name`, once one shows.
    const auto shownWidget = [this](const QString& name) {
        QWidget* found = nullptr;
        (void)ts::waitFor([&] {
            for (QWidget* each : m_window->findChildren<QWidget*>(name))
                found = !found && each->isVisible() ? each : found;
            return found != nullptr;
        });
        return found;
    };
    ASSERT_TRUE(openAllBatches());
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("View Details")));
    ASSERT_TRUE(waitForText(QStringLiteral("Buy Now")));
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Buy Now")));

    ASSERT_TRUE(waitForText(QStringLiteral("Choose Your Plan"))) << "the plan sheet did not open";
    QWidget* plan = shownWidget(QStringLiteral("planRow"));
    ASSERT_TRUE(plan);
    QTest::mouseClick(plan, Qt::LeftButton, {}, plan->rect().center());
    screenshot(QStringLiteral("140-purchase-plan-sheet"));
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Proceed")));

    ASSERT_TRUE(waitForText(QStringLiteral("Proceed to Payment"))) << "the upsell sheet did not open";
    QWidget* upsellRow = shownWidget(QStringLiteral("upsellRow"));
    // The row's tap target is its box.
    QWidget* upsell = upsellRow ? upsellRow->findChild<QFrame*>() : nullptr;
    ASSERT_TRUE(upsell);
    QTest::mouseClick(upsell, Qt::LeftButton, {}, upsell->rect().center());
    EXPECT_TRUE(waitForText(QStringLiteral("₹3998")));
    screenshot(QStringLiteral("141-purchase-upsell-sheet"));
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Proceed to Payment")));

    // The payment entry may offer the test pass first.
    if (QWidget* offer = shownWidget(QStringLiteral("TestpassPaymentDialog"))) {
        ASSERT_TRUE(ts::clickText(offer, QStringLiteral("Skip")));
    }
    ASSERT_TRUE(shownWidget(QStringLiteral("IndividualPaymentDialog"))) << "the purchase reached no payment sheet";
    (void)ts::waitFor([] { return false; }, kSettle);
    screenshot(QStringLiteral("142-purchase-payment-sheet"));
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Pay Online")));
    ASSERT_TRUE(shownWidget(QStringLiteral("CommonPayment"))) << "Pay Online opened no checkout";
    QWidget* gateway = webPageTitled(QStringLiteral("Demo Razorpay"));
    ASSERT_TRUE(gateway) << "the stand-in Razorpay page did not open";
    (void)ts::waitFor([] { return false; }, kSettle);
    screenshot(QStringLiteral("143-purchase-razorpay-page"));
    QTest::keyClick(gateway->focusProxy() ? gateway->focusProxy() : gateway, Qt::Key_Return);
    EXPECT_TRUE(platformLogged(QStringLiteral("POST /pages/gateway-result -> 200")));
    ASSERT_TRUE(waitForText(home, ts::TextMatch::Contains)) << "the paid purchase did not lead Home";
    screenshot(QStringLiteral("144-purchase-paid-home"));

    ASSERT_TRUE(openAllBatches());
    ASSERT_TRUE(scrollUntilShown(QStringLiteral("Buy for Free")));
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Buy for Free")));
    EXPECT_TRUE(platformLogged(QStringLiteral("POST /api/post/add_free_purchase -> 200")));
    const auto batchesShown = [this] {
        for (const QTabBar* bar : m_window->findChildren<QTabBar*>())
            for (int index = 0; bar->isVisible() && index < bar->count(); ++index)
                if (bar->tabText(index) == u"All Batches")
                    return true;
        return false;
    };
    EXPECT_TRUE(ts::waitFor([&] { return !batchesShown(); }, kStartTimeout)) << "the claimed course's page stayed";
    ASSERT_TRUE(waitForText(home, ts::TextMatch::Contains)) << "the claimed course did not lead Home";
    screenshot(QStringLiteral("145-free-course-claimed-home"));
}

// A demo webinar class from its card: the stand-in service's player page shows once its cover has gone, and its
// "End webinar" button's message tells the student and closes the screen.
TEST_F(E2eStartup, AWebinarClassEndsWithItsMessageAndCloses)
{
    startApp();
    signInToHome();
    tapLiveClassOfTheDropperBatch(QStringLiteral("Webinar: Excretion Made Simple"));
    ASSERT_FALSE(HasFatalFailure());
    QWidget* page = webPageTitled(QStringLiteral("Demo webinar"));
    ASSERT_TRUE(page) << "the webinar page did not open";
    ASSERT_TRUE(ts::waitFor(
        [&] {
            const QWidget* cover = m_window->findChild<QWidget*>(QStringLiteral("webinarCover"));
            return cover && !cover->isVisible();
        },
        kStartTimeout))
        << "the loading cover stayed";
    EXPECT_TRUE(selectAllOf(page, QStringLiteral("Watching: Demo Student")));
    screenshot(QStringLiteral("150-webinar-page"));

    // The page's first button, across its top.
    QWidget* input = page->focusProxy() ? page->focusProxy() : page;
    QTest::mouseClick(input, Qt::LeftButton, {}, QPoint(input->width() / 2, 28));
    ASSERT_TRUE(waitForText(QStringLiteral("The live session has ended."))) << "the message did not show";
    screenshot(QStringLiteral("151-webinar-ended"));
    EXPECT_TRUE(ts::waitFor([&] { return !m_window->findChild<QWidget*>(QStringLiteral("Webinar")); }, kStartTimeout))
        << "the webinar stayed open";
}

// A demo Zoom class without the outside meeting app switched on opens the
// hosted meeting page in the app, as the student.
TEST_F(E2eStartup, AZoomClassOpensTheInAppMeetingPage)
{
    startApp();
    signInToHome();
    const QString title = QStringLiteral("Zoom Class: Respiration Workshop");
    tapLiveClassOfTheDropperBatch(title);
    ASSERT_FALSE(HasFatalFailure());
    QWidget* page = webPageTitled(QStringLiteral("Demo meeting"));
    ASSERT_TRUE(page) << "the meeting page did not open";
    screenshot(QStringLiteral("152-zoom-meeting-page"));
    QTest::keyClick(m_window->focusWidget() ? m_window->focusWidget() : m_window.get(), Qt::Key_Escape);
    EXPECT_TRUE(waitForText(title)) << "back did not return to the class list";
}

// The demo YouTube class plays on the platform's stand-in IFrame API, never
// the real service, with the chat keyed by its video id.
TEST_F(E2eStartup, AYoutubeLiveClassPlaysOnTheStandInApiWithItsChat)
{
    startApp({}, ts::PlatformProcess::Log::Keep);
    signInToHome();
    tapLiveClassOfTheDropperBatch(QStringLiteral("Live on YouTube: Circulation Q&A"));
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(waitForText(QStringLiteral("Select Player"))) << "the class offered no player choice";
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Player 1")));
    ASSERT_TRUE(
        ts::waitFor([&] { return m_window->findChild<QWidget*>(QStringLiteral("LiveYoutubePlayer")); }, kStartTimeout));
    EXPECT_TRUE(platformLogged(QStringLiteral("GET /pages/iframe-api.js -> 200"))) << "the stand-in API was not loaded";
    EXPECT_TRUE(platformLogged(QStringLiteral("GET /media/demo.mp4 -> 20"))) << "the stand-in player did not play";
    ASSERT_TRUE(waitForText(QStringLiteral("Circulation Q&A starts now: post your doubts below.")))
        << "the chat keyed by the video id did not show";
    EXPECT_TRUE(waitForText(QStringLiteral("Live Chat")));
    EXPECT_TRUE(waitForText(QStringLiteral("Live on YouTube: Circulation Q&A")));
    (void)ts::waitFor([] { return false; }, kSettle);
    screenshot(QStringLiteral("153-live-youtube-player"));
}

// The drawer's "Invoices" lists the demo student's purchases: an invoice
// opens in the in-app page from its enciphered address, and back on the list
// a validity extension opens the payment sheet.
TEST_F(E2eStartup, TheInvoicesListOpensAnInvoiceAndAnExtensionReachesTheSheet)
{
    startApp({}, ts::PlatformProcess::Log::Keep);
    signInToHome();
    ASSERT_TRUE(openFromDrawer(QStringLiteral("Invoices")));
    ASSERT_TRUE(waitForText(QStringLiteral("JEE Main Complete Batch"))) << "the purchases did not show";
    EXPECT_TRUE(platformLogged(QStringLiteral("GET /api/get/get_all_purchases")));
    (void)ts::waitFor([] { return false; }, kSettle);
    screenshot(QStringLiteral("170-my-purchases"));

    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("View Invoice")));
    QWidget* invoice = webPageTitled(QStringLiteral("Invoice"));
    ASSERT_TRUE(invoice) << "the invoice page did not open";
    (void)ts::waitFor([] { return false; }, kSettle);
    screenshot(QStringLiteral("171-invoice-page"));
    QTest::keyClick(m_window->focusWidget() ? m_window->focusWidget() : m_window.get(), Qt::Key_Escape);
    const QPointer<QWidget> shownInvoice = invoice;
    ASSERT_TRUE(ts::waitFor([&] { return !shownInvoice || !shownInvoice->isVisible(); }, kStartTimeout));

    ASSERT_TRUE(waitForText(QStringLiteral("Extend the purchase for 6 months")));
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Extend the purchase for 6 months")));
    ASSERT_TRUE(skipAnyTestPassOffer());
    ASSERT_TRUE(shownNamed(QStringLiteral("IndividualPaymentDialog"))) << "the extension reached no payment sheet";
    EXPECT_TRUE(waitForText(QStringLiteral("₹ 499.0"), ts::TextMatch::Contains));
    (void)ts::waitFor([] { return false; }, kSettle);
    screenshot(QStringLiteral("172-extension-payment-sheet"));
}

// A course's featured coupon: its "Apply" on the course page leads through
// the purchase's sheets to the payment sheet with the coupon applied.
TEST_F(E2eStartup, AFeaturedCouponReachesThePaymentSheetApplied)
{
    startApp({}, ts::PlatformProcess::Log::Keep);
    signInToHome();
    ASSERT_TRUE(tapTile(QStringLiteral("My Courses")));
    QTabBar* batchTabs = shownTabBarWith(QStringLiteral("All Batches"));
    ASSERT_TRUE(batchTabs);
    tapTabOf(batchTabs, QStringLiteral("All Batches"));
    ASSERT_TRUE(waitForText(QStringLiteral("JEE Main 2026 — Crash Course")));
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("View Details")));
    ASSERT_TRUE(waitForText(QStringLiteral("NEW10"))) << "the course page showed no featured coupons";
    EXPECT_TRUE(ts::showsText(m_window.get(), QStringLiteral("₹300 off")));
    (void)ts::waitFor([] { return false; }, kSettle);
    screenshot(QStringLiteral("173-course-details-coupons"));
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Apply")));

    ASSERT_TRUE(waitForText(QStringLiteral("Choose Your Plan"))) << "the purchase did not start";
    QWidget* plan = nullptr;
    ASSERT_TRUE(ts::waitFor([&] {
        for (QWidget* each : m_window->findChildren<QWidget*>(QStringLiteral("planRow")))
            plan = !plan && each->isVisible() ? each : plan;
        return plan != nullptr;
    }));
    QTest::mouseClick(plan, Qt::LeftButton, {}, plan->rect().center());
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Proceed")));
    ASSERT_TRUE(waitForText(QStringLiteral("Proceed to Payment")));
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Proceed to Payment")));
    ASSERT_TRUE(skipAnyTestPassOffer());
    ASSERT_TRUE(shownNamed(QStringLiteral("IndividualPaymentDialog"))) << "the purchase reached no payment sheet";
    ASSERT_TRUE(waitForText(QStringLiteral("Coupon Applied Successfully - "), ts::TextMatch::Contains))
        << "the featured coupon was not applied";
    EXPECT_TRUE(platformLogged(QStringLiteral("GET /api/get/discount_coupon")));
    (void)ts::waitFor([] { return false; }, kSettle);
    screenshot(QStringLiteral("174-featured-coupon-applied"));
}

// The dropper batch, not bought, is sold in instalments: its overview's
// buy bar opens the instalments, where a run is chosen and bought.
TEST_F(E2eStartup, AnUnboughtFolderCourseIsBoughtInInstalments)
{
    startApp();
    signInToHome();
    ASSERT_TRUE(tapTile(QStringLiteral("NEET 2027 Course")));
    ASSERT_TRUE(waitForText(QStringLiteral("NEET Dropper Batch")));
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("NEET Dropper Batch")));
    ASSERT_TRUE(waitForText(QStringLiteral("Buy with EMI"))) << "the overview showed no buy bar";
    EXPECT_TRUE(waitForText(QStringLiteral("DROPPER15")));
    (void)ts::waitFor([] { return false; }, kSettle);
    screenshot(QStringLiteral("175-overview-price-footer"));
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Buy with EMI")));
    ASSERT_TRUE(waitForText(QStringLiteral("With Installment")));
    ASSERT_TRUE(waitForText(QStringLiteral("Installment No 3")));
    const QList<QWidget*> cards = m_window->findChildren<QWidget*>(QStringLiteral("InstallmentCard"));
    ASSERT_EQ(cards.size(), 3);
    for (QWidget* card : {cards.at(0), cards.at(1)})
        QTest::mouseClick(card, Qt::LeftButton, {}, card->rect().center());
    (void)ts::waitFor([] { return false; }, kSettle);
    screenshot(QStringLiteral("176-installments-run"));
    // The overview's own "Buy Now" lies under the instalment screen.
    ASSERT_TRUE(
        ts::clickText(m_window->findChild<QWidget*>(QStringLiteral("InstallmentScreen")), QStringLiteral("Buy Now")));
    ASSERT_TRUE(skipAnyTestPassOffer());
    ASSERT_TRUE(shownNamed(QStringLiteral("IndividualPaymentDialog"))) << "the instalments reached no payment sheet";
    EXPECT_TRUE(waitForText(QStringLiteral("₹ 2500.0"), ts::TextMatch::Contains));
    (void)ts::waitFor([] { return false; }, kSettle);
    screenshot(QStringLiteral("177-installments-payment-sheet"));
}
