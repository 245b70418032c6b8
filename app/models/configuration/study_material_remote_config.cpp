/*
 * Parses and writes the section through one field table, and turns its flat texts into an ordered
 * tab list. For that, shownTabs pairs each tab kind with its switch and title, tabPosition reduces
 * a position text to a number or none, and shownTabsInOrder drops the hidden tabs and sorts the
 * rest.
 */
#include "app/models/configuration/study_material_remote_config.h"

#include "app/models/configuration/section_codec.h"
#include "app/models/configuration/tab_order.h"

namespace {

constexpr auto kStudyMaterialRemoteConfigFields = [] {
    using Section = StudyMaterialRemoteConfig;
    return std::array{LINDMAR_STUDY_MATERIAL_REMOTE_CONFIG_FIELDS(LINDMAR_SECTION_FIELD)};
}();

// -1 is how the server itself says "no position".
std::optional<qint64> tabPosition(const RemoteText& value)
{
    const std::optional<qint64> position = wholeNumber(value);
    // An empty optional is not equal to -1, so an absent or unreadable position passes through as
    // none. Only -1 is special: "-2" stays a number and sorts ahead of "0".
    return position == -1 ? std::nullopt : position;
}

} // namespace

QList<ConfiguredTab<StudyMaterialRemoteConfig::Tab>> StudyMaterialRemoteConfig::shownTabs() const
{
    const auto setting = [](Tab kind, const RemoteText& shown, const RemoteText& title, const QString& fallback,
                            const RemoteText& position) {
        return TabSetting<Tab>{kind, isOn(shown), title.value_or(fallback), tabPosition(position)};
    };
    // The order of these entries decides ties, because the sort is stable. With notes and store
    // both at "1" and eBooks at "-1", all switched on, the result is notes, store, eBooks.
    return shownTabsInOrder<Tab>({
        setting(Tab::eBooks, EBOOKS_IN_STUDY_MATERIAL, EBOOKS_IN_STUDY_MATERIAL_NAME, QStringLiteral("EBooks"),
                EBOOKS_IN_STUDY_MATERIAL_POSITION),
        setting(Tab::notes, NOTES_IN_STUDY_MATERIAL, NOTES_IN_STUDY_MATERIAL_NAME, QStringLiteral("Notes"),
                NOTES_IN_STUDY_MATERIAL_POSITION),
        setting(Tab::store, STORE_IN_STUDY_MATERIAL, STORE_IN_STUDY_MATERIAL_NAME, QStringLiteral("Store"),
                STORE_IN_STUDY_MATERIAL_POSITION),
        setting(Tab::syllabus, STUDY_MATERIAL_SYLLABUS, STUDY_MATERIAL_SYLLABUS_NAME, QStringLiteral("Syllabus"),
                STUDY_MATERIAL_SYLLABUS_POSITION),
        setting(Tab::externalBooks, WEB_STORE_IN_STUDY_MATERIAL, WEB_STORE_IN_STUDY_MATERIAL_NAME,
                QStringLiteral("External Books"), WEB_STORE_IN_STUDY_MATERIAL_POSITION),
        TabSetting<Tab>{Tab::pdf, isOn(PDF_IN_STUDY_MATERIAL), QStringLiteral("Pdf"), std::nullopt},
    });
}

StudyMaterialRemoteConfig StudyMaterialRemoteConfig::fromJson(const tk::Json& json)
{
    return readFields<StudyMaterialRemoteConfig>(json, kStudyMaterialRemoteConfigFields);
}

tk::Json StudyMaterialRemoteConfig::toJson() const
{
    return writeFields<StudyMaterialRemoteConfig>(*this, kStudyMaterialRemoteConfigFields);
}
