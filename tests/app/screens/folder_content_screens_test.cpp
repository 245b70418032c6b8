// The content browser of a folder course on the offscreen platform, against
// the loopback fake: the material kinds and the router against recording
// openers, the document export, the cards' locks, counts and dates, the
// search bar's debounce on the fake clock, paging, the back walk and the
// marks reloaded when a page above closes.

#include "app/blocs/folder_content/sub_folder_content_bloc.h"
#include "app/helpers/content_openers.h"
#include "app/helpers/course_content_material_type.h"
#include "app/helpers/download_helper.h"
#include "app/helpers/folder_course_helper.h"
#include "app/helpers/security.h"
#include "app/main/route_observer.h"
#include "app/models/configuration/configuration_model.h"
#include "app/models/courses/all_course_data.h"
#include "app/models/courses/course_record_data.h"
#include "app/screens/folder_courses/folder_content_list_view.h"
#include "app/screens/folder_courses/folder_content_screens.h"
#include "app/screens/folder_courses/folder_level_course_content_screen.h"
#include "app/screens/folder_courses/sub_folder_content_screen.h"
#include "app/storage/local_repo.h"
#include "app/storage/local_repo_keys.h"
#include "app/ui/folder_course_content_based_search_bar.h"
#include "app/ui/lazy_list.h"
#include "app/ui/tiles/folder_level_courses/content_card_rules.h"
#include "app/ui/tiles/folder_level_courses/content_item_card.h"
#include "tests/app/screens/app_root_fixture.h"
#include "tests/support/run_task.h"
#include "toolkit/navigation/route_observer.h"

#include <QAccessible>
#include <QFile>
#include <QHelpEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QToolTip>

#include <vector>

namespace {

using namespace Qt::StringLiterals;
using ts::FakeReply;

// Builds one list item in the server's JSON shape. Keys in `extra` replace the defaults of the
// same name, so passing {"parent_id", "60"} moves an item out of folder 50 and passing {"Title",
// "Notes"} replaces "Item 1".
tk::Json contentItem(const std::string& id, const char* kind, tk::Json extra = tk::Json::object())
{
    tk::Json item = {{"id", id},
                     {"parent_id", "50"},
                     {"course_id", "12"},
                     {"Title", "Item " + id},
                     {"material_type", kind},
                     {"livestream_links", tk::Json::array()},
                     {"links", tk::Json::array()},
                     {"encrypted_links", tk::Json::array()},
                     {"low_latency_enabled", false}};
    item.update(extra);
    return item;
}

// Goes through the model's own JSON parser instead of filling fields by hand, so the tests see an
// item just as it would come out of a server reply, including which keys are absent.
CourseRecordData record(const std::string& id, const char* kind, tk::Json extra = tk::Json::object())
{
    return CourseRecordData::fromJson(contentItem(id, kind, std::move(extra)));
}

// `paid` is the text "0" or "1", as the model reads it from JSON. The thumbnail "thumb.png" turns
// up again in what the test opener records, which tells it apart from an item's own "pic.png".
AllCourseData course(const char* paid)
{
    return AllCourseData::fromJson({{"id", "12"},
                                    {"course_name", "Batch"},
                                    {"is_paid", paid},
                                    {"course_thumbnail", "thumb.png"},
                                    {"type", "COURSE"}});
}

// Wraps items in the reply envelope of the contents endpoint. `total` counts the items in this
// reply alone, not those of the whole folder, and is read before the items are moved away.
tk::Json contentReply(tk::Json items)
{
    const std::size_t total = items.size();
    return {{"status", 200}, {"message", "ok"}, {"total", total}, {"data", std::move(items)}};
}

// "field:value" enciphered the way the server sends links.
QString enciphered(const QString& plain)
{
    return Security::encrypt(plain) + u':' + QStringLiteral("RkFLRS1DSVBIRVItSVYhIQ==");
}

// Shared ground for the tests. Routing tests call route() and compare `opened` with the expected
// lines; the card and screen tests push real pages on the navigator instead. Nothing empties
// `opened` within a test, so a test that routes several times clears it between cases.
class FolderContentScreens : public fixture::AppRootTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first, because the screens and the configuration below are added
        // on top of the environment it prepares.
        AppRootTest::SetUp();
        addFolderContentScreens(ScreenFactories::shared());
        // The empty argument is a null JSON value with no entries to iterate, so the fixture's
        // default configuration is stored unchanged.
        storeConfiguration({});
    }

    // Stores a configuration whose "course" section has the given keys laid over the fixture's
    // defaults. Each call starts again from the fixture reply, so a setting from an earlier call
    // does not carry over. A null value is stored as null; it does not remove the key.
    static void storeConfiguration(const tk::Json& course)
    {
        tk::Json data = fixture::configurationReply()["data"];
        for (const auto& [key, value] : course.items())
            data["course"][key] = value;
        // The app keeps the configuration it read first.
        FlavorConfig::instance().remoteAppConfig.reset();
        (void)LocalRepo().setConfiguration(ConfigurationModel::fromServerJson(data));
    }

    // Every opener writes what it was handed into `opened`.
    ContentOpeners recorders()
    {
        // Each line starts with a word for the opener and then its arguments, so one comparison of
        // `opened` checks which opener ran, what it received and in what order. The closures hold
        // `this` and must not be used after the fixture is gone.
        ContentOpeners o;
        o.exportDocument = [this](const QWidget*, QString name, QString url) -> QCoro::Task<> {
            opened.append("doc " + name + ' ' + url);
            // The call is recorded before the failure is raised, so a failed export still leaves
            // its "doc" line. Thrown inside a coroutine, the exception reaches the router where it
            // awaits the task.
            if (exportFailure)
                std::rethrow_exception(exportFailure);
            // Makes the lambda a coroutine even though it awaits nothing; without it the function
            // would have no task to return.
            co_return;
        };
        o.pdf = [this](const QWidget*, const CourseRecordData& item, const AllCourseData&, QString link) {
            opened.append("pdf " + courseTextOf(item.id) + ' ' + link);
        };
        o.video = [this](const QWidget*, const CourseRecordData& item, const AllCourseData&) {
            opened.append("video " + courseTextOf(item.id));
        };
        o.webView = [this](const QWidget*, QString url) { opened.append("web " + url); };
        o.browser = [this](const QWidget*, QString url) { opened.append("browser " + url); };
        o.test = [this](const QWidget*, bool bought, QString id, QString thumbnail) {
            // The flag is written as 1 or 0. The id and the thumbnail are filled in by a single
            // call, so a percent sign in the id could not be taken for the next placeholder.
            opened.append(QStringLiteral("test %1 %2 %3").arg(bought).arg(id, thumbnail));
        };
        o.image = [this](const QWidget*, QString url, QString title) { opened.append("image " + url + ' ' + title); };
        o.quiz = [this](const QWidget*, QString id, QString title) -> QCoro::Task<> {
            opened.append("quiz " + id + ' ' + title);
            co_return;
        };
        o.subjectiveTest = [this](const QWidget*, const AllCourseData&, QString id) {
            opened.append("subjective " + id);
        };
        o.omrTest = [this](const QWidget*, QString id) { opened.append("omr " + id); };
        o.folder = [this](const QWidget*, const CourseRecordData& item, const AllCourseData&, bool choose,
                          bool replace) {
            // The two flags follow the item's id: "folder 1 1 0" is item 1 with `choose` set and
            // `replace` not set.
            opened.append(QStringLiteral("folder %1 %2 %3").arg(courseTextOf(item.id)).arg(choose).arg(replace));
        };
        o.message = [this](const QWidget*, QString text) { opened.append("message " + text); };
        o.dialog = [this](const QWidget*, QString text) -> QCoro::Task<> {
            opened.append("dialog " + text);
            co_return;
        };
        return o;
    }

    // An id that is not a JSON string becomes empty text here instead of throwing in the middle of
    // an opener.
    static QString courseTextOf(const tk::Json& value) { return value.is_string() ? value.get<QString>() : QString(); }

    // Runs the router to its end with the recording openers, so `opened` is complete when this
    // returns. The window of the running app serves as the context widget, which is why the tests
    // call start() first.
    void route(const CourseRecordData& item, const AllCourseData& of, bool choose = false, bool initial = false)
    {
        ts::runTask(FolderCourseHelper::handleContentNavigation(item, window(), of, choose, initial, recorders()));
    }

    QStringList opened;
    // Null means the export succeeds. Once set it stays set for later route() calls in the same
    // test until it is replaced.
    std::exception_ptr exportFailure;
};

