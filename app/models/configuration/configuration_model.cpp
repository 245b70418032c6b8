/*
 * Builds the whole configuration from either of two JSON forms and writes the form that is cached.
 * The server's answer and the cached copy share one reader and differ only in how the five flags
 * are decoded, which the entry points choose by passing a function. Each section is converted by
 * its own type. What toJson writes must be read with fromJson, not with fromServerJson.
 */
#include "app/models/configuration/configuration_model.h"

#include "toolkit/json/json.h"
#include "toolkit/json/strict_reader.h"
#include "toolkit/text/dart_text.h"

#include <string_view>

namespace {

// Reading and writing share these names, so changing one also changes the key looked up in copies
// that are already stored.
constexpr std::string_view kDiscountEnabled = "discount_enabled";
constexpr std::string_view kUserBlocked = "user_blocked";
constexpr std::string_view kRedirectLiveDoubts = "redirect_livedoubts_to_doubtnut";
constexpr std::string_view kEnableReferEarn = "enable_refer_earn";
constexpr std::string_view kEnableCheckVideoLimits = "enable_check_video_limits";
constexpr std::string_view kCourse = "course";
constexpr std::string_view kBasic = "basic";
constexpr std::string_view kCurrentAffairs = "current_affairs";
constexpr std::string_view kTestPass = "test_pass";
constexpr std::string_view kFolderCourse = "folder_course";
constexpr std::string_view kFilterKey = "filter_key";
constexpr std::string_view kTest = "test";
constexpr std::string_view kSections = "sections";
constexpr std::string_view kPaidCourse = "paid_course";
constexpr std::string_view kSocial = "social";
constexpr std::string_view kStudyMaterial = "study_material";

// The server sends its flags as "1"/"0" texts or as numbers; only what prints
// as "1" is on, so true and 1.0 are off.
bool serverFlag(const tk::StrictReader& read, std::string_view key)
{
    // The comparison is exact on the printed form: "1" and 1 are on, while "0", "01" and "true"
    // are simply off and raise no error.
    return tk::dartText(read.raw(key)) == QLatin1StringView("1");
}

bool cachedFlag(const tk::StrictReader& read, std::string_view key)
{
    // toJson stores real booleans. Decoding those with serverFlag would compare "true" with "1"
    // and switch every flag off.
    return read.boolean(key);
}

// Both forms are read in the server's order, which decides the fault a
// broken document reports: the paid-course section, the flags, then the
// other sections.
ConfigurationModel readModel(const tk::Json& json, bool (*readFlag)(const tk::StrictReader&, std::string_view))
{
    const tk::StrictReader read(json);
    // Filled statement by statement, because the reading order differs from the order in which
    // toJson writes. If a section throws, this local model is dropped and the caller gets no
    // half-filled configuration.
    ConfigurationModel model;
    model.paidCourseRemoteConfig = read.record(kPaidCourse, &PaidCourseRemoteConfig::fromJson);
    // From here the five flags go through the decoder that was passed in; it is the only step
    // where the two forms are treated differently.
    model.discountEnabled = readFlag(read, kDiscountEnabled);
    model.userBlocked = readFlag(read, kUserBlocked);
    model.redirectLiveDoubts = readFlag(read, kRedirectLiveDoubts);
    model.enableReferEarn = readFlag(read, kEnableReferEarn);
    model.enableCheckVideoLimits = readFlag(read, kEnableCheckVideoLimits);
    // The remaining sections are decoded the same way for both forms, so a section's fromJson has
    // to accept what its own toJson writes.
    model.courseRemoteConfig = read.record(kCourse, &CourseRemoteConfig::fromJson);
    model.testPassRemoteConfig = read.record(kTestPass, &TestPassRemoteConfig::fromJson);
    model.currentAffairsRemoteConfig = read.record(kCurrentAffairs, &CurrentAffairsRemoteConfig::fromJson);
    model.basicRemoteConfig = read.record(kBasic, &BasicRemoteConfig::fromJson);
    model.folderCourseRemoteConfig = read.record(kFolderCourse, &FolderCourseRemoteConfig::fromJson);
    model.filterKeyRemoteConfig = read.record(kFilterKey, &FilterKeyRemoteConfig::fromJson);
    model.testRemoteConfig = read.record(kTest, &TestRemoteConfig::fromJson);
    model.sections = read.record(kSections, &Sections::fromJson);
    model.socialRemoteConfig = read.record(kSocial, &SocialRemoteConfig::fromJson);
    model.studyMaterialRemoteConfig = read.record(kStudyMaterial, &StudyMaterialRemoteConfig::fromJson);
    return model;
}

} // namespace

ConfigurationModel ConfigurationModel::fromServerJson(const tk::Json& data)
{
    // For the server's answer only: a flag of "1" or 1 becomes true here, and from then on it is
    // kept as a boolean.
    return readModel(data, &serverFlag);
}

ConfigurationModel ConfigurationModel::fromJson(const tk::Json& json)
{
    return readModel(json, &cachedFlag);
}

ConfigurationModel ConfigurationModel::fromRawJson(const QString& text)
{
    // Takes the cached form as text, so its flags must be booleans; a server answer kept as raw
    // text does not belong here.
    return fromJson(tk::parseJson(text));
}

tk::Json ConfigurationModel::toJson() const
{
    tk::Json json = tk::Json::object();
    // The flags are assigned as bool, which makes this the cached form: a server flag of "1" is
    // written as true, and cachedFlag reads it back.
    json[kDiscountEnabled] = discountEnabled;
    json[kUserBlocked] = userBlocked;
    json[kRedirectLiveDoubts] = redirectLiveDoubts;
    json[kEnableReferEarn] = enableReferEarn;
    json[kEnableCheckVideoLimits] = enableCheckVideoLimits;
    // Each section writes its own object under the key readModel looks up. A new section needs a
    // line both here and there, or it is lost when the configuration is stored and loaded again.
    json[kCourse] = courseRemoteConfig.toJson();
    json[kBasic] = basicRemoteConfig.toJson();
    json[kCurrentAffairs] = currentAffairsRemoteConfig.toJson();
    json[kTestPass] = testPassRemoteConfig.toJson();
    json[kFolderCourse] = folderCourseRemoteConfig.toJson();
    json[kFilterKey] = filterKeyRemoteConfig.toJson();
    json[kTest] = testRemoteConfig.toJson();
    json[kSections] = sections.toJson();
    json[kPaidCourse] = paidCourseRemoteConfig.toJson();
    json[kSocial] = socialRemoteConfig.toJson();
    json[kStudyMaterial] = studyMaterialRemoteConfig.toJson();
    return json;
}
