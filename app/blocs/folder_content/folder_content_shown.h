#pragma once

#include "app/models/courses/course_record_data.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// The request fields of a content list load or search ("start", "course_id",
// "parent_id", "type", "search"), sent as they are.
using ContentQueryFields = QMap<QString, QString>;

// What a content list shows: the items, the ids that carry a completion
// mark, how many items there are, whether further pages may follow and
// whether the items answer a search (which is never paged).
struct FolderContentShown {
    QList<CourseRecordData> items;
    QStringList completedIds;
    int count = 0;
    bool hasMore = true;
    bool isSearchResult = false;
    friend bool operator==(const FolderContentShown&, const FolderContentShown&) = default;
};