TEST_F(FolderContentScreens, MaterialTypesMatchInAnyCaseAndEverythingElseIsAFolder)
{
    using Kind = CourseContentMaterialType;
    namespace kinds = course_content_material_type;
    // Upper, lower and mixed case are covered, and both the empty text and the unknown "webinar"
    // fall back to the folder kind, so a new server type still gives a usable value.
    const std::vector<std::pair<const char*, Kind>> cases = {
        {"video", Kind::video},      {"PDF", Kind::pdf},   {"Pdf", Kind::pdf},
        {"pdf", Kind::pdf},          {"TEST", Kind::test}, {"link", Kind::link},
        {"Image", Kind::image},      {"QUIZ", Kind::quiz}, {"subjective_test", Kind::subjectiveTest},
        {"OMR_TEST", Kind::omrTest}, {"doc", Kind::doc},   {"audio", Kind::audio},
        {"folder", Kind::folder},    {"", Kind::folder},   {"webinar", Kind::folder},
    };
    for (const auto& [text, kind] : cases)
        EXPECT_EQ(kinds::fromString(QString::fromLatin1(text)), kind) << text;
    EXPECT_EQ(kinds::fromJson(tk::Json()), Kind::folder) << "a missing type";
    // The way back gives the lower-case text with an underscore, not the enumerator's own
    // spelling.
    EXPECT_EQ(kinds::wireText(Kind::subjectiveTest), u"subjective_test");
}

