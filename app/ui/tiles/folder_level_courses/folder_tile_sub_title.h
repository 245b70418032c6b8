#pragma once

#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>

struct AllCourseData;
struct CourseRecordData;
struct FolderCourseContentConfig;

// The lines under a content card's title, by kind: a folder's counts; a
// document's date, or when it is not out yet its red "Accessible on : "
// line; a video's time limit, duration, date, study-material and PDF
// shortcuts and finished mark, then its premiere box or its "Watch   ",
// "Attempt test" and "Attempt quiz" buttons. Actions on a locked item show
// the purchase message instead.
class FolderTileSubTitle final : public QWidget {
    Q_OBJECT

public:
    struct Properties {
        QString kind;
        bool locked = false;
        bool available = true;
        std::optional<QStringList> completedIds;
        // The card's "Watch   " action (the router).
        std::function<void()> onWatch;
    };

    FolderTileSubTitle(const CourseRecordData& item, const AllCourseData& course,
                       const FolderCourseContentConfig& labels, Properties properties, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(FolderTileSubTitle)
};
