#pragma once

#include "app/models/accounts/available_courses_type.h"

#include <QMap>
#include <QString>

// The text codes of AvailableCoursesType in the institute record of the
// multi-institute login ("0", "1", "2"). The two tables are inverses of each
// other.
class HalvorineSignInResponse final {
public:
    HalvorineSignInResponse() = delete;

    // Code to value.
    [[nodiscard]] static const QMap<QString, AvailableCoursesType>& getAvailableCourseTypesById();
    // Value to code.
    [[nodiscard]] static const QMap<AvailableCoursesType, QString>& getIdByAvailableCourseType();
};