TEST_F(FolderContentScreens, TheRouterHandsEachKindToItsOpener)
{
    start(new QWidget);
    const QString link = QStringLiteral("https://cdn.example/x.pdf");
    // One set of fields serves all the cases below, so each expected line also shows which field a
    // kind reads. The quiz id "q5" and the test id "t6" differ on purpose: a mix-up between them
    // changes the recorded text.
    const tk::Json withLinks = {{"file_link", enciphered(link)},
                                {"pdf_link", enciphered(link)},
                                {"quiz_title_id", "q5"},
                                {"test_title_id", "t6"},
                                {"thumbnail", "pic.png"}};
    struct Case {
        const char* kind;
        QString opened;
    };
    // Kind "test" goes out with the quiz id and the course's thumbnail, while the subjective and
    // OMR tests take "t6" and an image takes the item's own thumbnail. "audio" is a kind of its
    // own but opens as a folder, just as "unknown" does.
    const std::vector<Case> cases = {
        {"PDF", "pdf 1 " + link},
        {"video", "video 1"},
        {"link", "web " + link},
        {"test", "test 1 q5 thumb.png"},
        {"image", "image pic.png Item 1"},
        {"quiz", "quiz q5 Item 1"},
        {"subjective_test", "subjective t6"},
        {"omr_test", "omr t6"},
        {"audio", "folder 1 0 0"},
        {"unknown", "folder 1 0 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // route() appends, so lines from the previous case would otherwise fail this one.
        opened.clear();
        route(record("1", c.kind, withLinks), course("1"));
        EXPECT_EQ(opened, QStringList{c.opened});
    }
    // A sub-folder card picks the flavor's screen in place of its page; the
    // top-level list and "Watch" push the plain one.
    opened.clear();
    route(record("1", "folder"), course("1"), true, false);
    route(record("1", "folder"), course("1"), true, true);
    // The last figure is `replace`. With `choose` set it comes out as 1 when `initial` is false
    // and as 0 when `initial` is true, so the top-level list stays underneath for the way back.
    EXPECT_EQ(opened, (QStringList{"folder 1 1 1", "folder 1 1 0"}));
}

TEST_F(FolderContentScreens, LinksOpenOutsideOnlyWhenTheConfigurationSaysOne)
{
    start(new QWidget);
    const tk::Json item = {{"file_link", enciphered(QStringLiteral("https://a.example"))}};
    // The setting is compared with the exact text "1". Both "0" and an unexpected value such as
    // "yes" keep the link in the web view.
    for (const auto& [setting, expected] : std::vector<std::pair<tk::Json, const char*>>{
             {"1", "browser https://a.example"}, {"0", "web https://a.example"}, {"yes", "web https://a.example"}}) {
        opened.clear();
        // Storing also drops the configuration held in memory; without that the first setting read
        // would decide all three cases.
        storeConfiguration({{"COURSE_CONTENT_LINK_EXTERNAL", setting}});
        route(record("1", "link", item), course("1"));
        EXPECT_EQ(opened, QStringList{QString::fromLatin1(expected)});
    }
    // No cached configuration: the web view.
    (void)LocalRepo::removeKey(local_repo_keys::kConfiguration);
    // Removing the stored key is not enough, since the copy held in memory would still answer.
    // Both must be gone to reach the default.
    FlavorConfig::instance().remoteAppConfig.reset();
    opened.clear();
    route(record("1", "link", item), course("1"));
    EXPECT_EQ(opened, QStringList{QStringLiteral("web https://a.example")});
}

TEST_F(FolderContentScreens, BadLinksOpenNothing)
{
    start(new QWidget);
    // A link that does not decipher says why; a PDF without a link is only
    // logged.
    route(record("1", "link", {{"file_link", "plain-text"}}), course("1"));
    route(record("2", "pdf"), course("1"));
    // Two items were routed and one line is expected, so the PDF without a link added nothing.
    // This is an ASSERT because front() on an empty list is undefined.
    ASSERT_EQ(opened.size(), 1);
    EXPECT_TRUE(opened.front().startsWith(u"message ")) << opened.front().toStdString();
}

TEST_F(FolderContentScreens, ADocumentIsSavedOrItsCancelOrFailureHandled)
{
    start(new QWidget);
    // The title given here replaces the default "Item 1", and it is the name the exporter
    // receives.
    const tk::Json item = {{"file_link", enciphered(QStringLiteral("https://a.example/f.docx"))}, {"Title", "Notes"}};
    route(record("1", "doc", item), course("1"));
    // The order matters as well: the success dialog follows the export and is not shown ahead of
    // it.
    EXPECT_EQ(opened, (QStringList{"doc Notes https://a.example/f.docx", "dialog Downloaded successfully"}));

    opened.clear();
    exportFailure = std::make_exception_ptr(UserCancelledExportException());
    route(record("1", "doc", item), course("1"));
    // A cancel travels as its own exception type, which lets the router keep quiet about it while
    // the std::runtime_error below brings up the failure dialog.
    EXPECT_EQ(opened, QStringList{"doc Notes https://a.example/f.docx"}) << "a cancel shows nothing";

    opened.clear();
    exportFailure = std::make_exception_ptr(std::runtime_error("disk full"));
    route(record("1", "doc", item), course("1"));
    EXPECT_EQ(opened, (QStringList{"doc Notes https://a.example/f.docx", "dialog Failed to download file."}));

    opened.clear();
    route(record("1", "doc", {{"file_link", "not-enciphered"}}), course("1"));
    // The missing "doc" line shows that the exporter was not reached. `exportFailure` is still set
    // from the case before, so the dialog alone would not tell which of the two steps had failed.
    EXPECT_EQ(opened, QStringList{"dialog Failed to download file."}) << "a link that does not decipher";
}

TEST_F(FolderContentScreens, TheExportWritesOnlyTheChosenPathAndSuggestsASafeName)
{
    QTemporaryDir folder;
    server.on("GET", "/files/f.docx", FakeReply::text("document body"));
    server.on("GET", "/files/missing", FakeReply::text("gone", 404));
    const QString url = server.url(QStringLiteral("files/f.docx")).toString();
    QString suggested;
    const QString chosen = folder.filePath(QStringLiteral("saved.docx"));
    const auto choose = [&](const QString& path) {
        return [&, path](const QWidget*, const QString& offered) {
            suggested = offered;
            return path;
        };
    };
    ts::runTask(DownloadHelper::exportToDevice(nullptr, QStringLiteral("../../.bashrc"), DownloadContentType::others,
                                               url, {}, choose(chosen)));
    // The title tries to climb two folders up and name a hidden file. What remains is "bashrc",
    // without the folder steps and the leading dot. Only the end is compared, since the folder in
    // front depends on the machine.
    EXPECT_TRUE(suggested.endsWith(u"/bashrc")) << suggested.toStdString();
    QFile saved(chosen);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), "document body");

    // An empty path from the chooser surfaces as the cancel exception, the same type the router
    // treats as silent.
    EXPECT_THROW(ts::runTask(DownloadHelper::exportToDevice(nullptr, QStringLiteral("x"), DownloadContentType::others,
                                                            url, {}, choose(QString()))),
                 UserCancelledExportException);
    // The server answers 404 here after a path has been chosen, so the error must come out as an
    // exception and leave nothing behind at that path.
    const QString failed = folder.filePath(QStringLiteral("failed.docx"));
    EXPECT_THROW(ts::runTask(DownloadHelper::exportToDevice(nullptr, QStringLiteral("x"), DownloadContentType::others,
                                                            server.url(QStringLiteral("files/missing")).toString(), {},
                                                            choose(failed))),
                 std::runtime_error);
    EXPECT_FALSE(QFile::exists(failed)) << "no partial file";

    // Both kinds of slash cut off folders, so "a/b\c.doc" gives "c.doc". A name of nothing but
    // dots falls back to "download". In "x:y?*.txt" three characters turn into one underscore
    // each, giving "x_y__.txt".
    for (const auto& [title, safe] : std::vector<std::pair<const char*, const char*>>{
             {"Notes.pdf", "Notes.pdf"}, {"a/b\\c.doc", "c.doc"}, {"...", "download"}, {"x:y?*.txt", "x_y__.txt"}})
        EXPECT_EQ(DownloadHelper::safeFileBaseName(QString::fromLatin1(title)), QString::fromLatin1(safe)) << title;
}

