#include "app/models/home/search_response_model.h"

#include "app/models/json_or_null.h"
#include "app/models/record_fields.h"
#include "toolkit/json/strict_reader.h"

namespace {

template<typename Item>
void writeList(tk::Json& json, const char* key, const std::optional<QList<Item>>& list)
{
    if (list) {
        json[key] = jsonList(*list, &Item::toJson);
    }
}

} // namespace

SearchResponseModel SearchResponseModel::fromJson(const tk::Json& json)
{
    const tk::StrictReader read(json);
    return {.status = read.optInteger("status"),
            .courses = read.optRecords("courses", &AllCourseData::fromJson),
            .coursesWithFolder = read.optRecords("courses_with_folder", &AllCourseData::fromJson),
            .testSeries = read.optRecords("test_series", &TestSeriesData::fromJson),
            .products = read.optRecords("products", &SearchProductModel::fromJson),
            .notes2 = read.optRecords("notes2", &Notes2Pdfdata::fromJson),
            .notes = read.optRecords("notes", &StudyMaterialData::fromJson),
            .quizSeries = read.optRecords("quiz_series", &TestSeriesData::fromJson)};
}

tk::Json SearchResponseModel::toJson() const
{
    tk::Json json = {{"status", jsonOrNull(status)}};
    writeList(json, "courses", courses);
    writeList(json, "courses_with_folder", coursesWithFolder);
    writeList(json, "test_series", testSeries);
    writeList(json, "products", products);
    writeList(json, "notes2", notes2);
    writeList(json, "notes", notes);
    writeList(json, "quiz_series", quizSeries);
    return json;
}
