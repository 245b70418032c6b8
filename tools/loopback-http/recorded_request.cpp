/*
 * Looks up query values, form fields and JSON in a recorded request, parsing the body afresh on
 * each call that needs it.
 */
#include "tools/loopback-http/recorded_request.h"

#include <nlohmann/json.hpp>

namespace ts {

std::optional<QString> RecordedRequest::queryValue(QStringView name) const
{
    for (const auto& [itemName, value] : query) {
        if (itemName == name)
            return value;
    }
    return std::nullopt;
}

QList<FormField> RecordedRequest::formFields() const
{
    return parseFormBody(header("Content-Type"), body);
}

std::optional<QString> RecordedRequest::formValue(QStringView name) const
{
    for (const FormField& field : formFields()) {
        if (field.name == name)
            return field.text();
    }
    return std::nullopt;
}

nlohmann::ordered_json RecordedRequest::json() const
{
    // An empty body is not valid JSON, so it throws as well.
    return nlohmann::ordered_json::parse(body.cbegin(), body.cend());
}

} // namespace ts
