// The doubt screens offscreen, in the app's root with its controllers, on
// the loopback API: every opener's arguments, the discussion list (all and
// mine, the delete buttons, the list kept while other states pass, its error
// text, the empty list after a removal), the ask form's chain with and
// without exams and teachers and its posts, and the comment page with its
// sheet.

#include "app/blocs/doubt/doubt_bloc.h"
#include "app/blocs/folder_course_content/folder_course_content_bloc.h"
#include "app/config/default_config.h"
#include "app/config/flavor_config.h"
#include "app/config/nav_drawer_list.h"
#include "app/models/accounts/sign_in_data.h"
#include "app/models/courses/all_course_data.h"
#include "app/models/courses/course_live_upcoming_data.h"
#include "app/models/home/nav_drawer_model.h"
#include "app/models/home/tile_model.h"
#include "app/screens/courses/tobrinet_course_helper.h"
#include "app/screens/doubts/add_comment_widget.h"
#include "app/screens/doubts/add_comments.h"
#include "app/screens/doubts/add_discusstion.h"
#include "app/screens/doubts/discussion.h"
#include "app/screens/doubts/doubt_text_field.h"
#include "app/screens/doubts/doubts_card.h"
#include "app/storage/local_repo.h"
#include "app/storage/local_repo_keys.h"
#include "app/ui/no_data.h"
#include "tests/app/doubts/doubt_picture_stand_ins.h"
#include "tests/app/models/accounts/account_samples.h"
#include "tests/app/models/courses/course_samples.h"
#include "tests/app/screens/app_root_fixture.h"
#include "tests/support/recording_image_picker.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QTest>
#include <QUrlQuery>

#include <algorithm>

namespace {

using namespace std::chrono_literals;
using fixture::FakeReply;

// The tests count and read the requests recorded under these routes. SetUp answers both; a test
// that needs another reply registers the same route again, and later requests get the new one.
const QString kListRoute = QStringLiteral("/api/doubt/get_doubt_list");
const QString kCommentsRoute = QStringLiteral("/api/doubt/get_doubt_comments");
// The address the presign reply gives for the stored file. The ask form's post must carry this
// one, not the loopback address that the picture is PUT to.
const QString kUploadedUrl = QStringLiteral("https://cdn.example.com/doubts/1.png");

// One record of the doubt list. `userId` is what decides about the delete button: the tests sign
// in student "41", so a doubt of "52" belongs to somebody else.
tk::Json doubtOf(const char* id, const char* userId, const char* userName, const char* text, const char* image = "")
{
    return {{"id", id},
            {"doubt", text},
            {"exam_id", "-1"},
            {"user_id", userId},
            {"user_name", userName},
            {"course_id", "12"},
            {"teacher_id", ""},
            {"teacher_name", ""},
            {"image", image},
            {"status", "1"},
            {"timestamp", "1709280000"},
            {"datetime", "2024-03-01 10:15:00"}};
}

// Each comment has doubt "5" and the name "Asha", even the one by user "52", so only `userId` can
// tell the student's own comment from another's.
tk::Json commentOf(const char* id, const char* userId, const char* text)
{
    return {{"id", id},          {"doubt_id", "5"},           {"comment", text},
            {"user_id", userId}, {"user_name", "Asha"},       {"image", ""},
            {"status", "1"},     {"timestamp", "1709280000"}, {"datetime", "2024-03-01 10:15:00"}};
}

// Wraps `data` as a successful list reply; an empty array stands for a list with nothing in it.
FakeReply listOf(tk::Json data)
{
    return FakeReply::json({{"status", 200}, {"msg", "Success"}, {"data", std::move(data)}, {"message", "Success"}});
}

// The reply to a write: a status and a message without any data, so what a write did has to be
// read from its request.
FakeReply stored()
{
    return FakeReply::json({{"status", 200}, {"message", "ok"}});
}

QString sent(const ts::RecordedRequest& request, const QString& name)
{
    if (request.method == "GET")
        return request.queryValue(name).value_or(QStringLiteral("<none>"));
    return request.formValue(name).value_or(QStringLiteral("<none>"));
}

// Each test starts with student "41" signed in, every doubt route answered and a picker that hands
// over a real picture. A test overrides just the replies it is about, before the step that asks
// for them.
class DoubtScreensTest : public fixture::AppRootTest {
protected:
    void SetUp() override
    {
        AppRootTest::SetUp();
        // A failed ASSERT here ends SetUp, and GoogleTest then skips the test's body but still
        // runs TearDown.
        ASSERT_TRUE(m_files.isValid());
        // The openers only hand out screen requests; the shared factories turn them into widgets,
        // so the doubt screens have to be registered there first.
        addDoubtScreens(ScreenFactories::shared());
        (void)LocalRepo().setUserData(SignInData::fromJson(samples::signInDataJson()));
        (void)LocalRepo::writeText(local_repo_keys::kUserId, QStringLiteral("41"));
        // The student's own doubt comes first, another's second. The fake returns both whatever
        // course or user the query names, so the tests check filters on the request and not on the
        // cards.
        server.on("GET", kListRoute,
                  listOf({doubtOf("4", "41", "Asha", "Why do roots repeat?"),
                          doubtOf("5", "52", "Ravi", "What is a vertex?")}));
        // Again one of the student's own, "9", and one of another's, "10", so exactly one delete
        // button is due.
        server.on("GET", kCommentsRoute,
                  listOf({commentOf("9", "41", "My own note"), commentOf("10", "52", "Ravi's answer")}));
        // Three exams make the first, the last and the chosen one distinguishable: the form starts
        // on C, and picking index 0 is a real change to A.
        server.on("GET", "/api/doubt/get_doubt_exams", listOf({examOf("1", "A"), examOf("2", "B"), examOf("3", "C")}));
        server.on("GET", "/api/get/getteacherbycourse",
                  FakeReply::json({{"status", 200},
                                   {"message", "ok"},
                                   {"data", {{{"id", "7"}, {"name", "X"}}, {{"id", "8"}, {"name", "Y"}}}}}));
        // The fake stores nothing. After a removal the list route still gives the old records
        // until the test registers a shorter list.
        for (const char* post : {"add_doubt", "add_doubt_comment", "remove_doubt", "remove_doubt_comment"})
            server.on("POST", QStringLiteral("/api/doubt/") + QString::fromLatin1(post), stored());
        // Answers both steps of an upload, the presign and the PUT, so by default a picture is
        // taken.
        doubt_pictures::serveUploads(server, kUploadedUrl);
        m_picture = m_files.filePath(QStringLiteral("doubt.png"));
        // Checked here so that a picture that could not be written fails the set-up, rather than
        // showing up later as a puzzling upload failure.
        ASSERT_TRUE(doubt_pictures::savePicture(m_picture));
        // From here on a pick gives `m_picture` without any system dialog. The shared picker takes
        // ownership of this one.
        os::ImagePicker::setSharedForTesting(std::make_unique<ts::RecordingImagePicker>(m_picture));
    }

