/*
 * Turns the string switches of the remote configuration and the loosely typed fields of the test
 * into plain values for the pages. The page controller and the submit callback keep their empty
 * defaults here.
 */
#include "app/ui/test_title/question_page_settings.h"

#include "app/models/configuration/configuration_model.h"
#include "app/models/tests/test_title_data.h"
#include "toolkit/text/dart_text.h"

namespace {

bool switchOn(const std::optional<QString>& value)
{
    // A missing switch counts as off, and so does any text but exactly "1", such as "true".
    return value.value_or(QString()) == u"1";
}

} // namespace

QuestionPageSettings QuestionPageSettings::of(const ConfigurationModel* configuration, const ConfigurationModel* cached,
                                              const TestTitleData& test)
{
    QuestionPageSettings settings;
    // This switch is read from the cached configuration, the two below from the other one.
    settings.webViewForAllHtml = cached && switchOn(cached->basicRemoteConfig.WEBVIEW_IN_TEST_IOS);
    if (configuration) {
        settings.alphabeticOptions = switchOn(configuration->testRemoteConfig.APLHABETIC_TEST_OPTIONS);
        settings.showSubmitInBottom = switchOn(configuration->testRemoteConfig.SHOW_SUBMIT_IN_BOTTOM);
    }
    // The exam kind is compared untrimmed, in any letter case.
    settings.lettersAllowed = test.uiType.is_string() && test.uiType.get<QString>().toUpper() == QLatin1String("CTET");
    settings.testId = test.id.is_null() ? QString() : tk::dartText(test.id);
    settings.testSeriesId = test.testSeriesId.is_null() ? QString() : tk::dartText(test.testSeriesId);
    return settings;
}
