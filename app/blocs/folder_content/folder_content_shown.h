#pragma once

#include "app/models/courses/course_record_data.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <memory>

// The request fields of a content list load or search ("start", "course_id",
// "parent_id", "type", "search"), sent as they are.
using ContentQueryFields = QMap<QString, QString>;

// A list's items, each record held once however many states and views
// share it: a page added to a long folder copies pointers, not records.
using ContentItems = QList<std::shared_ptr<const CourseRecordData>>;

// What a content list shows: the items, the ids that carry a completion
// mark, how many items there are, whether further pages may follow and
// whether the items answer a search (which is never paged).
struct FolderContentShown {
    ContentItems items;
    QStringList completedIds;
    int count = 0;
    bool hasMore = true;
    bool isSearchResult = false;
    friend bool operator==(const FolderContentShown&, const FolderContentShown&) = default;
};