TEST_F(FolderContentScreens, LocksCountsDatesAndMarksFollowTheCardRules)
{
    struct LockCase {
        tk::Json freeFlag;
        const char* paid;
        bool locked;
    };
    // With an unpaid course, flags "1" and "2" leave the item open, while "0", empty text and
    // blanks lock it. An item with no flag at all is open, and a paid course opens even an item
    // flagged "0".
    for (const LockCase& c : std::vector<LockCase>{{"2", "0", false},
                                                   {"1", "0", false},
                                                   {"0", "0", true},
                                                   {"", "0", true},
                                                   {"  ", "0", true},
                                                   {nullptr, "0", false},
                                                   {"0", "1", false}}) {
        tk::Json extra = tk::Json::object();
        // Null in the table means the key is left out of the item altogether, which is a different
        // case from the empty text two rows above it.
        if (!c.freeFlag.is_null())
            extra["free_flag"] = c.freeFlag;
        EXPECT_EQ(content_card_rules::isLocked(record("1", "video", extra), course(c.paid)), c.locked)
            << c.freeFlag.dump() << " paid " << c.paid;
    }

    const FolderCourseContentConfig labels = *FlavorConfig::instance().folderCourseContentConfig;
    struct CountCase {
        const char *videos, *tests, *files, *text;
    };
    // Counts of zero are dropped and a count of one takes the singular: 1, 0 and 3 give "1 Video |
    // 3 Files". When all three are zero the text is empty, with no stray separators.
    for (const CountCase& c : std::vector<CountCase>{
             {"1", "0", "3", "1 Video | 3 Files"}, {"12", "1", "0", "12 Videos | 1 Test"}, {"0", "0", "0", ""}}) {
        EXPECT_EQ(
            content_card_rules::filesCountText(
                record("1", "folder", {{"videos_count", c.videos}, {"tests_count", c.tests}, {"files_count", c.files}}),
                labels),
            QString::fromLatin1(c.text));
    }
    // Counts are shown for an explicit "0". A null setting hides them just as "1" does, so the
    // absence of a value is not read as "do not hide".
    for (const auto& [setting, shown] :
         std::vector<std::pair<tk::Json, bool>>{{"0", true}, {"1", false}, {nullptr, false}}) {
        storeConfiguration({{"HIDE_COUNT_IN_FOLDER_COURSES", setting}});
        EXPECT_EQ(content_card_rules::showsCounts(LocalRepo().getConfiguration()), shown) << setting.dump();
    }

    // Available once "strtotime" has passed on the toolkit clock; a time that
    // is not a number counts as passed.
    const qint64 now = clock.now().toSecsSinceEpoch();
    // Seconds since the epoch are passed as text, the form in which the item carries them, which
    // also allows the non-numeric "soon" below.
    const auto dated = [](const std::string& strtotime) {
        return record("1", "video", {{"date_and_time", "1 June"}, {"strtotime", strtotime}});
    };
    EXPECT_TRUE(content_card_rules::isAvailable(record("1", "video")));
    EXPECT_TRUE(content_card_rules::isAvailable(dated(std::to_string(now - 60))));
    EXPECT_FALSE(content_card_rules::isAvailable(dated(std::to_string(now + 60))));
    EXPECT_TRUE(content_card_rules::isAvailable(dated("soon")));
    // `now` was read before this step. The item dated 60 seconds after it was still closed above;
    // with the clock 120 seconds on, the same time lies 60 seconds in the past and the item opens.
    clock.advance(std::chrono::minutes(2));
    EXPECT_TRUE(content_card_rules::isAvailable(dated(std::to_string(now + 60))));

    const QStringList ids = {QStringLiteral("1")};
    EXPECT_TRUE(content_card_rules::isWatched(record("1", "VIDEO"), ids));
    // The id is in the list, but finished marks belong to videos, so a PDF with the same id stays
    // unmarked. An empty list and no list at all both count as not watched.
    EXPECT_FALSE(content_card_rules::isWatched(record("1", "pdf"), ids));
    EXPECT_FALSE(content_card_rules::isWatched(record("1", "video"), QStringList()));
    EXPECT_FALSE(content_card_rules::isWatched(record("1", "video"), std::nullopt));
}