    // The shared picker outlives the test, so it has to be reset. Otherwise the next user would
    // get a picker pointing into a temporary directory that goes away with this fixture.
    void TearDown() override
    {
        AppRootTest::TearDown();
        os::ImagePicker::setSharedForTesting(nullptr);
    }

    // The `id` is what a post sends as exam_id; the name is only what the form shows and what
    // `chosenExam()` returns.
    static tk::Json examOf(const char* id, const char* name)
    {
        return {{"id", id}, {"exam_name", name}, {"status", "1"}, {"datetime", "2024-03-01 10:15:00"}};
    }

    [[nodiscard]] QList<ts::RecordedRequest> requestsTo(const QString& path) const { return server.requestsTo(path); }

    // The visible widgets of `type` named `name`.
    template<typename W = QWidget>
    [[nodiscard]] QList<W*> visibleNamed(const QString& name) const
    {
        QList<W*> shown;
        for (W* widget : window()->findChildren<W*>(name)) {
            // Asks whether the widget or a parent below the window is hidden, so a list covered by
            // another page does not count, and the answer does not depend on the window itself
            // being shown.
            if (widget->isVisibleTo(window()))
                shown.append(widget);
        }
        return shown;
    }

    [[nodiscard]] QList<DoubtsCard*> shownCards() const
    {
        return visibleNamed<DoubtsCard>(QStringLiteral("DoubtsCard"));
    }

    // Waits for the exact number, so a card left over from an earlier list fails the wait just as
    // a missing one does.
    [[nodiscard]] bool waitForCards(int count) const
    {
        return ts::waitFor([&] { return shownCards().size() == count; });
    }

    // The bloc found from the navigator is the one the screens listen to, so a test can add events
    // to it as another screen would.
    [[nodiscard]] DoubtBloc& bloc() const { return tk::read<DoubtBloc>(m_navigator); }

