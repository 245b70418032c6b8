/*
 * Answers the small questions a content card asks before it draws: whether an item is out, locked
 * or watched, and what a folder says of its counts. The functions keep no state and read the
 * record's loosely typed fields as text, so their results depend on the arguments and, for
 * availability, on the clock.
 */
#include "app/ui/tiles/folder_level_courses/content_card_rules.h"

#include "app/config/records/folder_course_content_config.h"
#include "app/helpers/ui_helper_dates.h"
#include "app/models/configuration/configuration_model.h"
#include "app/models/courses/all_course_data.h"
#include "app/models/courses/course_record_data.h"
#include "app/models/courses/course_text.h"
#include "toolkit/json/json.h"
#include "toolkit/text/dart_text.h"

#include <QDateTime>

namespace content_card_rules {

bool isAvailable(const CourseRecordData& item)
{
    if (courseText(item.dateAndTime).trimmed().isEmpty())
        return true;
    bool whole = false;
    const qint64 seconds = courseText(item.strtotime).toLongLong(&whole);
    if (!whole)
        return true;
    // The date goes over as local wall-clock text without an offset, so the zone is applied here,
    // before formatting.
    const QDateTime local = QDateTime::fromSecsSinceEpoch(seconds).toLocalTime();
    return UIHelper::isDatePassed(local.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")));
}

bool isLocked(const CourseRecordData& item, const AllCourseData& course)
{
    if (courseFlag(course.isPaid))
        return false;
    const QString freeFlag = tk::dartText(item.freeFlag);
    // Only the blank test trims: "  " locks the item, while " 0" differs from "0" and opens it.
    return freeFlag.trimmed().isEmpty() || freeFlag == u"0";
}

QString kind(const CourseRecordData& item)
{
    return tk::dartText(item.materialType).toLower();
}

bool isWatched(const CourseRecordData& item, const std::optional<QStringList>& completedIds)
{
    return completedIds && !completedIds->isEmpty() && kind(item) == u"video" &&
           completedIds->contains(tk::dartText(item.id));
}

QString filesCountText(const CourseRecordData& folder, const FolderCourseContentConfig& labels)
{
    const QString suffix = labels.pluralSuffix.value_or(QString());
    QStringList parts;
    // With the suffix "s" and the separator "|", counts of 1, 0 and 3 give "1 Video | 3 Files":
    // the zero adds no part, so no stray separator, and 1 takes no suffix.
    const auto add = [&parts, &suffix](const tk::Json& count, const std::optional<QString>& word) {
        const QString text = tk::dartText(count);
        if (text == u"0")
            return;
        parts.append(text + u' ' + word.value_or(QString()) + (text == u"1" ? QString() : suffix));
    };
    add(folder.videosCount, labels.videoLabel);
    add(folder.testsCount, labels.testLabel);
    add(folder.filesCount, labels.fileLabel);
    return parts.join(u' ' + labels.separator.value_or(QString()) + u' ');
}

bool showsCounts(const std::optional<ConfigurationModel>& configuration)
{
    return configuration && !isNotZero(configuration->courseRemoteConfig.HIDE_COUNT_IN_FOLDER_COURSES);
}

} // namespace content_card_rules