TEST_F(FolderContentScreens, CardsGateTapsAndShowTheirButtonsMarksAndAttempts)
{
    start(new QWidget);
    const qint64 later = clock.now().toSecsSinceEpoch() + 3600;
    // Pushes a card as a page of its own and lets pending events run before the test looks at it.
    // Earlier cards are not popped, so the route count grows by one with each call, and the counts
    // checked below depend on that.
    const auto card = [&](const CourseRecordData& item, const char* paid, bool sub, QStringList ids = {}) {
        auto* made = new ContentItemCard({item, course(paid), ids, sub});
        (void)m_navigator->push(tk::pageRoute(made));
        QCoreApplication::processEvents();
        return made;
    };
    // A locked item says so and opens nothing.
    ContentItemCard* locked = card(record("1", "video", {{"free_flag", "0"}}), "0", false);
    EXPECT_TRUE(locked->marks().contains(u"contentLock"_s));
    QTest::mouseClick(locked, Qt::LeftButton, {}, locked->rect().center());
    // The message is waited for, since it need not be up the moment the click returns.
    EXPECT_TRUE(ts::waitFor([&] { return snackBarText() == u"Purchase the course to view this content"; }));
    // Two routes are the start page and this card; a tap that opened the item would have pushed a
    // third.
    EXPECT_EQ(m_navigator->routes().size(), 2u);

    // A premiere shows its box and no buttons, and ignores taps.
    ContentItemCard* premiere = card(
        record("2", "video", {{"date_and_time", "Tomorrow 6 PM"}, {"strtotime", std::to_string(later)}}), "1", false);
    EXPECT_TRUE(ts::showsText(premiere, QStringLiteral("Premieres Tomorrow 6 PM")));
    EXPECT_FALSE(ts::showsText(premiere, QStringLiteral("Watch   ")));
    QTest::mouseClick(premiere, Qt::LeftButton, {}, premiere->rect().center());
    QCoreApplication::processEvents();
    // Three are the start page, the locked card and this one, so the tap on the premiere opened
    // nothing.
    EXPECT_EQ(m_navigator->routes().size(), 3u);

    ContentItemCard* document =
        card(record("3", "pdf", {{"date_and_time", "Tomorrow"}, {"strtotime", std::to_string(later)}}), "1", false);
    // The same kind of future date that reads "Premieres" on a video reads "Accessible on" for a
    // document.
    EXPECT_TRUE(ts::showsText(document, QStringLiteral("Accessible on : Tomorrow")));

    // Buttons by ids; "-1" offers none; the finished mark on videos only.
    ContentItemCard* watched = card(record("4", "video", {{"test_title_id", "-1"}, {"quiz_title_id", "-1"}}), "1",
                                    false, {QStringLiteral("4")});
    // The trailing blanks are part of the button's label; the action names in the next test carry
    // them too.
    EXPECT_TRUE(ts::showsText(watched, QStringLiteral("Watch   ")));
    EXPECT_FALSE(ts::showsText(watched, QStringLiteral("Attempt test")));
    EXPECT_FALSE(ts::showsText(watched, QStringLiteral("Attempt quiz")));
    EXPECT_TRUE(watched->marks().contains(u"contentWatched"_s));
    ContentItemCard* both = card(record("5", "video", {{"test_title_id", "8"}, {"quiz_title_id", "9"}}), "1", false);
    EXPECT_TRUE(ts::showsText(both, QStringLiteral("Attempt test")));
    EXPECT_TRUE(ts::showsText(both, QStringLiteral("Attempt quiz")));
    EXPECT_FALSE(card(record("4", "pdf"), "1", false, {QStringLiteral("4")})->marks().contains(u"contentWatched"_s));

    // "Attempted" in sub-folder lists only.
    const CourseRecordData subjective = record("6", "subjective_test", {{"test_title_id", "t6"}});
    EXPECT_TRUE(ts::showsText(card(subjective, "1", true, {QStringLiteral("t6")}), QStringLiteral("Attempted")));
    EXPECT_FALSE(ts::showsText(card(subjective, "1", false, {QStringLiteral("t6")}), QStringLiteral("Attempted")));
}

