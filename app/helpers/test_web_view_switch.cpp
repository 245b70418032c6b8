#include "app/helpers/test_web_view_switch.h"

#include "app/models/configuration/configuration_model.h"
#include "app/storage/local_repo.h"
#include "toolkit/json/format_error.h"

bool testWebViewSwitch()
{
    try {
        const std::optional<ConfigurationModel> configuration = LocalRepo().getConfiguration();
        return configuration && configuration->basicRemoteConfig.WEBVIEW_IN_TEST_IOS.value_or(QString()) == u"1";
    } catch (const tk::FormatError&) {
        return false;
    }
}
