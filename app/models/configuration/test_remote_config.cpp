/*
 * Carries the section between JSON and the record through one field table, and answers two
 * questions from its raw texts: which tabs a test series shows and in what order, and whether a
 * series is in the pre-test list.
 */
#include "app/models/configuration/test_remote_config.h"

#include "app/models/configuration/section_codec.h"
#include "app/models/configuration/tab_order.h"

#include <QStringList>

namespace {

constexpr auto kTestRemoteConfigFields = [] {
    using Section = TestRemoteConfig;
    return std::array{LINDMAR_TEST_REMOTE_CONFIG_FIELDS(LINDMAR_SECTION_FIELD)};
}();

} // namespace

QList<ConfiguredTab<TestRemoteConfig::Tab>> TestRemoteConfig::testSeriesTabs() const
{
    const auto setting = [](Tab kind, bool shown, const RemoteText& title, const QString& fallback,
                            const RemoteText& position, qint64 defaultPosition) {
        // The default is filled in before sorting, so no tab is without a position; -1 is an
        // ordinary number here and sorts ahead of 0.
        return TabSetting<Tab>{kind, shown, title.value_or(fallback), wholeNumber(position).value_or(defaultPosition)};
    };
    // With TEST_PDF_POSITION "0" and the other positions absent, tests and testPdfs tie at 0 and
    // tests stays first.
    return shownTabsInOrder<Tab>({
        setting(Tab::tests, true, TEST_TITLE_TITLE, QStringLiteral("Test Title"), TEST_TITLE_POSITION, 0),
        setting(Tab::testPdfs, true, TEST_PDF_TITLE, QStringLiteral("Test Pdf"), TEST_PDF_POSITION, 1),
        setting(Tab::subjectiveTests, true, TEST_SUBJECTIVE_TITLE, QStringLiteral("Test Subjective"),
                TEST_SUBJECTIVE_POSITION, 2),
        setting(Tab::telegram, isOn(TELEGRAM_IN_TEST_TITLE), TEST_TELEGRAM_TITLE, QStringLiteral("Telegram"),
                TEST_TELEGRAM_POSITION, 3),
    });
}

bool TestRemoteConfig::collectsPretestDataFor(const QString& testSeriesId) const
{
    // None means no series matches. The list "12, 15" splits into "12" and " 15", so the id "15"
    // is not found.
    return PRETEST_USER_DATA_COLLECTION_TEST_SERIES &&
           PRETEST_USER_DATA_COLLECTION_TEST_SERIES->split(QLatin1Char(',')).contains(testSeriesId);
}

TestRemoteConfig TestRemoteConfig::fromJson(const tk::Json& json)
{
    return readFields<TestRemoteConfig>(json, kTestRemoteConfigFields);
}

tk::Json TestRemoteConfig::toJson() const
{
    return writeFields<TestRemoteConfig>(*this, kTestRemoteConfigFields);
}