// The card paints its buttons and shortcuts: a tap, the keyboard and a
// screen reader each reach them by the card's own rectangles and parts.
TEST_F(FolderContentScreens, ACardsPaintedActionsAnswerTapsKeysAndScreenReaders)
{
    start(new QWidget);
    // The ids of "-1" take away the two attempt buttons, which leaves three actions: the study
    // material, the PDF and the watch button.
    const tk::Json links = {{"study_material_link", enciphered(u"https://notes.example/1"_s)},
                            {"pdf_link", enciphered(u"https://cdn.example/1.pdf"_s)},
                            {"test_title_id", "-1"},
                            {"quiz_title_id", "-1"}};
    const auto push = [&](ContentItemCard* made) {
        (void)m_navigator->push(tk::pageRoute(made));
        QCoreApplication::processEvents();
        return made;
    };
    const auto sheetShown = [&] {
        return ts::waitFor([&] {
            const QWidget* sheet = window()->findChild<QWidget*>(u"PdfOptionBottomSheet"_s);
            return sheet && sheet->isVisible();
        });
    };
    // Waits until the sheet widget no longer exists. Otherwise the next sheetShown() could find
    // the sheet being closed and pass without a new one having opened.
    const auto closeSheet = [&] {
        m_navigator->pop();
        EXPECT_TRUE(ts::waitFor([&] { return !window()->findChild<QWidget*>(u"PdfOptionBottomSheet"_s); }));
    };

    // Each action takes taps inside its rectangle only; a locked item's
    // actions show the purchase message.
    tk::Json lockedLinks = links;
    lockedLinks["free_flag"] = "0";
    ContentItemCard* locked = push(new ContentItemCard({record("1", "video", lockedLinks), course("0"), {}, false}));
    const QVariantMap lockedRects = locked->actionRects();
    // A QVariantMap sorts its keys, so this order is alphabetical and not the order on the card,
    // where the study material comes before the PDF.
    EXPECT_EQ(lockedRects.keys(), (QStringList{u"PDF"_s, u"Study material"_s, u"Watch   "_s}));
    for (const QString& name : lockedRects.keys()) {
        // The rectangles are in the card's own coordinates, which is what a click sent to the card
        // expects.
        QTest::mouseClick(locked, Qt::LeftButton, {}, lockedRects.value(name).toRect().center());
        EXPECT_TRUE(ts::waitFor([&] { return snackBarText() == u"Purchase the course to view this content"; }))
            << name.toStdString();
    }

    ContentItemCard* open = push(new ContentItemCard({record("2", "video", links), course("1"), {}, false}));
    const QRect pdf = open->actionRects().value(u"PDF"_s).toRect();
    // A name missing from the map would give an empty rectangle, and the clicks below would then
    // miss the shortcut without saying why.
    ASSERT_FALSE(pdf.isEmpty());
    EXPECT_TRUE(open->rect().contains(pdf));
    QTest::mouseClick(open, Qt::LeftButton, {}, pdf.center());
    EXPECT_TRUE(sheetShown()) << "a tap on the PDF shortcut opens its sheet";
    closeSheet();
    // A press on the shortcut let go elsewhere is no tap.
    QTest::mousePress(open, Qt::LeftButton, {}, pdf.center());
    QTest::mouseRelease(open, Qt::LeftButton, {}, open->titleRect().center());
    QCoreApplication::processEvents();
    EXPECT_FALSE(window()->findChild<QWidget*>(u"PdfOptionBottomSheet"_s));

    // The shortcut names itself in a tool tip.
    QHelpEvent tip(QEvent::ToolTip, open->actionRects().value(u"Study material"_s).toRect().center(),
                   open->mapToGlobal(open->actionRects().value(u"Study material"_s).toRect().center()));
    // The shortcuts are painted and are not widgets of their own, so the help event goes to the
    // card with the position inside it, and the card must work out which shortcut lies there.
    QCoreApplication::sendEvent(open, &tip);
    EXPECT_EQ(QToolTip::text(), u"Study material");
    QToolTip::hideText();

    // The keyboard: Tab reaches the card, then each action in turn, and
    // Space presses the one it is on.
    open->clearFocus();
    open->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(open->hasFocus());
    EXPECT_EQ(open->focusedPart(), -1) << "the card itself first";
    QTest::keyClick(open, Qt::Key_Tab);
    QTest::keyClick(open, Qt::Key_Tab);
    // Part -1 is the card; the first Tab moved to the study material and the second to the PDF.
    // The card keeps the widget focus throughout, since these steps happen inside it.
    ASSERT_TRUE(open->hasFocus());
    QTest::keyClick(open, Qt::Key_Space);
    EXPECT_TRUE(sheetShown()) << "Space on the second action, the PDF shortcut";
    closeSheet();
    open->clearFocus();
    // Coming in backwards lands on the last action, so a single Shift+Tab is enough to reach the
    // PDF. Focus is dropped first so that the card receives a new focus event with this reason.
    open->setFocus(Qt::BacktabFocusReason);
    QTest::keyClick(open, Qt::Key_Backtab);
    QTest::keyClick(open, Qt::Key_Return);
    EXPECT_TRUE(sheetShown()) << "Shift+Tab from the last action, Watch, to the PDF shortcut";
    closeSheet();

    // A screen reader sees the texts and the actions as the card's
    // children, and presses a button through its action.
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(open);
    ASSERT_TRUE(face);
    EXPECT_EQ(face->text(QAccessible::Name), u"Item 2");
    QStringList seen;
    QAccessibleInterface* pdfPart = nullptr;
    // Checks that the tree agrees in both directions: each child names the card as its parent, and
    // the card finds the child at the index it was fetched from.
    for (int i = 0; i < face->childCount(); ++i) {
        QAccessibleInterface* part = face->child(i);
        ASSERT_TRUE(part && part->isValid());
        EXPECT_EQ(part->parent(), face);
        EXPECT_EQ(face->indexOfChild(part), i);
        seen.append(QStringLiteral("%1 %2").arg(part->role() == QAccessible::Button ? u"button" : u"text",
                                                part->text(QAccessible::Name)));
        if (part->text(QAccessible::Name) == u"PDF")
            pdfPart = part;
    }
    // The title is the first child and the actions follow in the order Tab visits them.
    EXPECT_EQ(seen, (QStringList{u"text Item 2"_s, u"button Study material"_s, u"button PDF"_s, u"button Watch   "_s}));
    ASSERT_TRUE(pdfPart && pdfPart->actionInterface());
    // childAt() takes screen coordinates, hence the mapping. Comparing pointers also requires the
    // card to hand out the same interface object here as child() did.
    EXPECT_EQ(face->childAt(open->mapToGlobal(pdf.center()).x(), open->mapToGlobal(pdf.center()).y()), pdfPart);
    pdfPart->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(sheetShown()) << "the reader's press on the PDF shortcut";
    closeSheet();
}

