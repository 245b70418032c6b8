#include "app/screens/student_report/student_report.h"

#include "app/config/screen_factories.h"
#include "app/helpers/security.h"
#include "app/helpers/ui_helper_noe.h"
#include "app/models/accounts/sign_in_data.h"
#include "app/screens/custom_scaffold.h"
#include "app/screens/my_web_view/my_web_view.h"
#include "app/storage/local_repo.h"
#include "app/ui/loading.h"
#include "app/ui/no_data.h"

#include <QDebug>

#include <utility>

namespace {

QWidget* noReport()
{
    return new NoData(QStringLiteral("No Report Available"), NoDataScreenType::defaultType);
}

} // namespace

StudentReport::StudentReport(QString title, QWidget* parent) : tk::Screen(parent), m_title(std::move(title))
{
    setObjectName(QStringLiteral("StudentReport"));
}

QWidget* StudentReport::build()
{
    return new CustomScaffold({.body = body(), .title = m_title});
}

QWidget* StudentReport::body() const
{
    const std::optional<SignInData> user = LocalRepo().getUserData();
    if (!user)
        return new Loading;
    if (!user->reportUrl || UIHelper::isStringNOE(*user->reportUrl))
        return noReport();
    QString url;
    try {
        url = Security::decrypt(*user->reportUrl);
    } catch (const std::exception& error) {
        // The address is the user's own: its text stays out of the log.
        qDebug() << "Student report address does not decipher:" << error.what();
        return noReport();
    }
    if (url.isEmpty())
        return noReport();
    return new MyWebView({.url = url, .showAppBar = false});
}

void addStudentReport(ScreenFactories& factories)
{
    factories.add(ScreenId::StudentReport,
                  [](const ScreenRequest& spec) { return new StudentReport(spec.arguments.value(0).toString()); });
}