    // The widget named `name` clicked in its middle.
    [[nodiscard]] ::testing::AssertionResult clickNamed(const QString& name, int index = 0) const
    {
        // `index` counts from zero among the visible matches: with one widget shown, index 1 is a
        // failure. Success means a widget was found and clicked, not that the click had an effect.
        const QList<QWidget*> shown = visibleNamed(name);
        if (shown.size() <= index)
            return ::testing::AssertionFailure() << "no " << name.toStdString() << " shows";
        // Buttons are triggered directly, which runs their handlers before this returns. Other
        // widgets get a real mouse press and release at their centre.
        if (auto* button = qobject_cast<QAbstractButton*>(shown.at(index)))
            button->click();
        else
            QTest::mouseClick(shown.at(index), Qt::LeftButton, {}, shown.at(index)->rect().center());
        return ::testing::AssertionSuccess();
    }

    [[nodiscard]] bool onTop(const QString& name) const
    {
        // Polls, since a route may come or go a little after the click. The empty check comes
        // first because `last()` must not be called on an empty list.
        return ts::waitFor([&] { return !routeNames().isEmpty() && routeNames().last() == name; });
    }

    // Deletes the directory and the picture in it when the fixture is destroyed, which is after
    // TearDown.
    QTemporaryDir m_files;
    QString m_picture;
};

// Every opener makes a Discussion of the title, the my-doubts flag, the
// course and the app bar it names.
TEST_F(DoubtScreensTest, EachOpenerMakesTheDiscussionItNames)
{
    using Settings = Discussion::Settings;
    // Follows an opener to its end: the request goes through the factories and the settings are
    // read from the widget made. No request, or a screen that is not a Discussion, gives nullopt,
    // so the comparison fails instead of crashing.
    const auto made = [](const std::optional<ScreenRequest>& request) -> std::optional<Settings> {
        if (!request)
            return std::nullopt;
        // The new screen has no parent, so it is owned here and destroyed on return; the settings
        // are copied out before that.
        std::unique_ptr<QWidget> screen(ScreenFactories::shared().make(*request));
        const auto* discussion = qobject_cast<Discussion*>(screen.get());
        return discussion ? std::optional(discussion->settings()) : std::nullopt;
    };
    const auto tile = [&](TileType type) {
        return made(DefaultConfig::getScreenByTileTypeForRemoteAppSettings(TileModel{.title = "Ask", .type = type}));
    };
    // The fields are title, my-doubts flag, course id and app bar. Course "-1" stands for all
    // courses, and a screen opened outside a course brings its own app bar.
    EXPECT_EQ(tile(TileType::allDoubts), (Settings{"Ask", false, "-1", true}));
    EXPECT_EQ(tile(TileType::myDoubts), (Settings{"Ask", true, "-1", true}));

    // Kept in a variable because `mine` below is an iterator into it. A flavor without a drawer
    // gives an empty list, which the ASSERT on `mine` then reports.
    const QList<NavDrawerItem> drawer = FlavorConfig::instance().navDrawerItems.value_or(QList<NavDrawerItem>());
    const auto mine = std::ranges::find(drawer, QStringLiteral("My Doubts"), &NavDrawerItem::title);
    ASSERT_NE(mine, drawer.end());
    EXPECT_EQ(made(mine->goTo), (Settings{"My Doubts", true, "-1", true}));
    // A drawer item described by remote data keeps the title it was given, "Mine", and otherwise
    // opens the same screen as the built-in one.
    const NavDrawerItem remote =
        NavDrawerList::buildNavDrawerItem(NavDrawerModel{.title = "Mine", .type = NavDrawerItemType::myDoubts});
    EXPECT_EQ(made(remote.goTo), (Settings{"Mine", true, "-1", true}));

    // The sample course with its tabs switched on; the flags are the string "1", not booleans.
    tk::Json course = samples::courseJson();
    course["enable_tabs_control"] = "1";
    course["show_all_doubts_tab"] = "1";
    course["show_my_doubts_tab"] = "1";
    const AllCourseData bought = AllCourseData::fromJson(course);
    const QString id = bought.id;
    // Keyed by title. A tab that is missing reads as an empty optional through operator[], so its
    // check below fails cleanly.
    std::map<QString, std::optional<Settings>> classic;
    for (const ClassicCourseTab& tab : TobrinetCourseHelper::courseTabs(bought, {}))
        classic[tab.title] = made(tab.page);
    EXPECT_EQ(classic[QStringLiteral("All Doubts")], (Settings{"All Doubts", false, id, false}));
    EXPECT_EQ(classic[QStringLiteral("My Doubts")], (Settings{"My Doubts", true, id, false}));
    // The folder layout builds its tabs from a list of courses but must lead to the same settings
    // as the classic one: the course's id, and no app bar as the tab sits inside the course page.
    std::map<QString, std::optional<Settings>> folder;
    for (const FolderCourseTab& tab : FolderCourseContentBloc::courseTabs({bought}, {}, {}))
        folder[tab.title] = made(tab.page);
    EXPECT_EQ(folder[QStringLiteral("All Doubts")], (Settings{"All Doubts", false, id, false}));
    EXPECT_EQ(folder[QStringLiteral("My Doubts")], (Settings{"My Doubts", true, id, false}));
}

// Everybody's doubts of every course, one card each in server order; only
// the student's own has a delete button.
TEST_F(DoubtScreensTest, AllDoubtsListEveryCardWithADeleteButtonOnTheStudentsOwnOnly)
{
    start(new Discussion({.title = "Discussions", .myDoubts = false, .courseId = "-1", .showAppBar = true}));
    ASSERT_TRUE(waitForCards(2));
    EXPECT_TRUE(shows(QStringLiteral("Discussions")));
    // The cards are expected in the order of the reply, doubt "4" and then "5".
    const QList<DoubtsCard*> cards = shownCards();
    EXPECT_EQ(cards.at(0)->doubt().id, u"4");
    EXPECT_EQ(cards.at(1)->doubt().id, u"5");
    EXPECT_TRUE(cards.at(0)->findChild<QWidget*>(QStringLiteral("doubtDeleteButton")));
    EXPECT_FALSE(cards.at(1)->findChild<QWidget*>(QStringLiteral("doubtDeleteButton")));
    // Opening the screen loads the list once; a second request here would mean a doubled load. All
    // three parameters are "-1": every course, every user, from the start.
    const QList<ts::RecordedRequest> asked = requestsTo(kListRoute);
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(sent(asked.front(), "course_id"), u"-1");
    EXPECT_EQ(sent(asked.front(), "user_id"), u"-1");
    EXPECT_EQ(sent(asked.front(), "start"), u"-1");
}

// The my-doubts flag turns user_id from "-1" into the stored "41", and the course id goes out as
// given. Two cards still show, as the fake does not filter.
TEST_F(DoubtScreensTest, MyDoubtsOfACourseAskForTheSignedInStudentsOwn)
{
    start(new Discussion({.title = "", .myDoubts = true, .courseId = "12", .showAppBar = false}));
    ASSERT_TRUE(waitForCards(2));
    const QList<ts::RecordedRequest> asked = requestsTo(kListRoute);
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(sent(asked.front(), "course_id"), u"12");
    EXPECT_EQ(sent(asked.front(), "user_id"), u"41");
}

// Only the user record is removed; the separately stored user id "41" stays. So it is the record
// that the screen waits for before it asks.
TEST_F(DoubtScreensTest, WithoutAStudentRecordTheDiscussionSpinsAndAsksNothing)
{
    (void)LocalRepo::removeKey(local_repo_keys::kUserData);
    start(new Discussion({.title = "Discussions"}));
    // The screen has to be up first. The wait after it is on a condition that never holds, so it
    // runs for its full 200 ms and gives a stray request time to arrive; without it the checks
    // could pass just by being early.
    ASSERT_TRUE(ts::waitFor([&] { return !visibleNamed(QStringLiteral("Discussion")).isEmpty(); }));
    (void)ts::waitFor([] { return false; }, 200ms);
    EXPECT_TRUE(requestsTo(kListRoute).isEmpty());
    EXPECT_TRUE(shownCards().isEmpty());
}

// Other screens' states leave the last list on screen; an error takes its
// place with its text; a doubt deleted from its card reloads the list,
// which shows the empty panel once no doubt is left.
TEST_F(DoubtScreensTest, TheListStaysWhileOtherStatesPassAndGivesWayToErrorsAndTheEmptyPanel)
{
    start(new Discussion({.title = "Discussions"}));
    ASSERT_TRUE(waitForCards(2));
    // The delay keeps the bloc in its loading state long enough to look at the list meanwhile.
    server.on("GET", "/api/doubt/get_doubt_exams", listOf(tk::Json::array()).delayedBy(300ms));
    bloc().add(LoadDoubtExam{.start = "-1"});
    // Read without a wait: `add` must have set the loading state by the time it returns.
    EXPECT_EQ(bloc().state(), DoubtState(DoubtExamLoading{}));
    EXPECT_EQ(shownCards().size(), 2) << "the list stays while the exams load";
    // An empty exam list ends in a second state that is not about the list; the cards have to
    // outlast that one too.
    ASSERT_TRUE(ts::waitFor([&] { return bloc().state() == DoubtState(NoDoubtExams{}); }));
    EXPECT_EQ(shownCards().size(), 2);

    // Registered before the click, so the reload gets it. It keeps doubt "4", though that is the
    // one deleted, because the next step needs a card with a delete button.
    server.on("GET", kListRoute, listOf({doubtOf("4", "41", "Asha", "Why do roots repeat?")}));
    ASSERT_TRUE(clickNamed(QStringLiteral("doubtDeleteButton")));
    ASSERT_TRUE(waitForCards(1));
    const QList<ts::RecordedRequest> removals = requestsTo(QStringLiteral("/api/doubt/remove_doubt"));
    ASSERT_EQ(removals.size(), 1);
    EXPECT_EQ(sent(removals.front(), "doubt_id"), u"4");

    // The second removal meets an empty list, and the panel takes the place of the last card.
    server.on("GET", kListRoute, listOf(tk::Json::array()));
    ASSERT_TRUE(clickNamed(QStringLiteral("doubtDeleteButton")));
    EXPECT_TRUE(ts::waitFor([&] { return window()->findChild<NoData*>() != nullptr; }));
    EXPECT_TRUE(shownCards().isEmpty());

    server.on("GET", kListRoute, FakeReply::jsonText("{\"status\": 200, \"data\": [")); // cut short
    // No card is left to trigger a reload, so the test adds the event itself. The reply has status
    // 200 but its JSON breaks off, so it is the reading of the body that fails.
    bloc().add(LoadDoubt{.start = "-1", .courseId = "-1", .userId = QStringLiteral("-1")});
    EXPECT_TRUE(ts::waitFor([&] { return !visibleNamed(QStringLiteral("discussionError")).isEmpty(); }));
}

// The ask form: exams A, B, C start on C; teachers X, Y on X; the chain then
// reloads the list underneath. A blank question is refused; a post carries
// the chosen ids, the text as typed and the uploaded picture, and leaves
// the form empty.
TEST_F(DoubtScreensTest, TheAskFormLoadsItsChoicesAndPostsTheChosenIds)
{
    start(new Discussion({.title = "Discussions", .courseId = "12"}));
    ASSERT_TRUE(waitForCards(2));
    ASSERT_TRUE(clickNamed(QStringLiteral("addDiscussionButton")));
    ASSERT_TRUE(onTop(QStringLiteral("AddDiscusstion")));
    ASSERT_TRUE(shows(QStringLiteral("Add Discussion")));
    // The Discussion's own load is the first request and the end of the form's chain the second.
    // Once both are in, exams and teachers have been answered and can be checked without further
    // waits.
    ASSERT_TRUE(ts::waitFor([&] { return requestsTo(kListRoute).size() == 2; })) << "the chain ends in a reload";
    EXPECT_EQ(sent(requestsTo(QStringLiteral("/api/get/getteacherbycourse")).front(), "courseid"), u"12");
    auto* form = window()->findChild<AddDiscusstion*>();
    ASSERT_TRUE(form);
    // The starting choices differ: the last exam of the reply, but the first teacher.
    EXPECT_EQ(form->chosenExam(), QStringLiteral("C"));
    EXPECT_EQ(form->chosenTeacher(), QStringLiteral("X"));
    EXPECT_TRUE(shows(QStringLiteral("Choose Exam")));
    EXPECT_TRUE(shows(QStringLiteral("Select Teacher")));
    EXPECT_EQ(shownCards().size(), 0) << "the form covers the list";

    // Spaces alone count as blank. That nothing was sent shows further down, where the later post
    // is the only one recorded.
    form->questionField()->setPlainText(QStringLiteral("   "));
    ASSERT_TRUE(clickNamed(QStringLiteral("postDoubtButton")));
    EXPECT_EQ(snackBarText(), AddDiscusstion::kEmptyMessage);

    // Moves from C to A, so an exam_id of "1" in the post can only come from the picker's choice,
    // not from the starting value.
    visibleNamed<QComboBox>(QStringLiteral("examPicker")).front()->setCurrentIndex(0);
    EXPECT_EQ(form->chosenExam(), QStringLiteral("A"));
    ASSERT_TRUE(clickNamed(QStringLiteral("addPictureButton")));
    ASSERT_TRUE(ts::waitFor([&] { return !visibleNamed(QStringLiteral("takeAPicture")).isEmpty(); }));
    ASSERT_TRUE(clickNamed(QStringLiteral("chooseFromGallery")));
    ASSERT_TRUE(ts::waitFor([&] { return !visibleNamed(QStringLiteral("askPicturePreview")).isEmpty(); }));
    EXPECT_EQ(form->picture(), m_picture);
    // The spaces around the text must survive: the blank check may ignore them, but the post may
    // not trim them.
    form->questionField()->setPlainText(QStringLiteral(" Why two roots? "));
    ASSERT_TRUE(clickNamed(QStringLiteral("postDoubtButton")));
    // The picture is uploaded before the post goes out, so the post arrives some time after the
    // click.
    ASSERT_TRUE(ts::waitFor([&] { return requestsTo(QStringLiteral("/api/doubt/add_doubt")).size() == 1; }));
    // A copy, since `requestsTo` returns a temporary list and a reference into it would dangle.
    const ts::RecordedRequest post = requestsTo(QStringLiteral("/api/doubt/add_doubt")).front();
    EXPECT_EQ(sent(post, "doubt"), u" Why two roots? ");
    EXPECT_EQ(sent(post, "exam_id"), u"1");
    EXPECT_EQ(sent(post, "teacher_id"), u"7");
    EXPECT_EQ(sent(post, "teacher_name"), u"X");
    EXPECT_EQ(sent(post, "course_id"), u"12");
    EXPECT_EQ(sent(post, "image_url"), kUploadedUrl);
    // The form is emptied after the reply, not on the click, hence the wait. Both the text and the
    // picture have to go.
    EXPECT_TRUE(ts::waitFor([&] { return form->questionField()->toPlainText().isEmpty() && !form->picture(); }));
    EXPECT_EQ(routeNames().last(), QStringLiteral("AddDiscusstion")) << "the form stays open";
    // The opening, the chain and the stored post make three loads; the check is a lower bound.
    EXPECT_TRUE(ts::waitFor([&] { return requestsTo(kListRoute).size() >= 3; })) << "reloaded once stored";
}

// Without exams and teachers the form still posts, with exam "-1" and no
// teacher; a failed upload keeps the question and posts nothing.
TEST_F(DoubtScreensTest, WithoutChoicesTheFormPostsNoExamNoTeacherAndAFailedUploadPostsNothing)
{
    // Both routes are replaced before the form opens, as it asks for its choices right away.
    server.on("GET", "/api/doubt/get_doubt_exams", listOf(tk::Json::array()));
    server.on("GET", "/api/get/getteacherbycourse",
              FakeReply::json({{"status", 200}, {"message", "ok"}, {"data", tk::Json::array()}}));
    // Opened alone, without a list underneath, so the chain's reload is the first list request.
    // With `true` that reload asks for the student's own doubts, user "41".
    start(new AddDiscusstion(true, QStringLiteral("-1")));
    ASSERT_TRUE(ts::waitFor([&] { return requestsTo(kListRoute).size() == 1; }));
    EXPECT_EQ(sent(requestsTo(kListRoute).front(), "user_id"), u"41");
    EXPECT_FALSE(ts::showsText(window(), QStringLiteral("Choose Exam")));
    auto* form = window()->findChild<AddDiscusstion*>();
    ASSERT_TRUE(form);

    // Only the PUT fails; the presign still succeeds, so the upload breaks off halfway.
    server.on("PUT", QStringLiteral("/upload/object"), FakeReply::empty(500));
    ASSERT_TRUE(clickNamed(QStringLiteral("addPictureButton")));
    ASSERT_TRUE(ts::waitFor([&] { return !visibleNamed(QStringLiteral("chooseFromGallery")).isEmpty(); }));
    ASSERT_TRUE(clickNamed(QStringLiteral("chooseFromGallery")));
    ASSERT_TRUE(ts::waitFor([&] { return form->picture().has_value(); }));
    form->questionField()->setPlainText(QStringLiteral("Kept"));
    ASSERT_TRUE(clickNamed(QStringLiteral("postDoubtButton")));
    // The comparison is exact, including the space at the end of the message.
    ASSERT_TRUE(ts::waitFor([&] { return snackBarText() == u"Encountered unexpected error. "; }));
    EXPECT_TRUE(onTop(QStringLiteral("AddDiscusstion"))) << "the wait dialog closed";
    // The question stays so that the student can try again without typing it anew.
    EXPECT_EQ(form->questionField()->toPlainText(), u"Kept");
    EXPECT_TRUE(requestsTo(QStringLiteral("/api/doubt/add_doubt")).isEmpty());

    // The PUT route still answers 500. The post gets through now because without a picture there
    // is nothing to upload, and image_url goes out empty.
    ASSERT_TRUE(clickNamed(QStringLiteral("removePictureButton")));
    ASSERT_TRUE(clickNamed(QStringLiteral("postDoubtButton")));
    ASSERT_TRUE(ts::waitFor([&] { return requestsTo(QStringLiteral("/api/doubt/add_doubt")).size() == 1; }));
    const ts::RecordedRequest post = requestsTo(QStringLiteral("/api/doubt/add_doubt")).front();
    EXPECT_EQ(sent(post, "exam_id"), u"-1");
    EXPECT_EQ(sent(post, "teacher_id"), u"");
    EXPECT_EQ(sent(post, "teacher_name"), u"");
    EXPECT_EQ(sent(post, "image_url"), u"");
}

// The chooser stands whole in the window; a picker that cannot take
// a picture says why inside it, and it stays open with nothing picked.
TEST_F(DoubtScreensTest, TheChooserSaysWhyAPickFailedAndStaysOpen)
{
    // Takes the place of the fixture's picker, so every pick in this test throws.
    os::ImagePicker::setSharedForTesting(std::make_unique<doubt_pictures::CameralessPicker>());
    start(new AddDiscusstion(true, QStringLiteral("-1")));
    auto* form = window()->findChild<AddDiscusstion*>();
    ASSERT_TRUE(form);
    ASSERT_TRUE(clickNamed(QStringLiteral("addPictureButton")));
    ASSERT_TRUE(ts::waitFor([&] { return !visibleNamed(QStringLiteral("takeAPicture")).isEmpty(); }));
    // `value(0)` gives null on an empty list, which the ASSERT reports, where `front()` would be
    // undefined.
    QWidget* chooser = visibleNamed(QStringLiteral("UploadMediaPopUp")).value(0);
    ASSERT_TRUE(chooser);
    // The lower edge in window coordinates, worked out anew on each poll because the chooser may
    // still be moving. In a window 600 high, a chooser 200 high with its top at 400 ends at 600
    // and just fits.
    const auto foot = [&] { return chooser->mapTo(window(), QPoint(0, chooser->height())).y(); };
    EXPECT_TRUE(ts::waitFor([&] { return foot() <= window()->height(); }))
        << "the chooser ends at " << foot() << ", below the window's " << window()->height();
    // Rules out a chooser that fits only because it was squeezed.
    EXPECT_EQ(chooser->height(), 200);
    EXPECT_TRUE(visibleNamed(QStringLiteral("pickerProblem")).isEmpty());

    ASSERT_TRUE(clickNamed(QStringLiteral("takeAPicture")));
    ASSERT_TRUE(ts::waitFor([&] { return !visibleNamed(QStringLiteral("pickerProblem")).isEmpty(); }));
    // Looked for inside the chooser, so a message shown elsewhere in the window does not count.
    EXPECT_TRUE(ts::showsText(chooser, QStringLiteral("No camera was found on this computer.")));
    EXPECT_FALSE(visibleNamed(QStringLiteral("UploadMediaPopUp")).isEmpty()) << "the chooser closed";
    EXPECT_FALSE(form->picture().has_value());
}

// A card opens its comments: the header has no delete button, the
// student's own comment has one, another's none; the sheet refuses a blank
// comment, sends one as typed, asks for the list at once and again once it
// is stored, and closes; a removed comment reloads the list.
TEST_F(DoubtScreensTest, TheCommentPageListsCommentsAndItsSheetSendsThem)
{
    start(new Discussion({.title = "Discussions"}));
    ASSERT_TRUE(waitForCards(2));
    // The second card is doubt "5", and the comments request below must name that id. The point is
    // measured from the card's own top left corner.
    QTest::mouseClick(shownCards().at(1), Qt::LeftButton, {}, QPoint(200, 5));
    ASSERT_TRUE(onTop(QStringLiteral("AddComments")));
    ASSERT_TRUE(ts::waitFor([&] { return visibleNamed(QStringLiteral("AddDoubtCommentCard")).size() == 2; }));
    EXPECT_TRUE(shows(QStringLiteral("What is a vertex?")));
    EXPECT_EQ(sent(requestsTo(kCommentsRoute).front(), "doubt_id"), u"5");
    // Two comment cards but one button: only comment "9" is by user "41".
    EXPECT_EQ(visibleNamed(QStringLiteral("commentDeleteButton")).size(), 1);
    EXPECT_TRUE(visibleNamed(QStringLiteral("doubtDeleteButton")).isEmpty()) << "the header has none";
    const QList<QWidget*> cards = visibleNamed(QStringLiteral("AddDoubtCommentCard"));
    EXPECT_TRUE(cards.at(0)->findChild<QWidget*>(QStringLiteral("commentDeleteButton")));

    ASSERT_TRUE(clickNamed(QStringLiteral("commentEntryButton")));
    ASSERT_TRUE(ts::waitFor([&] { return !visibleNamed(QStringLiteral("AddCommentWidget")).isEmpty(); }));
    // Only valid while the sheet is open. Sending closes it, so it is not used after the post.
    auto* sheet = visibleNamed<AddCommentWidget>(QStringLiteral("AddCommentWidget")).front();
    sheet->msgController()->setPlainText(QStringLiteral("  "));
    ASSERT_TRUE(clickNamed(QStringLiteral("commentSendButton")));
    EXPECT_EQ(snackBarText(), AddCommentWidget::kEmptyMessage);
    // The page has already loaded its comments, so the loads are counted from here: with one so
    // far, sending must bring them to three, one at once and one after the comment is stored.
    const qsizetype loads = requestsTo(kCommentsRoute).size();
    sheet->msgController()->setPlainText(QStringLiteral(" Thanks "));
    ASSERT_TRUE(clickNamed(QStringLiteral("commentSendButton")));
    ASSERT_TRUE(ts::waitFor([&] { return requestsTo(QStringLiteral("/api/doubt/add_doubt_comment")).size() == 1; }));
    const ts::RecordedRequest post = requestsTo(QStringLiteral("/api/doubt/add_doubt_comment")).front();
    EXPECT_EQ(sent(post, "comment"), u" Thanks ");
    EXPECT_EQ(sent(post, "doubt_id"), u"5");
    EXPECT_EQ(sent(post, "image_url"), u"");
    EXPECT_TRUE(ts::waitFor([&] { return requestsTo(kCommentsRoute).size() == loads + 2; }));
    EXPECT_TRUE(onTop(QStringLiteral("AddComments"))) << "the sheet and the wait dialog closed";

    ASSERT_TRUE(clickNamed(QStringLiteral("commentEntryButton")));
    ASSERT_TRUE(ts::waitFor([&] { return !visibleNamed(QStringLiteral("AddCommentWidget")).isEmpty(); }));
    EXPECT_TRUE(visibleNamed<AddCommentWidget>(QStringLiteral("AddCommentWidget"))
                    .front()
                    ->msgController()
                    ->toPlainText()
                    .isEmpty())
        << "a new sheet starts empty";
    // Nothing was sent this time, so the test closes the sheet itself to get back to the comment
    // page.
    m_navigator->pop();

    // Counted afresh after the sends above. A removal adds a single load, unlike sending, which
    // adds two.
    const qsizetype before = requestsTo(kCommentsRoute).size();
    ASSERT_TRUE(clickNamed(QStringLiteral("commentDeleteButton")));
    ASSERT_TRUE(ts::waitFor([&] { return requestsTo(kCommentsRoute).size() == before + 1; }));
    EXPECT_EQ(sent(requestsTo(QStringLiteral("/api/doubt/remove_doubt_comment")).front(), "comment_id"), u"9");
}

// The page is opened directly on a doubt, without the list underneath. The failed load comes
// second, so the error has to replace the empty panel on a page that is already open.
TEST_F(DoubtScreensTest, ADoubtWithoutCommentsShowsTheEmptyPanelAndAFailedLoadItsText)
{
    server.on("GET", kCommentsRoute, listOf(tk::Json::array()));
    const DoubtData doubt = DoubtData::fromJson(doubtOf("5", "52", "Ravi", "What is a vertex?"));
    start(new AddComments(doubt));
    EXPECT_TRUE(ts::waitFor([&] { return window()->findChild<NoData*>() != nullptr; }));
    server.on("GET", kCommentsRoute, FakeReply::json({{"message", "Server is down"}}, 500));
    bloc().add(LoadAddDoubtComment{.doubtId = "5", .start = "-1"});
    EXPECT_TRUE(ts::waitFor([&] { return !visibleNamed(QStringLiteral("commentsError")).isEmpty(); }));
}

} // namespace
