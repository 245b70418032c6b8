/*
 * Builds the tab set of a folder course screen in two steps. A load event first fetches the
 * course's live and upcoming classes; when they arrive, a static builder picks the tabs from the
 * course record, gives each a title and a page request with its arguments, and sorts them by
 * position. Titles and positions come from the flavor's settings with built-in fallbacks, and the
 * tabs added for bought courses ask the stored configuration for a title first. The builder keeps
 * no state between calls, but it reads the flavor and default settings directly, so its result
 * depends on more than its arguments.
 */
#include "app/blocs/folder_course_content/folder_course_content_bloc.h"

#include "app/blocs/bloc_steps.h"
#include "app/config/default_config.h"
#include "app/config/flavor_config.h"
#include "app/config/style/axis.h"
#include "app/models/configuration/configuration_model.h"
#include "app/models/courses/course_live_upcoming_data.h"
#include "app/models/courses/course_text.h"
#include "app/storage/local_repo.h"
#include "toolkit/async/uncaught_error.h"
#include "toolkit/json/json.h"

#include <QVariant>

#include <algorithm>
#include <utility>

namespace {

using Kind = FolderCourseTabKind;

// The tabs a course shows besides its video-on-demand tabs.
struct TabSwitches {
    // A course without tab control gets exactly these values: live, content and tests on, the
    // other six off.
    bool live = true;
    bool content = true;
    bool tests = true;
    bool demo = false;
    bool feed = false;
    bool telegram = false;
    bool allDoubts = false;
    bool myDoubts = false;
    bool groups = false;
};

// The course's own flags count only while it controls its tabs. Without that control a course with
// `showFeedTab` set still gets no feed tab, as the struct's defaults are returned untouched.
TabSwitches folderTabSwitches(const AllCourseData& course)
{
    if (!courseFlag(course.enableTabsControl))
        return {};
    // Every field is named here, so no default survives: with tab control on, a live flag that
    // reads as off hides the live tab. The names must stay in the struct's field order, which C++
    // requires of designated initializers.
    return {.live = courseFlag(course.showLiveUpcomingTab),
            .content = courseFlag(course.showContentTab),
            .tests = courseFlag(course.showTestTab),
            .demo = courseFlag(course.showDemoTab),
            .feed = courseFlag(course.showFeedTab),
            .telegram = courseFlag(course.showTelegramTab),
            .allDoubts = courseFlag(course.showAllDoubtsTab),
            .myDoubts = courseFlag(course.showMyDoubtsTab),
            .groups = courseFlag(course.isGroupchatEnabled)};
}

const CourseTabOrdering& tabOrdering()
{
    // A flavor's ordering replaces the default one as a whole; the two are not merged position by
    // position.
    const std::optional<CourseTabOrdering>& ordering = FlavorConfig::instance().courseTabOrdering;
    return ordering ? *ordering : DefaultConfig::courseTabOrdering();
}

int positionOf(Kind kind)
{
    const CourseTabOrdering& o = tabOrdering();
    // There is no `default` branch, so the compiler can warn when a new kind has no position. Two
    // kinds may share a number; the sort in `courseTabs` settles such ties.
    switch (kind) {
    case Kind::overview:
        return o.overviewPosition;
    case Kind::demo:
        return o.demoPosition;
    case Kind::live:
        return o.livePosition;
    case Kind::content:
        return o.contentPosition;
    case Kind::courses:
        return o.coursesPosition;
    case Kind::tests:
        return o.testsPosition;
    case Kind::feed:
        return o.feedPosition;
    case Kind::telegram:
        return o.telegramPosition;
    case Kind::allDoubts:
        return o.allDoubtsPosition;
    case Kind::myDoubts:
        return o.myDoubtsPosition;
    case Kind::groups:
        return o.groupsPosition;
    case Kind::videoOnDemand:
        return o.vodPosition;
    }
    return 0;
}

// The flavor's title of a tab, or `fallback` when the flavor names none.
QString flavorTitle(std::optional<QString> FolderCourseStyleConfig::*title, const QString& fallback)
{
    const std::optional<FolderCourseStyleConfig>& style = FlavorConfig::instance().folderCourseStyleConfig;
    if (!style)
        return fallback;
    // Only an absent title falls back; one that the flavor sets to an empty string is kept.
    return ((*style).*title).value_or(fallback);
}

// A bought-only tab's title: the configuration's when it names one, else the
// flavor's.
QString remoteTitle(const std::optional<ConfigurationModel>& configuration, RemoteText FolderCourseRemoteConfig::*key,
                    const QString& flavorsTitle)
{
    return configuration ? nonEmptyOr(configuration->folderCourseRemoteConfig.*key, flavorsTitle) : flavorsTitle;
}

} // namespace

