#pragma once

#include "host/main_window.h"
#include "tests/support/platform_process.h"
#include "tests/support/wait.h"
#include "tests/support/widget_lookup.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

class QTabBar;

// What every road's steps stand on: Lindmar's own window, its data folders
// fresh (a cold start), loading the real App library with the end-to-end
// driver, against a lindmar-platform process over loopback HTTP, with the
// settings scripts/run gives. Each step is one test and runs in a process of
// its own (App's state lives for the process); each saves screenshots of the
// window into the build folder's e2e-screenshots/.
//
// A road's file derives its E2eStartup from this fixture, adding the helpers
// only its own steps use. Each road is an executable of its own, so the
// suite name E2eStartup, which every step's CTest name carries, is one class
// in each.
class E2eFixture : public ::testing::Test {
protected:
    static constexpr std::chrono::seconds kStartTimeout{60};
    static constexpr std::chrono::seconds kSettle{1};
    static inline const QString kWelcome = QStringLiteral("Login to continue");
    static inline const QString kEntryHint = QStringLiteral("Enter email or number");

    // Times a main road from the user's click to its screen being ready and
    // prints it, so a slow road shows in the log.
    class RoadTimer {
    public:
        explicit RoadTimer(const char* road);
        void ready() const;

    private:
        const char* m_road;
        QElapsedTimer m_clock;
    };

    // --- Starting ------------------------------------------------------------

    void startApp(const QStringList& platformArguments = {},
                  ts::PlatformProcess::Log log = ts::PlatformProcess::Log::Forward);
    // The platform started with an institute's app settings that list, with
    // the demo's own home tiles, a last tile `title` of the kind `type`.
    void startAppWithTile(const QString& title, const QString& type,
                          ts::PlatformProcess::Log log = ts::PlatformProcess::Log::Forward);
    // The platform's fixtures copied under the test's home, with the one
    // `from` of the copy's `file` replaced by `to`; empty when they could not
    // be copied or `file` does not hold `from` once.
    [[nodiscard]] QString fixturesWith(const QString& file, const QByteArray& from, const QByteArray& to) const;
    // Points the exam's clock check at the platform's network-time server.
    [[nodiscard]] bool useThePlatformsNetworkTime() const;
    // The demo student signed in with the password, on Home.
    void signInToHome();

    // --- Waits -----------------------------------------------------------------

    // With `road`, the road's time is printed once `text` shows.
    bool waitForText(const QString& text, ts::TextMatch match = ts::TextMatch::Exact,
                     std::chrono::milliseconds timeout = kStartTimeout, const RoadTimer* road = nullptr);
    // Whether the widget named `name` comes to show.
    [[nodiscard]] bool shownNamed(const QString& name);
    // The web page on screen once its title is `title`; null when none
    // shows it.
    [[nodiscard]] QWidget* webPageTitled(const QString& title) const;
    // Whether the page's whole text, as the user selects it, holds `text`.
    static bool selectAllOf(QWidget* page, const QString& text);
    // The shown tab bar with a tab `label`, once one shows; null when none
    // does.
    [[nodiscard]] QTabBar* shownTabBarWith(const QString& label) const;
    // Scrolls the visible lists down a page at a time until `text` shows: a
    // list makes only the rows near its view.
    bool scrollUntilShown(const QString& text);

    // --- Finding what shows ----------------------------------------------------

    // The first visible widget named `name`; null when none shows.
    [[nodiscard]] QWidget* visibleNamed(const QString& name) const;
    // The web page on screen; null without one.
    [[nodiscard]] QWidget* shownWebPage() const;
    // Whether the row showing `title` shows the platform's picture at
    // `path`, not the app logo standing in while there is none: one of the
    // nearest picture boxes around the title, brought into view.
    [[nodiscard]] ::testing::AssertionResult rowShowsPicture(const QString& title, const QString& path);

    // --- Clicks and keys -------------------------------------------------------

    // Taps Home's tile named `title` once it shows, scrolled into view.
    bool tapTile(const QString& title);
    // Taps the row named `row` of Home's side drawer.
    bool openFromDrawer(const QString& row);
    // Taps the tab `label` of `bar`.
    static void tapTabOf(QTabBar* bar, const QString& label);
    // Scrolls the list holding `widget` until it is in view.
    static void bringIntoView(QWidget* widget);
    // Taps the content tile titled `title` on its title: a tile paints its
    // buttons itself, and its middle may be one of them.
    [[nodiscard]] ::testing::AssertionResult tapContentTile(const QString& title);
    // Taps `button` on the card (a test's, a course's) titled `title`.
    [[nodiscard]] ::testing::AssertionResult tapOnCard(const QString& title, const QString& button);
    // Taps "View Course" in the My Courses card that names `course`.
    [[nodiscard]] ::testing::AssertionResult viewMyCourse(const QString& course) const;
    // From Home, the bottom bar's "My Courses" tab, once it lists `course`.
    [[nodiscard]] ::testing::AssertionResult openTheMyCoursesTab(const QString& course);
    // From Home, the bought maths course's "Content" tab, by the My Courses
    // tab and the course card.
    [[nodiscard]] ::testing::AssertionResult openTheMathsCoursesContent();
    // From Home, the maths course's first lecture, "Lecture 1 — Roots and
    // the Discriminant", tapped in its content, up to the hosted player.
    [[nodiscard]] ::testing::AssertionResult openTheMathsLecture();
    // From Home, Home's tests tile and the banking series of sectional
    // mocks, which asks the pre-test questions, up to its tests.
    [[nodiscard]] ::testing::AssertionResult openTheSectionalMocks();
    // Opens the exam's menu and taps its "Submit Test", up to the
    // confirmation dialog.
    [[nodiscard]] ::testing::AssertionResult askToSubmitTheExam();
    // Escape to where the focus is, as the student leaves a page.
    void pressBack();
    // Lets the page transition run on, so that a screenshot shows where it
    // ends.
    static void settle();

    // --- Video -----------------------------------------------------------------

    // Waits until the player on screen has played from 00:00 on.
    [[nodiscard]] bool waitForVideoToPlay() const;
    // Seconds the player's position reads (its bar hides while it plays); -1
    // without a player.
    [[nodiscard]] int shownPosition() const;
    // Whether the playing video's frame on screen is a picture, not a blank.
    [[nodiscard]] ::testing::AssertionResult showsAVideoFrame() const;
    // Whether what `view` shows is a picture that moves, as a playing video
    // does that reports no position: two looks a second apart differ.
    [[nodiscard]] static ::testing::AssertionResult showsAMovingPicture(QWidget* view);

    // --- The platform and the driver -------------------------------------------

    // What the platform answers at `path`.
    QByteArray platformGet(const QString& path);
    // Writes `json` at `path` in the platform's database as another client
    // (the institute's side) would.
    bool putInDatabase(const QString& path, const QByteArray& json);
    // Whether the platform has answered `line`, e.g. "GET /api/get/x -> 200".
    bool platformLogged(const QString& line);
    // The requests the platform had no fixture for, each once; the steps
    // that walk lists end with none.
    [[nodiscard]] QStringList missingFixtures();
    // A command of the end-to-end driver ("use-classic-test-result"), in the
    // app library the window loaded: what an outside actor does.
    static bool drive(const char* command);

    // --- Screenshots -----------------------------------------------------------

    void screenshot(const QString& step);

    QTemporaryDir m_home;
    std::unique_ptr<ts::PlatformProcess> m_platform;
    std::unique_ptr<MainWindow> m_window;

private:
    // The video surface on screen, of the app's players or the native one;
    // null without one.
    [[nodiscard]] QWidget* shownVideoSurface() const;
};
