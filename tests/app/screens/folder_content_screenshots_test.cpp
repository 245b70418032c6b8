// Pictures of a folder course's content browser on the loopback fake,
// answered from the local platform's files: the top-level list with locks,
// marks, a premiere and folder counts, a sub-folder with its buttons and an
// attempted test, and a search, painted on a real display for a person to
// look at (LINDMAR_SCREENSHOT_DIR keeps them).

#include "app/models/configuration/configuration_model.h"
#include "app/models/courses/all_course_data.h"
#include "app/screens/folder_courses/folder_content_screens.h"
#include "app/screens/folder_courses/folder_level_course_content_screen.h"
#include "app/screens/folder_courses/sub_folder_content_screen.h"
#include "app/storage/local_repo.h"
#include "config/build_tree.h"
#include "tests/app/screens/app_root_fixture.h"

#include <QFile>
#include <QLineEdit>
#include <QTest>

namespace {

using ts::FakeReply;

tk::Json contentPlatformFile(const QString& file)
{
    QFile json(build_tree::sourcePath(QStringLiteral("tools/local-platform/fixtures/api/get/")) + file +
               QStringLiteral(".json"));
    if (!json.open(QIODevice::ReadOnly))
        return nullptr;
    return tk::parseJson(QString::fromUtf8(json.readAll()).replace(QStringLiteral("{{ORIGIN}}"), QString()));
}

class FolderContentScreenshots : public fixture::AppRootTest {
protected:
    void SetUp() override
    {
        AppRootTest::SetUp();
        addFolderContentScreens(ScreenFactories::shared());
        (void)LocalRepo().setConfiguration(ConfigurationModel::fromServerJson(fixture::configurationReply()["data"]));
        (void)LocalRepo().markSubjectiveTestAttempted(QStringLiteral("9201"), QStringLiteral("802"));
        server.on("GET", "/api/get/folder_contentsv3", [](const ts::RecordedRequest& request) {
            const QString parent = request.queryValue(u"parent_id").value_or(QString());
            if (parent == u"-1")
                return FakeReply::json(
                    contentPlatformFile(QStringLiteral("folder_contentsv3/course_id=9201&parent_id=-1")));
            tk::Json reply = contentPlatformFile(QStringLiteral("folder_contentsv3/parent_id=") + parent);
            const QString search = request.queryValue(u"search").value_or(QString());
            if (!search.isEmpty()) {
                tk::Json hits = tk::Json::array();
                for (const tk::Json& item : reply["data"])
                    if (QString::fromStdString(item["Title"].get<std::string>()).contains(search, Qt::CaseInsensitive))
                        hits.push_back(item);
                reply["data"] = hits;
            }
            return FakeReply::json(reply);
        });
        server.on("GET", "/api/get/getVideoCompletion",
                  FakeReply::json(contentPlatformFile(QStringLiteral("getVideoCompletion/item_id=9201"))));
    }

    static AllCourseData dropperBatch()
    {
        return AllCourseData::fromJson({{"id", "9201"},
                                        {"course_name", "NEET Dropper Batch"},
                                        {"is_paid", "0"},
                                        {"type", "COURSE"},
                                        {"course_thumbnail", ""}});
    }

    void openAt(QWidget* page, int width, int height)
    {
        start(new QWidget);
        window()->resize(width, height);
        (void)m_navigator->push(tk::pageRoute(page));
    }
};

TEST_F(FolderContentScreenshots, TheTopLevelListWithLocksMarksPremieresAndCounts)
{
    for (const int width : {420, 320}) {
        openAt(new FolderLevelCourseContentScreen(dropperBatch(), std::nullopt), width, 1700);
        ASSERT_TRUE(shows(QStringLiteral("Orientation Session — How the Batch Works")));
        ASSERT_TRUE(shows(QStringLiteral("12 Videos | 2 Tests | 3 Files")));
        (void)ts::waitFor([] { return false; }, std::chrono::milliseconds(300));
        captureWindow(QStringLiteral("folder-content-top-level-") + QString::number(width));
    }
}

TEST_F(FolderContentScreenshots, ASubFolderWithButtonsAndAnAttemptedTestThenASearch)
{
    auto* screen = new SubFolderContentScreen(
        {.courseId = QStringLiteral("9201"), .folderId = QStringLiteral("9410"), .course = dropperBatch()});
    openAt(screen, 420, 1000);
    ASSERT_TRUE(shows(QStringLiteral("Units and Measurements")));
    ASSERT_TRUE(shows(QStringLiteral("Attempted")));
    (void)ts::waitFor([] { return false; }, std::chrono::milliseconds(300));
    captureWindow(QStringLiteral("folder-content-sub-folder"));

    auto* field = screen->findChild<QLineEdit*>();
    ASSERT_TRUE(field);
    QTest::keyClicks(field, QStringLiteral("physics"));
    QTest::keyClick(field, Qt::Key_Return);
    ASSERT_TRUE(shows(QStringLiteral("Physics Formula Booklet")));
    ASSERT_TRUE(ts::waitFor([&] { return !ts::showsText(window(), QStringLiteral("Units and Measurements")); }));
    (void)ts::waitFor([] { return false; }, std::chrono::milliseconds(300));
    captureWindow(QStringLiteral("folder-content-search"));
}

} // namespace
