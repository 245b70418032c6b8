#include "app/helpers/test_helper.h"

#include "app/api/network_helper.h"
#include "app/blocs/test_series/attempt_journal/attempt_journal.h"
#include "app/blocs/test_series/end_test_attempt/end_test_attempt_bloc.h"
#include "app/config/flavor_config.h"
#include "app/helpers/log_redaction.h"
#include "app/helpers/logging_helper.h"
#include "app/helpers/network_clock.h"
#include "app/helpers/page_route.h"
#include "app/helpers/test_submission.h"
#include "app/helpers/test_ui_type.h"
#include "app/helpers/ui_helper_messages.h"
#include "app/models/accounts/sign_in_data.h"
#include "app/models/configuration/configuration_model.h"
#include "app/models/tests/pretest_data.h"
#include "app/models/tests/test_attempt_journal.h"
#include "app/models/tests/test_title_data.h"
#include "app/screens/my_web_view/my_web_view.h"
#include "app/screens/test_terms/test_terms.h"
#include "app/storage/local_repo.h"
#include "app/storage/local_repo_keys.h"
#include "app/ui/pretest_data_collection_sheet.h"
#include "app/ui/test_card_parts.h"
#include "app/ui/test_password_dialog.h"
#include "app/ui/test_title/confirm_submission_dialog_box.h"
#include "app/ui/test_title/view_result_dialog_box.h"
#include "toolkit/async/completer.h"
#include "toolkit/async/detach.h"
#include "toolkit/async/uncaught_error.h"
#include "toolkit/bloc/subscription.h"
#include "toolkit/net/url_policy.h"
#include "toolkit/overlay/dialog_route.h"
#include "toolkit/provider/provider_scope.h"
#include "toolkit/text/dart_text.h"
#include "toolkit/time/clock.h"

#include <QPointer>
#include <QUrl>
#include <QUrlQuery>

#include <cstdlib>

namespace {

constexpr qint64 kAllowedClockOffsetMs = 5000;

// Whether the signed-in user has an unfinished attempt of `test` on this
// device: it is resumed, whatever the window or the questionnaire say now.
bool resumesAttempt(const TestTitleData& test)
{
    const QString key = local_repo_keys::testAttemptJournal(LocalRepo().getUserId(), test_card::shownValue(test.id));
    return LocalRepo().getTestAttemptJournal(key).has_value();
}

// A submission a kill interrupted is finished before the test opens again,
// from the steps its journal kept: the server may hold the attempt already.
// True when there was one: the gate then ends with its result, or with the
// message that it could not be finished (the journal stays for next time).
QCoro::Task<bool> finishPendingSubmission(QPointer<const QWidget> screen, TestTitleData test, QString subjectId)
{
    AttemptJournal& journal = tk::read<AttemptJournal>(screen);
    const std::optional<TestAttemptJournal> stored = journal.begin(test);
    if (!stored || !stored->submission) {
        journal.end();
        co_return false;
    }
    const TestSubmissionRecord record = *stored->submission;
    EndTestAttemptBloc& end = tk::read<EndTestAttemptBloc>(screen);
    const auto finished = std::make_shared<tk::Completer<bool>>();
    const tk::Subscription following = end.subscribe([finished](const EndTestAttemptState& state) {
        if (!std::holds_alternative<EndTestAttemptLoading>(state) && !finished->isCompleted())
            finished->complete(std::holds_alternative<EndTestAttemptLoaded>(state));
    });
    try {
        BucketFileUploadHelper::ShowMessage showMessage = [screen](const QString& text) {
            if (screen)
                UIHelper::showMessage(screen, text);
        };
        const QString url = co_await test_submission::createAndUploadJsonFile(std::move(showMessage), journal, record);
        end.add(LoadEndTestAttempt{.body = test_submission::endRequestBody(record, url)});
    } catch (...) {
        dLog(QStringLiteral("[TestHelper] pending submission failed: ") +
             QString::fromStdString(tk::describeError(std::current_exception())));
        finished->complete(false);
    }
    const bool accepted = co_await finished->future();
    if (!screen)
        co_return true;
    if (!accepted) {
        UIHelper::showMessage(screen, ConfirmSubmissionDialogBox::kErrorMessage);
        co_return true;
    }
    ViewResultDialogBox::show(screen,
                              ViewResultDialogBox::fromCard(test, test_card::shownValue(test.testSeriesId), subjectId));
    co_return true;
}

} // namespace

void TestHelper::startTest(const QWidget* context, const QString& subjectId, const TestTitleData& test)
{
    tk::detach(runStartGate(context, subjectId, test));
}