FolderCourseContentBloc::FolderCourseContentBloc(NetworkHelper networkHelper)
    : tk::Bloc<FolderCourseContentEvent, FolderCourseContentState>(FolderCourseContentInitial{}),
      m_networkHelper(std::move(networkHelper))
{
    on<LoadFolderCourseContentEvent>([this](LoadFolderCourseContentEvent e, Emit emit) {
        return loadFolderLevelCourseContentData(std::move(e), std::move(emit));
    });
}

// Appends the tabs in a fixed order and sorts them at the end. With no tab control, no combo and
// no attached courses, a bought course gets live, content and tests; the same course not yet
// bought and without a configuration gets overview (unless hidden), live and content.
QList<FolderCourseTab> FolderCourseContentBloc::courseTabs(const LoadFolderCourseContentEvent& event,
                                                           const CourseLiveUpcomingData& liveClasses,
                                                           const std::optional<ConfigurationModel>& configuration)
{
    const AllCourseData& course = event.course;
    const QString id = courseText(course.id);
    // Several pages take the whole record as an argument, so it is wrapped in a variant once and
    // reused.
    const QVariant record = QVariant::fromValue(course);
    const bool bought = courseFlag(course.isPaid);
    const bool combo = courseFlag(course.isCombo);
    const TabSwitches on = folderTabSwitches(course);

    QList<FolderCourseTab> tabs;
    const auto add = [&tabs](Kind kind, QString title, ScreenId screen, QVariantList arguments) {
        tabs.push_back({kind, std::move(title), {screen, std::move(arguments)}});
    };
    if (!bought && !event.hideOverview) {
        add(Kind::overview, flavorTitle(&FolderCourseStyleConfig::overviewTitle, QStringLiteral("Overview")),
            ScreenId::FolderLevelCourseOverViewScreen, {record});
    }
    if (on.demo && !bought) {
        add(Kind::demo, flavorTitle(&FolderCourseStyleConfig::demoTitle, QStringLiteral("Demo")),
            ScreenId::CourseDemoScreen, {record, QVariant::fromValue(Axis::Vertical)});
    }
    if (on.live) {
        add(Kind::live, flavorTitle(&FolderCourseStyleConfig::liveTitle, QStringLiteral("Live")),
            ScreenId::CourseLiveUpcoming, {id, true, QVariant::fromValue(liveClasses), record});
    }
    // One switch governs both this tab and the next: a plain course shows its content, a combo
    // course shows its courses instead, so the two never appear together.
    if (on.content && !combo) {
        // The empty second argument stands where the video-on-demand tabs, which open the same
        // page, pass an attached course's id. The prefixes keep the third argument distinct even
        // for equal ids: "content-12" here, "vod-12" there.
        add(Kind::content, flavorTitle(&FolderCourseStyleConfig::contentTitle, QStringLiteral("Content")),
            ScreenId::FolderLevelCourseContentScreen, {record, QVariant(), QString(QStringLiteral("content-") + id)});
    }
    // In review mode a combo course gets neither this tab nor the content tab.
    if (on.content && combo && !DefaultConfig::inReviewMode()) {
        add(Kind::courses, flavorTitle(&FolderCourseStyleConfig::coursesTitle, QStringLiteral("Courses")),
            ScreenId::SubFolderCoursesScreen, {id});
    }
    // A missing configuration counts as off, which leaves the tests tab to bought courses.
    const bool testsBeforePurchase =
        configuration && isOn(configuration->courseRemoteConfig.TEST_TAB_IN_NOT_PURCHASED_FOLDER_COURSE);
    if (on.tests && (bought || testsBeforePurchase)) {
        add(Kind::tests, flavorTitle(&FolderCourseStyleConfig::testsTitle, QStringLiteral("Tests")),
            ScreenId::CourseTestSeries, {id, false, true});
    }
    // Everything from here to the sort needs a bought course; the course's own switches cannot
    // show these tabs earlier.
    if (bought) {
        if (on.feed) {
            add(Kind::feed,
                remoteTitle(configuration, &FolderCourseRemoteConfig::FC_FEED_TITLE,
                            flavorTitle(&FolderCourseStyleConfig::feedTitle, QStringLiteral("Feed"))),
                ScreenId::Feed, {QString(), id});
        }
        if (on.telegram) {
            const QString itemType = courseFlag(course.folderWiseCourse) ? QStringLiteral("10") : QStringLiteral("1");
            add(Kind::telegram,
                remoteTitle(configuration, &FolderCourseRemoteConfig::FC_TELEGRAM_TITLE,
                            flavorTitle(&FolderCourseStyleConfig::telegramTitle, QStringLiteral("Telegram"))),
                ScreenId::Telegram, {id, itemType});
        }
        if (on.allDoubts) {
            // The page receives the same title as its first argument, so it is worked out once and
            // the tab and its page cannot disagree.
            const QString title =
                remoteTitle(configuration, &FolderCourseRemoteConfig::FC_ALL_DOUBTS_TITLE,
                            flavorTitle(&FolderCourseStyleConfig::allDoubtsTitle, QStringLiteral("All Doubts")));
            add(Kind::allDoubts, title, ScreenId::Discussion, {title, false, id, false});
        }
        if (on.myDoubts) {
            const QString title =
                remoteTitle(configuration, &FolderCourseRemoteConfig::FC_MY_DOUBTS_TITLE,
                            flavorTitle(&FolderCourseStyleConfig::myDoubtsTitle, QStringLiteral("My Doubts")));
            // Both doubts tabs open the same screen; besides the title, the second argument is
            // what tells them apart.
            add(Kind::myDoubts, title, ScreenId::Discussion, {title, true, id, false});
        }
        if (on.groups) {
            add(Kind::groups,
                remoteTitle(configuration, &FolderCourseRemoteConfig::FC_GROUPS_TITLE,
                            flavorTitle(&FolderCourseStyleConfig::groupsTitle, QStringLiteral("Groups"))),
                ScreenId::GroupChatRooms, {record, true});
        }
        // One tab per attached course; a blank entry is skipped but keeps its
        // number. The id is browsed as written.
        const QString vodCourses = courseText(course.vodCourses);
        // The configuration's title comes first, then the flavor's, then an empty text, which
        // leaves the number to tell the tabs apart.
        const QString vodTitle = nonEmptyOr(configuration ? configuration->courseRemoteConfig.VOD_TITLE : RemoteText(),
                                            FlavorConfig::instance().vodTitle.value_or(QString()));
        // Splitting an empty text would give one empty entry, so a blank field becomes an empty
        // list. For "7,,9" and the title "Videos", the loop adds "Videos 1" for course 7 and
        // "Videos 3" for course 9.
        const QStringList vodIds = vodCourses.trimmed().isEmpty() ? QStringList() : vodCourses.split(u',');
        for (qsizetype i = 0; i < vodIds.size(); ++i) {
            if (!vodIds[i].trimmed().isEmpty()) {
                add(Kind::videoOnDemand, QString(vodTitle + u' ' + QString::number(i + 1)),
                    ScreenId::FolderLevelCourseContentScreen,
                    {record, vodIds[i], QString(QStringLiteral("vod-") + vodIds[i])});
            }
        }
    }
    // The sort must be stable: all video-on-demand tabs share one position, and only their order
    // of insertion keeps "1" before "2". Other kinds with equal positions likewise stay in the
    // order they were added above.
    std::ranges::stable_sort(tabs, {}, [](const FolderCourseTab& tab) { return positionOf(tab.kind); });
    return tabs;
}

// A plain function that hands back the task of `loadThen`, so its parameters are gone once it
// returns. The callbacks therefore own what they use, and a capture by reference would dangle.
QCoro::Task<> FolderCourseContentBloc::loadFolderLevelCourseContentData(LoadFolderCourseContentEvent event, Emit emit)
{
    using State = FolderCourseContentState;
    tk::Json query = tk::Json::object();
    // The id must be read before the event is moved into the success callback below.
    query["course_id"] = courseText(event.course.id);
    query["start"] = "-1";
    query["live_status"] = "1,2";
    return bloc_steps::loadThen(
        std::move(emit), State(FolderLevelCourseContentLoading{}),
        [api = m_networkHelper, query = std::move(query)] { return api.getFolderCourseLive(query); },
        [event = std::move(event)](CourseLiveUpcomingData liveClasses) -> State {
            // Read once the classes have arrived, as the tabs are made then.
            QList<FolderCourseTab> tabs = courseTabs(event, liveClasses, LocalRepo().getConfiguration());
            return FolderLevelCourseContentLoaded{tk::Identity(std::move(tabs))};
        },
        [](const std::exception_ptr& error) -> State {
            return FolderLevelCourseContentError{.message = QString::fromStdString(tk::describeError(error))};
        });
}
