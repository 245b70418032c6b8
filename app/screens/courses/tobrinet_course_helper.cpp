#include "app/screens/courses/tobrinet_course_helper.h"

#include "app/config/flavor_config.h"
#include "app/config/screen_factories.h"
#include "app/helpers/page_route.h"
#include "app/helpers/ui_helper_noe.h"
#include "app/models/configuration/configuration_model.h"
#include "app/models/courses/all_course_data.h"
#include "app/models/courses/course_text.h"
#include "app/storage/local_repo.h"
#include "app/ui/tab_layout.h"
#include "app/ui/tab_pages.h"

#include <QVariant>

namespace TobrinetCourseHelper {
namespace {

struct TabSwitches {
    bool recorded = true;
    bool live = true;
    bool tests = true;
    bool feed = false;
    bool telegram = false;
    bool allDoubts = false;
    bool myDoubts = false;
    bool groups = false;
};

TabSwitches tabSwitches(const AllCourseData& course)
{
    if (!courseFlag(course.enableTabsControl))
        return {};
    return {.recorded = courseFlag(course.showContentTab),
            .live = courseFlag(course.showLiveUpcomingTab),
            .tests = courseFlag(course.showTestTab),
            .feed = courseFlag(course.showFeedTab),
            .telegram = courseFlag(course.showTelegramTab),
            .allDoubts = courseFlag(course.showAllDoubtsTab),
            .myDoubts = courseFlag(course.showMyDoubtsTab),
            .groups = courseFlag(course.isGroupchatEnabled)};
}

// A folder-course title of the configuration, or `fallback`.
QString folderCourseTitle(const std::optional<ConfigurationModel>& configuration,
                          RemoteText FolderCourseRemoteConfig::*key, const QString& fallback)
{
    return configuration ? nonEmptyOr(configuration->folderCourseRemoteConfig.*key, fallback) : fallback;
}

} // namespace

std::vector<ClassicCourseTab> courseTabs(const AllCourseData& course,
                                         const std::optional<ConfigurationModel>& configuration)
{
    const QString id = courseText(course.id);
    const bool isPurchased = courseFlag(course.isPaid);
    const QVariant record = QVariant::fromValue(course);
    const TabSwitches on = tabSwitches(course);

    std::vector<ClassicCourseTab> tabs;
    const auto add = [&tabs](QString title, ScreenId screen, QVariantList arguments) {
        tabs.push_back({std::move(title), {screen, std::move(arguments)}});
    };
    if (on.recorded)
        add(QStringLiteral("Recorded"), ScreenId::CourseSubjects, {id, isPurchased, record});
    if (on.live)
        add(QStringLiteral("Live"), ScreenId::CourseLiveUpcoming, {id, false, QVariant(), record});
    if (on.tests)
        add(QStringLiteral("Tests"), ScreenId::CourseTestSeries, {id, QVariant(), false});
    if (!isPurchased)
        return tabs;

    if (configuration && isOn(configuration->paidCourseRemoteConfig.PC_DOUBT_BUDDY))
        add(configuration->paidCourseRemoteConfig.doubtBuddyTabTitle(), ScreenId::DoravUvezo, {false});
    if (on.feed) {
        add(folderCourseTitle(configuration, &FolderCourseRemoteConfig::FC_FEED_TITLE, QStringLiteral("Feed")),
            ScreenId::Feed, {QString(), id, true, false});
    }
    if (on.telegram) {
        const QString itemType = courseFlag(course.folderWiseCourse) ? QStringLiteral("10") : QStringLiteral("1");
        add(folderCourseTitle(configuration, &FolderCourseRemoteConfig::FC_TELEGRAM_TITLE, QStringLiteral("Telegram")),
            ScreenId::Telegram, {id, itemType});
    }
    if (on.allDoubts) {
        const QString title = folderCourseTitle(configuration, &FolderCourseRemoteConfig::FC_ALL_DOUBTS_TITLE,
                                                QStringLiteral("All Doubts"));
        add(title, ScreenId::Discussion, {title, false, id, false});
    }
    if (on.myDoubts) {
        const QString title = folderCourseTitle(configuration, &FolderCourseRemoteConfig::FC_MY_DOUBTS_TITLE,
                                                QStringLiteral("My Doubts"));
        add(title, ScreenId::Discussion, {title, true, id, false});
    }
    if (on.groups) {
        add(folderCourseTitle(configuration, &FolderCourseRemoteConfig::FC_GROUPS_TITLE, QStringLiteral("Groups")),
            ScreenId::GroupChatRooms, {record, false});
    }
    // One tab per sub-course; a blank entry is skipped but keeps its number.
    const QString vodCourses = courseText(course.vodCourses);
    if (vodCourses.isEmpty())
        return tabs;
    const QString vodTitle = FlavorConfig::instance().vodTitle.value_or(QString());
    const QStringList vodIds = vodCourses.split(u',');
    for (qsizetype i = 0; i < vodIds.size(); ++i) {
        if (!vodIds[i].trimmed().isEmpty())
            add(vodTitle + u' ' + QString::number(i + 1), ScreenId::CourseSubjects, {vodIds[i], true, record});
    }
    return tabs;
}

void viewCourse(const QWidget* context, const AllCourseData& course)
{
    TabLayout::Properties page{.nestedHeader = true};
    for (ClassicCourseTab& tab : courseTabs(course, LocalRepo().getConfiguration()))
        page.tabs.push_back({std::move(tab.title), ScreenFactories::shared().make(tab.page)});
    moveTo(context, new TabLayout(std::move(page)));
}

} // namespace TobrinetCourseHelper