QCoro::Task<> TestHelper::runStartGate(const QWidget* context, QString subjectId, TestTitleData test)
{
    const QPointer<const QWidget> screen(context);

    if (const QString password = test_card::shownValue(test.password).trimmed(); !password.isEmpty()) {
        if (!co_await showPasswordDialog(context, password) || !screen)
            co_return;
    }
    if (test_card::shownValue(test.attemptEnabled) == QLatin1String("0")) {
        UIHelper::showMessage(screen, kNotStartedMessage);
        co_return;
    }

    // The clock check needs network time; a server that gives none ends the
    // start, as the time of the attempt could not be trusted.
    const std::optional<std::chrono::milliseconds> offset = co_await NetworkClock::measureOffset();
    if (!screen || !offset)
        co_return;
    if (std::llabs(offset->count()) > kAllowedClockOffsetMs) {
        UIHelper::showMessage(screen, kDeviceClockMessage);
        co_return;
    }
    NetworkClock::handOn(offset);

    const bool resumed = resumesAttempt(test);
    const QString seriesId = test_card::shownValue(test.testSeriesId);
    const std::optional<ConfigurationModel>& remote = FlavorConfig::instance().remoteAppConfig;
    if (!resumed && remote && remote->testRemoteConfig.collectsPretestDataFor(seriesId)) {
        const std::optional<PretestData> answers = co_await showPretestDataCollectionSheet(screen);
        if (!screen || !answers)
            co_return;
        (void)co_await LocalRepo().savePretestData(seriesId, *answers);
        if (!screen)
            co_return;
    }

    if (!resumed) {
        if (const QString refusal = liveWindowRefusal(test, tk::now()); !refusal.isEmpty()) {
            UIHelper::showMessage(screen, refusal);
            co_return;
        }
    }

    if (resumed && co_await finishPendingSubmission(screen, test, subjectId))
        co_return;
    if (!screen)
        co_return;

    bool allowed = false;
    // Built member by member: GCC's coroutines reject a braced JSON here.
    tk::Json query = tk::Json::object();
    query["test_id"] = test_card::shownValue(test.id);
    query["user_id"] = LocalRepo().getUserId();
    try {
        allowed = co_await NetworkHelper().checkTestAttempts(std::move(query));
    } catch (...) {
        // The API client has reported the failure; the start ends quietly.
        dLog(QStringLiteral("[TestHelper] attempt check failed: ") +
             QString::fromStdString(tk::describeError(std::current_exception())));
        co_return;
    }
    if (!screen)
        co_return;
    if (!allowed) {
        UIHelper::showMessage(screen, kAttemptLimitMessage);
        co_return;
    }
    if (test_card::shownValue(test.testQuestionsUrl).trimmed().isEmpty()) {
        UIHelper::showMessage(screen, kNotPublishedMessage);
        co_return;
    }

    // An absent "ui_type" reads as the text "null", which names no kind the
    // app runs: such a test goes to the web player.
    if (test_ui_type::fromValue(tk::dartText(test.uiType)) == TestUIType::webview) {
        if (const std::optional<QString> address = generateUrlForWebview(test, false)) {
            dLog(QStringLiteral("[TestHelper] web test player: ") + LogRedaction::redactText(*address));
            moveTo(screen, new MyWebView({.url = *address, .showAppBar = true, .sideInset = 0}));
            co_return;
        }
    }
    moveTo(screen, new TestTerms(test, subjectId));
}

QCoro::Task<bool> TestHelper::showPasswordDialog(const QWidget* context, QString encryptedPassword)
{
    const std::optional<bool> right =
        co_await tk::showDialog<bool>(context, new TestPasswordDialog(std::move(encryptedPassword)),
                                      {.barrierDismissible = true, .cornerRadius = 12});
    co_return right.value_or(false);
}

std::optional<QString> TestHelper::generateUrlForWebview(const TestTitleData& test, bool result)
{
    const std::optional<SignInData> user = LocalRepo().getUserData();
    const std::optional<ConfigurationModel> configuration = LocalRepo().getConfiguration();
    if (!user || !configuration)
        return std::nullopt;
    QString site = configuration->basicRemoteConfig.WEBSITE_DOMAIN_URL.value_or(QString()).trimmed();
    if (site.isEmpty())
        site = FlavorConfig::instance().websiteDomainUrl.value_or(QString()).trimmed();
    // The address carries the user's token: it goes to a secure site only.
    QUrl address(site);
    if (site.isEmpty() || !tk::isAllowedUrl(address))
        return std::nullopt;
    // Sites are configured with their closing slash or without it; the page
    // always lies below the site.
    QString path = address.path();
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    address.setPath(path + (result ? QStringLiteral("test-results") : QStringLiteral("test-attempt")));
    QUrlQuery query;
    const auto add = [&query](const char* key, const QString& value) {
        query.addQueryItem(QString::fromLatin1(key), QString::fromUtf8(QUrl::toPercentEncoding(value)));
    };
    add("testSeriesId", test_card::shownValue(test.testSeriesId));
    add("testId", test_card::shownValue(test.id));
    add("uiType", test_card::shownValue(test.uiType));
    add("userId", user->userid);
    add("token", user->token);
    add("baseUrl", FlavorConfig::instance().baseUrl.value_or(QString()));
    address.setQuery(query);
    return address.toString(QUrl::FullyEncoded);
}
