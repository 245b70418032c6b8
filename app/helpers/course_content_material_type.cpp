#include "app/helpers/course_content_material_type.h"

#include "app/models/courses/course_text.h"

#include <array>

namespace course_content_material_type {
namespace {

using Kind = CourseContentMaterialType;

// Every kind but the folder, which is what no text matches.
constexpr std::array kMatchedKinds = {Kind::video, Kind::pdf,  Kind::test,           Kind::link,
                                      Kind::image, Kind::quiz, Kind::subjectiveTest, Kind::omrTest,
                                      Kind::doc,   Kind::audio};

} // namespace

QString wireText(CourseContentMaterialType kind)
{
    switch (kind) {
    case Kind::video:
        return QStringLiteral("video");
    case Kind::pdf:
        return QStringLiteral("pdf");
    case Kind::test:
        return QStringLiteral("test");
    case Kind::link:
        return QStringLiteral("link");
    case Kind::image:
        return QStringLiteral("image");
    case Kind::quiz:
        return QStringLiteral("quiz");
    case Kind::subjectiveTest:
        return QStringLiteral("subjective_test");
    case Kind::omrTest:
        return QStringLiteral("omr_test");
    case Kind::doc:
        return QStringLiteral("doc");
    case Kind::folder:
        return QStringLiteral("folder");
    case Kind::audio:
        return QStringLiteral("audio");
    }
    return {};
}

CourseContentMaterialType fromString(const QString& text)
{
    const QString lower = text.toLower();
    for (Kind kind : kMatchedKinds) {
        if (wireText(kind) == lower)
            return kind;
    }
    return Kind::folder;
}

CourseContentMaterialType fromJson(const tk::Json& materialType)
{
    return fromString(courseText(materialType));
}

} // namespace course_content_material_type