TEST_F(FolderContentScreens, TheSearchBarWaitsForThreeCharactersAndTheLastKey)
{
    storeConfiguration({{"CONTENT_SEARCH_IN_FOLDER_COURSES", "1"}});
    server.on("GET", "/api/get/folder_contentsv3", FakeReply::json(contentReply({contentItem("1", "video")})));
    server.on("GET", "/api/get/getVideoCompletion", FakeReply::json({{"status", 200}, {"data", tk::Json::object()}}));
    start(new QWidget);
    // The field gets an owner apart from the bar, so that its lifetime can be checked once the
    // bar's page has closed.
    auto* owner = new QWidget;
    auto* field = new QLineEdit(owner);
    auto* bar = new FolderCourseContentBasedSearchBar(
        {.isInitial = false, .courseId = QStringLiteral("12"), .parentId = QStringLiteral("50"), .field = field});
    (void)m_navigator->push(tk::pageRoute(bar));
    QCoreApplication::processEvents();
    EXPECT_TRUE(bar->isVisibleTo(window()));
    // Lists the search texts sent so far in order of arrival. Requests without a "search"
    // parameter, such as plain list loads, are left out.
    const auto searches = [this] {
        QStringList texts;
        for (const ts::RecordedRequest& request : server.requests())
            if (const std::optional<QString> text = request.queryValue(u"search"))
                texts.append(*text);
        return texts;
    };
    QTest::keyClicks(field, QStringLiteral("ph"));
    clock.advance(std::chrono::seconds(1));
    QCoreApplication::processEvents();
    EXPECT_TRUE(searches().isEmpty()) << "two characters send nothing";
    // The third character starts the wait and the fourth, 500 ms later, starts it anew. At 699 ms
    // after the last key, 1199 ms after the third character, nothing has gone out; one more
    // millisecond completes the 700 and sends "phys".
    QTest::keyClicks(field, QStringLiteral("y"));
    clock.advance(std::chrono::milliseconds(500));
    QTest::keyClicks(field, QStringLiteral("s"));
    clock.advance(std::chrono::milliseconds(699));
    QCoreApplication::processEvents();
    EXPECT_TRUE(searches().isEmpty());
    clock.advance(std::chrono::milliseconds(1));
    // The delay runs on the fake clock, but the request itself travels to the loopback server in
    // real time, so it has to be waited for.
    ASSERT_TRUE(ts::waitFor([&] { return !searches().isEmpty(); }));
    EXPECT_EQ(searches(), QStringList{QStringLiteral("phys")}) << "one search for all four characters";
    const ts::RecordedRequest sent = server.requests().back();
    EXPECT_EQ(sent.queryValue(u"start"), QStringLiteral("-1"));
    EXPECT_EQ(sent.queryValue(u"parent_id"), QStringLiteral("50"));

    // Emptied: the list at once, and the search still waiting does nothing.
    server.clearRequests();
    // Starts a new wait for "physx", which the deletion below must call off. The clock then moves
    // a full second, well past the 700 ms, to show that it does not fire.
    QTest::keyClicks(field, QStringLiteral("x"));
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    clock.advance(std::chrono::seconds(1));
    QCoreApplication::processEvents();
    EXPECT_TRUE(searches().isEmpty());
    // The search key on an empty field does nothing either.
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_TRUE(searches().isEmpty());

    // The field handed in outlives the bar.
    const QPointer<QLineEdit> kept = field;
    m_navigator->pop();
    ASSERT_TRUE(ts::waitFor([&] { return m_navigator->routes().size() == 1; }));
    QCoreApplication::processEvents();
    EXPECT_TRUE(kept) << "the bar deleted a field it does not own";
    delete owner;

    for (const tk::Json& setting : {tk::Json("0"), tk::Json()}) {
        storeConfiguration({{"CONTENT_SEARCH_IN_FOLDER_COURSES", setting}});
        // Built without a field or ids, so the bar must cope with their absence when the setting
        // keeps it hidden. "0" and a null setting are treated alike.
        FolderCourseContentBasedSearchBar hidden({.isInitial = false});
        EXPECT_TRUE(hidden.isHidden()) << setting.dump();
    }
}

// Adds a small folder tree to the fake server: the top level holds 50, which holds 60, which holds
// 70. One handler lists a folder's contents and another answers with its parent, so the screens
// can walk both down and up.
class FolderContentBrowsing : public FolderContentScreens {
protected:
    void SetUp() override
    {
        FolderContentScreens::SetUp();
        // Folder 50 holds 20 items and a folder 60; folder 60 holds folder 70.
        server.on("GET", "/api/get/folder_contentsv3", [](const ts::RecordedRequest& request) {
            const QString parent = request.queryValue(u"parent_id").value_or(QString());
            const int start = request.queryValue(u"start").value_or(QStringLiteral("0")).toInt();
            tk::Json items = tk::Json::array();
            if (parent == u"-1") {
                items.push_back(contentItem("50", "folder"));
            } else if (parent == u"50" && start == 0) {
                // Folder 60 and the videos 101 to 119 make exactly 20 rows. A request for folder
                // 50 with any other start falls through to an empty list, which is how the end of
                // the folder looks to the client.
                items.push_back(contentItem("60", "folder"));
                for (int i = 1; i < 20; ++i)
                    items.push_back(contentItem(std::to_string(100 + i), "video", {{"free_flag", "1"}}));
            } else if (parent == u"60") {
                items.push_back(contentItem("70", "folder", {{"parent_id", "60"}}));
            }
            return FakeReply::json(contentReply(std::move(items)));
        });
        server.on("GET", "/api/get/getVideoCompletion", FakeReply::json({{"status", 200}, {"data", {{"101", 1}}}}));
        // Answers with the direct parent alone: 70 leads to 60 and 60 to 50. Other folders get an
        // empty list.
        server.on("GET", "/api/get/parent_folder_contents", [](const ts::RecordedRequest& request) {
            const QString folder = request.queryValue(u"current_folder_id").value_or(QString());
            tk::Json parents = tk::Json::array();
            if (folder == u"70")
                parents.push_back({{"id", "60"}, {"course_id", "12"}});
            else if (folder == u"60")
                parents.push_back({{"id", "50"}, {"course_id", "12"}});
            return FakeReply::json({{"status", 200}, {"message", "ok"}, {"data", parents}});
        });
    }

    // Gives the page offsets requested for one folder, in order, so a test can check both how many
    // pages were asked for and where each began.
    [[nodiscard]] QStringList startsAsked(const char* parent) const
    {
        QStringList starts;
        for (const ts::RecordedRequest& request : server.requests())
            if (request.path == u"/api/get/folder_contentsv3" &&
                request.queryValue(u"parent_id") == QLatin1StringView(parent))
                starts.append(request.queryValue(u"start").value_or(QString()));
        return starts;
    }

    // Null when the page on top is something else, so callers test the pointer before reading its
    // properties while a page change is under way.
    [[nodiscard]] SubFolderContentScreen* subFolder() const
    {
        return dynamic_cast<SubFolderContentScreen*>(m_navigator->currentRoute()->content());
    }
};

