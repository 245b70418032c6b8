#include "app/models/quizzes/quiz_series_response_model.h"

#include "app/models/json_or_null.h"
#include "app/models/record_fields.h"
#include "toolkit/json/json.h"
#include "toolkit/json/json_kind.h"
#include "toolkit/json/lenient_reader.h"

namespace {

template<typename Value>
std::optional<Value> presentAs(const tk::LenientReader& read, std::string_view key, tk::JsonKind kind)
{
    const tk::Json& value = read.raw(key);
    if (!tk::isKind(value, kind)) {
        return std::nullopt;
    }
    return value.get<Value>();
}

} // namespace

QuizSeriesResponseModel QuizSeriesResponseModel::fromJson(const tk::Json& json)
{
    const tk::LenientReader read(json);
    QuizSeriesResponseModel response{.status = presentAs<qint64>(read, "status", tk::JsonKind::Integer),
                                     .msg = presentAs<QString>(read, "msg", tk::JsonKind::Text),
                                     .total = presentAs<qint64>(read, "total", tk::JsonKind::Integer),
                                     .message = presentAs<QString>(read, "message", tk::JsonKind::Text)};
    if (read.raw("data").is_array()) {
        response.data = read.records("data", &QuizSeriesData::fromJson);
    }
    return response;
}

tk::Json QuizSeriesResponseModel::toJson() const
{
    tk::Json json = tk::Json::object();
    json["status"] = jsonOrNull(status);
    json["msg"] = jsonOrNull(msg);
    if (data) {
        json["data"] = jsonList(*data, &QuizSeriesData::toJson);
    }
    json["total"] = jsonOrNull(total);
    json["message"] = jsonOrNull(message);
    return json;
}
