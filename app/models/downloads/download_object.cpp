#include "app/models/downloads/download_object.h"

#include "app/models/record_field_kinds.h"
#include "toolkit/json/json_kind.h"

#include <array>
#include <charconv>
#include <string>

namespace {

// Decimal text such as "100"; a JSON integer as the first lists wrote it.
int progressFrom(const tk::Json& value, std::string_view key)
{
    if (value.is_number_integer()) {
        return value.get<int>();
    }
    if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        int progress = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), progress);
        if (!text.empty() && error == std::errc() && end == text.data() + text.size()) {
            return progress;
        }
        throw tk::FormatError("expected a decimal integer, got \"" + text + '"', std::string(key));
    }
    throw tk::FormatError("expected a decimal integer text, got " + std::string(tk::describeKind(value)),
                          std::string(key));
}

constexpr RecordField<DownloadObject> kProgressField{
    "progress",
    [](const tk::StrictReader& json, std::string_view key, DownloadObject& record) {
        record.progress = progressFrom(json.raw(key), key);
    },
    [](const DownloadObject& record) { return tk::Json(std::to_string(record.progress)); }};

constexpr RecordField<DownloadObject> kSaveFlagField{
    "saveFlag",
    [](const tk::StrictReader&, std::string_view, DownloadObject& record) { record.saveFlag = QStringLiteral("0"); },
    [](const DownloadObject& record) {
        return tk::Json(record.saveFlag.isEmpty() ? QStringLiteral("0") : record.saveFlag);
    }};

// The order toJson writes.
constexpr auto kDownloadObjectFields = std::to_array<RecordField<DownloadObject>>({
    requiredText<&DownloadObject::id>("id"),
    requiredText<&DownloadObject::name>("name"),
    textOrEmpty<&DownloadObject::imageLink>("imageLink"),
    requiredText<&DownloadObject::downloadLink>("downloadLink"),
    requiredText<&DownloadObject::type>("type"),
    requiredText<&DownloadObject::savedPath>("savedPath"),
    kSaveFlagField,
    kProgressField,
    optionalText<&DownloadObject::m3u8Path>("m3u8Path"),
    {"courseWiseDownloadData",
     [](const tk::StrictReader& json, std::string_view key, DownloadObject& record) {
         record.courseWiseDownloadData = json.record(key, &CourseWiseDownloadData::fromJson);
     },
     [](const DownloadObject& record) { return record.courseWiseDownloadData.toJson(); }},
    optionalText<&DownloadObject::zelVersion>("zelVersion"),
});
static_assert(hasUniqueKeys(kDownloadObjectFields));

} // namespace

DownloadObject DownloadObject::fromJson(const tk::Json& json)
{
    return readFields<DownloadObject>(json, kDownloadObjectFields);
}

tk::Json DownloadObject::toJson() const
{
    return writeFields<DownloadObject>(*this, kDownloadObjectFields);
}