TEST_F(FolderContentBrowsing, AFullFirstPageAsksOnceMoreAtItsEndThenStops)
{
    start(new QWidget);
    // A fixed size keeps the scrolling below from depending on the platform's default window.
    window()->resize(420, 700);
    auto* screen = new FolderLevelCourseContentScreen(course("1"), std::nullopt);
    (void)m_navigator->push(tk::pageRoute(screen));
    ASSERT_TRUE(ts::waitFor([&] { return screen->findChild<LazyList*>() != nullptr; }));
    auto* view = screen->findChild<FolderContentListView*>();
    ASSERT_TRUE(view->searchBar()) << "the bar appears with the first items";
    // Scrolls to the end again and again because the maximum can move as rows are laid out, then
    // lets timers run on the fake clock. Further rounds after the second page give a third request
    // every chance to appear.
    for (int round = 0; round < 3; ++round) {
        QScrollBar* bar = view->list()->verticalScrollBar();
        for (int i = 0; i < 40; ++i) {
            bar->setValue(bar->maximum());
            QCoreApplication::processEvents();
        }
        clock.advance(std::chrono::seconds(1));
        QCoreApplication::processEvents();
    }
    ASSERT_TRUE(ts::waitFor([&] { return startsAsked("50").size() >= 2; }));
    (void)ts::waitFor([] { return false; }, std::chrono::milliseconds(100));
    // The view keeps its fetching flag for a while after a load. This delay runs on the fake
    // clock, so it must be advanced by hand before isFetching() can turn false.
    clock.advance(FolderContentListView::kFetchingClearDelay);
    QCoreApplication::processEvents();
    // The second offset is the number of rows already loaded. That page came back empty, so the
    // count stays at 20 and no request for a third follows.
    EXPECT_EQ(startsAsked("50"), (QStringList{"0", "20"})) << "one more page, then none";
    EXPECT_EQ(view->list()->itemCount(), 20);
    EXPECT_FALSE(view->isFetching());
}

TEST_F(FolderContentBrowsing, TheBackWalkClimbsFolderByFolderAndMarksReloadWhenUncovered)
{
    start(new QWidget);
    // Registered before the first folder opens, so that it sees the pages this test pushes and
    // closes.
    m_navigator->addObserver(&routeObserver());
    const AllCourseData bought = course("1");
    // Tapping folder 60 in the top-level list pushes its screen.
    ts::runTask(FolderCourseHelper::handleContentNavigation(record("60", "folder"), window(), bought, false, true));
    ASSERT_TRUE(ts::waitFor([&] { return subFolder() && subFolder()->properties().folderId == u"60"; }));
    EXPECT_EQ(m_navigator->routes().size(), 2u);
    // Inside it, folder 70 takes its place.
    ASSERT_TRUE(ts::waitFor([&] { return ts::showsText(window(), QStringLiteral("Item 70")); }));
    // The open sub-folder screen is the context this time, and `choose` without `initial` makes
    // the router replace that page, so the route count below stays at two.
    ts::runTask(FolderCourseHelper::handleContentNavigation(record("70", "folder", {{"parent_id", "60"}}), subFolder(),
                                                            bought, true, false));
    ASSERT_TRUE(ts::waitFor([&] { return subFolder() && subFolder()->properties().folderId == u"70"; }));
    EXPECT_EQ(m_navigator->routes().size(), 2u);

    // Back from 70 replaces it by its parent 60; back from 60 closes it.
    m_navigator->back();
    ASSERT_TRUE(ts::waitFor([&] { return subFolder() && subFolder()->properties().folderId == u"60"; }));
    EXPECT_EQ(m_navigator->routes().size(), 2u);
    // Waits until folder 60 has its items again before covering it, so that the marks are changed
    // on a loaded list.
    ASSERT_TRUE(ts::waitFor([&] { return ts::showsText(window(), QStringLiteral("Item 70")); }));

    // A page closed over the list re-reads the stored marks, asking nothing.
    (void)m_navigator->push(tk::pageRoute(new QWidget));
    (void)LocalRepo().toggleVideoCompletion(QStringLiteral("12"), {QStringLiteral("70")});
    // Cleared after the mark is stored and before the page closes, so the request count below
    // covers just what the uncovering sets off.
    server.clearRequests();
    // The screen is covered at this point, so subFolder() would give null; it is found through the
    // window instead.
    SubFolderContentBloc& bloc = tk::read<SubFolderContentBloc>(window()->findChild<SubFolderContentScreen*>());
    m_navigator->pop();
    // The fake server reports video 101 alone as completed, so the mark for 70 can come from
    // nowhere but local storage.
    ASSERT_TRUE(ts::waitFor([&] {
        const auto* loaded = std::get_if<SubFolderContentLoaded>(&bloc.state());
        return loaded && loaded->content.completedIds.contains(u"70");
    }));
    EXPECT_EQ(server.requestCount(), 0);

    m_navigator->back();
    // The parent lookup names 50 for this folder, yet back closes the screen and returns to the
    // start page instead of opening 50 in its place.
    ASSERT_TRUE(ts::waitFor([&] { return m_navigator->routes().size() == 1; }));

    // A failed lookup keeps the screen.
    server.on("GET", "/api/get/parent_folder_contents", FakeReply::json({{"message", "down"}}, 500));
    ts::runTask(FolderCourseHelper::handleContentNavigation(record("60", "folder"), window(), bought, false, true));
    ASSERT_TRUE(ts::waitFor([&] { return subFolder() != nullptr; }));
    m_navigator->back();
    (void)ts::waitFor([] { return false; }, std::chrono::milliseconds(200));
    // The lookup now answers with status 500. The pause above gives that reply real time to
    // arrive, so the screen is still there after the failure and not merely before it.
    EXPECT_TRUE(subFolder());
}

} // namespace
