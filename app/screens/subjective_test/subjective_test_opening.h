#pragma once

#include "app/models/courses/all_course_data.h"
#include "app/models/tests/test_series_data.h"

#include <QPointer>
#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

class QWidget;

// Fetches the subjective test `testId` and, when its window lets it open
// now, pushes its page over `context`; otherwise shows why not. A failed
// fetch opens nothing and says nothing; a closed page stops the flow.
QCoro::Task<> openSubjectiveTestPage(QPointer<const QWidget> context, std::optional<AllCourseData> course,
                                     std::optional<TestSeriesData> series, QString testId);
