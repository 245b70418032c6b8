// The start gate on the loopback fake and a fake network-time server: its
// refusals in step order, the live window, the pre-test questionnaire, the
// password, the exam kinds and the web player's address.

#include "app/helpers/security.h"
#include "app/helpers/test_helper.h"
#include "app/helpers/test_ui_type.h"
#include "app/models/accounts/sign_in_data.h"
#include "app/models/tests/pretest_data.h"
#include "app/screens/my_web_view/my_web_view.h"
#include "app/ui/input_field.h"
#include "app/ui/pretest_data_collection_sheet.h"
#include "app/ui/test_password_dialog.h"
#include "config/build_settings.h"
#include "tests/app/test_attempt/question_tools_fixture.h"
#include "toolkit/async/detach.h"
#include "tools/loopback-http/fake_sntp_server.h"

#include <QComboBox>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTest>
#include <QUrlQuery>

namespace {

using namespace question_tools;
using namespace std::chrono_literals;

// The windows in these tests are offsets from this moment, and SetUp() puts the fake clock on it,
// so the results don't depend on the day the tests run.
const QDateTime kNow = QDateTime::fromString(QStringLiteral("2026-03-10T10:00:00Z"), Qt::ISODate);

// Builds the form in which a record carries its password: the cipher text, a colon, then the
// initialisation vector in Base64.
QString passwordField(const QString& plain)
{
    return Security::encrypt(plain) + u':' + QString::fromLatin1(settings::kCipherIvBase64);
}

// Sets up a start that would succeed: a fixed clock, a fake time server that agrees with it, a
// free attempt and a plain page as the only route. Each test then spoils one thing and looks at
// the message, the routes or the dialog that results.
class StartGate : public QuestionToolsTest {
protected:
    void SetUp() override
    {
        QuestionToolsTest::SetUp();
        clock.setNow(kNow);
        // Must be set before a gate runs, as this is how its time query reaches the fake server.
        // TearDown() removes it again because the environment belongs to the whole process.
        qputenv("LINDMAR_NTP_SERVER", sntp.address().toUtf8());
        ConfigurationModel configuration = bookmarkConfiguration("1");
        // The space after the comma matters: entries are compared with it, so "12" is listed and
        // "13" is not. The questionnaire test relies on both.
        configuration.testRemoteConfig.PRETEST_USER_DATA_COLLECTION_TEST_SERIES = QStringLiteral("12, 13");
        fixture::flavor().remoteAppConfig = configuration;
        // The default lets the attempt check pass; a test that needs a refusal registers another
        // reply for the same path.
        server.on("GET", "/api/Test_Series/check_test_attempts", FakeReply::json({{"status", 200}}));
        start(page = new QWidget);
        // routeNames() reports this name, so a list holding only "cards" means that the gate
        // opened no page.
        page->setObjectName(QStringLiteral("cards"));
    }
    void TearDown() override
    {
        qunsetenv("LINDMAR_NTP_SERVER");
        QuestionToolsTest::TearDown();
    }

    // A record that passes every check of the gate: enabled, no password, a window from a day ago
    // to a day ahead, and a questions address. Tests change single fields, so a refusal can be
    // traced to that change.
    [[nodiscard]] static TestTitleData openTest()
    {
        TestTitleData test = examTest("DEFAULT");
        test.attemptEnabled = "1";
        test.password = "";
        test.dateTime = kNow.addDays(-1);
        test.enddatetime = kNow.addDays(1);
        test.testQuestionsUrl = "https://files.example.com/paper.json";
        test.title = "Mock Test 1";
        return test;
    }

    // Runs the gate to its end, or to the dialog or sheet it waits on.
    void runGate(const TestTitleData& test)
    {
        // Both resets come before the start. An old message could satisfy the next ends(), and
        // clearing finished afterwards could wipe out the result of a gate that ends at once.
        clearMessages();
        finished = false;
        // The lambda captures nothing and takes what it needs as parameters, because those are
        // kept in the coroutine frame while captures would die with the temporary lambda at the
        // first suspension. done refers to a fixture member, which has to outlive the gate.
        tk::detach([](QWidget* context, TestTitleData record, bool& done) -> QCoro::Task<> {
            co_await TestHelper::runStartGate(context, QStringLiteral("-1"), std::move(record));
            done = true;
        }(page, test, finished));
    }

    // The fake clock never lets a message expire.
    void clearMessages() const { tk::Messenger::of(m_navigator).hideCurrentSnackBar(); }

    // Waits for the end before reading the text, so a message shown halfway doesn't count. An
    // empty message means that the gate ended without showing one.
    bool ends(const QString& message)
    {
        return ts::waitFor([&] { return finished; }) && snackBarText() == message;
    }

    QWidget* page = nullptr;
    bool finished = false;
    // A member, so it is already running with a known address when SetUp() reads it.
    ts::FakeSntpServer sntp;
};

struct Refusal {
    const char* name;
    std::function<void(TestTitleData&)> change;
    QString message;
};

TEST_F(StartGate, RefusesInStepOrder)
{
    // The first two cases share a message: a disabled test and one that opens in 60 seconds are
    // both reported as not started. The last case has an open window and an address of spaces
    // only, which counts as no address.
    const std::vector<Refusal> refusals = {
        {"disabled, also before its window",
         [](TestTitleData& test) {
             test.attemptEnabled = "0";
             test.dateTime = kNow.addDays(3);
         },
         TestHelper::kNotStartedMessage},
        {"before the window", [](TestTitleData& test) { test.dateTime = kNow.addSecs(60); },
         TestHelper::kNotStartedMessage},
        {"after the window", [](TestTitleData& test) { test.enddatetime = kNow.addSecs(-60); },
         TestHelper::kEndedMessage},
        {"not published, past the window checks", [](TestTitleData& test) { test.testQuestionsUrl = "  "; },
         TestHelper::kNotPublishedMessage},
    };
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(refusal.name);
        // A fresh record for each case, so that one change doesn't carry over to the next.
        TestTitleData test = openTest();
        refusal.change(test);
        runGate(test);
        EXPECT_TRUE(ends(refusal.message)) << snackBarText().toStdString();
        EXPECT_EQ(routeNames(), QStringList{QStringLiteral("cards")});
    }
}

TEST_F(StartGate, TheLiveWindowRules)
{
    // Start and end are seconds relative to kNow; an empty refusal means that the test may start.
    struct Window {
        qint64 startSeconds;
        qint64 endSeconds;
        QString refusal;
    };
    // Equal times mean no window, so 3600 and 3600 passes although both lie an hour ahead. An end
    // before the start means no end, so -60 and -120 passes although the end is past, but the
    // start still counts: 60 and 30 is refused as not started.
    const std::vector<Window> windows = {
        {-60, 60, {}},
        {0, 0, {}},
        {3600, 3600, {}} /* no window */,
        {-60, -120, {}} /* no end */,
        {60, 30, TestHelper::kNotStartedMessage} /* end before start, not yet open */,
        {60, 120, TestHelper::kNotStartedMessage},
        {-120, -60, TestHelper::kEndedMessage},
    };
    for (const Window& window : windows) {
        TestTitleData test = openTest();
        test.dateTime = kNow.addSecs(window.startSeconds);
        test.enddatetime = kNow.addSecs(window.endSeconds);
        EXPECT_EQ(TestHelper::liveWindowRefusal(test, kNow), window.refusal)
            << window.startSeconds << " to " << window.endSeconds;
    }
    TestTitleData unreadable = openTest();
    // An invalid start time gets its own message instead of being treated as a missing window.
    unreadable.dateTime = QDateTime();
    EXPECT_EQ(TestHelper::liveWindowRefusal(unreadable, kNow), TestHelper::kUnreadableWindowMessage);
}

TEST_F(StartGate, TheDeviceClockMayBeOffByFiveSecondsAtMost)
{
    // The limit is inclusive and works in both directions: 5000 ms off is accepted, 5001 ms is
    // refused.
    for (const auto& [offset, refused] : std::vector<std::pair<std::chrono::milliseconds, bool>>{
             {5000ms, false}, {-5000ms, false}, {5001ms, true}, {-5001ms, true}}) {
        sntp.setOffset(offset);
        // The attempt check answers 404 so that an accepted clock also ends in a message. The
        // clock is judged first: at 5001 ms its refusal appears, at 5000 ms the gate gets as far
        // as the attempt limit.
        server.on("GET", "/api/Test_Series/check_test_attempts", FakeReply::json({{"status", 404}}, 404));
        runGate(openTest());
        EXPECT_TRUE(ends(refused ? TestHelper::kDeviceClockMessage : TestHelper::kAttemptLimitMessage))
            << offset.count() << ": " << snackBarText().toStdString();
    }
}

TEST_F(StartGate, AFailedTimeQueryOrAttemptCheckEndsQuietly)
{
    // A reply that can't be read stops the gate without a message or a page, unlike a clock that
    // is readable but wrong.
    sntp.answerAlways(ts::FakeSntpServer::Answer::Garbled);
    runGate(openTest());
    EXPECT_TRUE(ends(QString()));
    EXPECT_EQ(routeNames(), QStringList{QStringLiteral("cards")});
    // The time query has to work again, or the second run would end there and never reach the
    // attempt check.
    sntp.answerAlways(ts::FakeSntpServer::Answer::Time);
    // Only the status differs from the attempt-limit case above: 404 is reported to the user, 500
    // ends without a message.
    server.on("GET", "/api/Test_Series/check_test_attempts", FakeReply::json({{"message", "down"}}, 500));
    runGate(openTest());
    EXPECT_TRUE(ends(QString()));
    EXPECT_EQ(routeNames(), QStringList{QStringLiteral("cards")});
}

TEST_F(StartGate, AnAppKindOpensTheInstructionsWithTheAttemptQuery)
{
    runGate(openTest());
    ASSERT_TRUE(ts::waitFor([&] { return finished; }));
    EXPECT_EQ(routeNames().constLast(), u"TestTerms");
    const QList<ts::RecordedRequest> checks = server.requestsTo(u"/api/Test_Series/check_test_attempts");
    // One start makes exactly one check, carrying the id of the test and that of the signed-in
    // user.
    ASSERT_EQ(checks.size(), 1);
    EXPECT_EQ(checks.at(0).queryValue(u"test_id"), u"501");
    EXPECT_EQ(checks.at(0).queryValue(u"user_id"), kUserId);
}

TEST_F(StartGate, ThePretestSheetOpensForListedSeriesAndKeepsItsAnswers)
{
    TestTitleData test = openTest();
    test.testSeriesId = "13";
    runGate(test);
    ASSERT_TRUE(ts::waitFor([&] { return finished; }));
    EXPECT_EQ(routeNames().constLast(), u"TestTerms") << "\" 13\" keeps its space and lists no series 13";

    // Takes the instructions off again, so that the TestTerms check at the end can't pass on the
    // page left by the first run.
    m_navigator->pop();
    test.testSeriesId = "12";
    runGate(test);
    PretestDataCollectionSheet* sheet = nullptr;
    // The condition also assigns sheet, so the pointer is set once the wait succeeds. The gate is
    // suspended until the sheet is answered or dismissed.
    ASSERT_TRUE(ts::waitFor([&] { return (sheet = window()->findChild<PretestDataCollectionSheet*>()); }));
    sheet->field(0)->setCurrentIndex(int(PretestDataCollectionSheet::districts().indexOf(u"Lucknow (लखनऊ)")));
    // Submitted with only the district chosen: each missing field gets its own error and the sheet
    // stays open, so the answers can be completed below.
    sheet->submit();
    EXPECT_EQ(sheet->errorText(0), QString());
    EXPECT_EQ(sheet->errorText(1), u"Category is required");
    EXPECT_EQ(sheet->errorText(2), u"Gender is required");
    sheet->field(1)->setCurrentText(QStringLiteral("OBC"));
    EXPECT_EQ(sheet->errorText(1), QString()) << "a choice removes its error";
    sheet->field(2)->setCurrentText(QStringLiteral("Female"));
    sheet->submit();
    ASSERT_TRUE(ts::waitFor([&] { return finished; }));
    EXPECT_EQ(routeNames().constLast(), u"TestTerms");
    // The answers are stored under the series id, not the test id.
    const std::optional<PretestData> stored = LocalRepo().getPretestData(QStringLiteral("12"));
    ASSERT_TRUE(stored);
    const std::string expected = "{\"district\":\"Lucknow (लखनऊ)\",\"category\":\"OBC\",\"gender\":\"Female\"}";
    // Comparing the whole text also fixes the order of the keys and that the Hindi letters are
    // written as they are, without escapes.
    EXPECT_EQ(stored->toJson().dump(), expected);
}

TEST_F(StartGate, ADismissedSheetEndsQuietlyAndAResumedAttemptSkipsSheetAndWindow)
{
    TestTitleData test = openTest();
    test.testSeriesId = "12";
    runGate(test);
    ASSERT_TRUE(ts::waitFor([&] { return window()->findChild<PretestDataCollectionSheet*>() != nullptr; }));
    // Popping the route is how a user dismisses the sheet; the gate must then finish and not stay
    // suspended.
    m_navigator->pop();
    EXPECT_TRUE(ends(QString()));

    // A journal stored under this user and test marks an attempt that has already begun.
    TestAttemptJournal journal{
        .paper = paperOf({section("s1", {question(1, fourOptions())})}), .attempted = {}, .seed = -1};
    (void)LocalRepo().setTestAttemptJournal(local_repo_keys::testAttemptJournal(kUserId, QStringLiteral("501")),
                                            journal);
    // The window closed a minute ago and series 12 is still listed, so a new start would be
    // refused as ended. Reaching the instructions shows that the journal bypasses both the window
    // and the sheet.
    test.enddatetime = kNow.addSecs(-60);
    runGate(test);
    ASSERT_TRUE(ts::waitFor([&] { return finished; }));
    EXPECT_EQ(routeNames().constLast(), u"TestTerms");
}

TEST_F(StartGate, ThePasswordIsAskedFirstAndCheckedOnTheDevice)
{
    TestTitleData test = openTest();
    test.password = passwordField(QStringLiteral("open sesame")).toStdString();
    // Disabled as well, to show the order: the password dialog comes first, and the refusal for a
    // disabled test appears only once the password is right.
    test.attemptEnabled = "0";
    runGate(test);
    TestPasswordDialog* dialog = nullptr;
    ASSERT_TRUE(ts::waitFor([&] { return (dialog = window()->findChild<TestPasswordDialog*>()); }));
    EXPECT_EQ(dialog->field()->lineEdit()->echoMode(), QLineEdit::Password);
    // The beginning of the right password is not enough.
    dialog->field()->lineEdit()->setText(QStringLiteral("open"));
    dialog->submit();
    EXPECT_TRUE(ts::waitFor([&] { return snackBarText() == TestPasswordDialog::kInvalidPassword; }));
    EXPECT_FALSE(finished) << "the dialog stays for another try";
    // Removes the wrong-password message, so that ends() reads the one from the next step.
    clearMessages();
    // Spaces around the typed text are ignored, while the one inside belongs to the password.
    dialog->field()->lineEdit()->setText(QStringLiteral("  open sesame "));
    dialog->submit();
    EXPECT_TRUE(ends(TestHelper::kNotStartedMessage));
}

TEST_F(StartGate, APasswordThatDoesNotDecipherIsNamedAndTheDialogStays)
{
    TestTitleData test = openTest();
    // Has no colon and so not the two parts that passwordField() writes. The user is told that the
    // password can't be read, not that the typed text is wrong.
    test.password = "not-a-cipher";
    runGate(test);
    TestPasswordDialog* dialog = nullptr;
    ASSERT_TRUE(ts::waitFor([&] { return (dialog = window()->findChild<TestPasswordDialog*>()); }));
    dialog->field()->lineEdit()->setText(QStringLiteral("anything"));
    dialog->submit();
    EXPECT_TRUE(ts::waitFor([&] { return snackBarText() == TestPasswordDialog::kUnreadablePassword; }));
    m_navigator->pop();
    // The gate adds no message of its own on dismissal, so the one from the dialog is still
    // showing.
    EXPECT_TRUE(ends(TestPasswordDialog::kUnreadablePassword)) << "dismissed: the start ends";
}

TEST(StartGateSecrets, SameSecretComparesEveryByte)
{
    // A difference in the last byte, a longer text that starts the same and an empty text are all
    // mismatches.
    EXPECT_TRUE(TestPasswordDialog::sameSecret("abc", "abc"));
    EXPECT_FALSE(TestPasswordDialog::sameSecret("abc", "abd"));
    EXPECT_FALSE(TestPasswordDialog::sameSecret("abc", "abcd"));
    EXPECT_FALSE(TestPasswordDialog::sameSecret("", "a"));
}

TEST(TestUITypeMapping, MapsWithoutCaseOnTheUntrimmedText)
{
    // A missing or blank value means Default, and known kinds match in any letter case. The text
    // isn't trimmed for the match, so "GaTe" is gate but " GATE" is an unknown kind, and unknown
    // kinds go to the web player.
    const std::vector<std::pair<std::optional<QString>, TestUIType>> cases = {
        {std::nullopt, TestUIType::Default},
        {QStringLiteral(""), TestUIType::Default},
        {QStringLiteral("   "), TestUIType::Default},
        {QStringLiteral("GATE"), TestUIType::gate},
        {QStringLiteral("gate"), TestUIType::gate},
        {QStringLiteral("GaTe"), TestUIType::gate},
        {QStringLiteral(" GATE"), TestUIType::webview},
        {QStringLiteral("GATE "), TestUIType::webview},
        {QStringLiteral("ctet"), TestUIType::ctet},
        {QStringLiteral("Kvs"), TestUIType::kvs},
        {QStringLiteral("default"), TestUIType::Default},
        {QStringLiteral("1"), TestUIType::webview},
        {QStringLiteral("null"), TestUIType::webview},
    };
    for (const auto& [value, type] : cases)
        EXPECT_EQ(test_ui_type::fromValue(value), type) << value.value_or(QStringLiteral("<none>")).toStdString();
    EXPECT_EQ(test_ui_type::toString(TestUIType::gate), u"TestUIType.gate");
}

// Adds a signed-in user to the gate fixture, because the player's address carries the user id and
// token.
class WebPlayerAddress : public StartGate {
protected:
    void SetUp() override
    {
        StartGate::SetUp();
        SignInData user;
        user.userid = kUserId;
        // Holds characters that have a meaning in a query, so a token that isn't encoded would
        // break the address visibly.
        user.token = QStringLiteral("tok&en=1 +/");
        (void)LocalRepo().setUserData(user);
    }

    // The cached configuration, with the player's site.
    static void configureSite(const char* site)
    {
        // Replaces the whole configuration, so the questionnaire series set in StartGate::SetUp()
        // are gone as well.
        ConfigurationModel configuration;
        configuration.basicRemoteConfig.WEBSITE_DOMAIN_URL = QString::fromLatin1(site);
        fixture::flavor().remoteAppConfig = configuration;
    }
};

TEST_F(WebPlayerAddress, EncodesEveryValueInItsOrderForAnHttpsSiteOnly)
{
    configureSite("https://tests.example.com/");
    TestTitleData test = openTest();
    // Left unencoded, this would end the value at 7 and add a parameter x, which the comparison of
    // the keys would catch.
    test.testSeriesId = "7&x=1";
    test.uiType = "web player";
    const std::optional<QString> address = TestHelper::generateUrlForWebview(test, false);
    ASSERT_TRUE(address);
    const QUrl url(*address);
    EXPECT_EQ(url.path(), u"/test-attempt");
    QUrlQuery query(url);
    QStringList keys;
    for (const auto& [key, value] : query.queryItems())
        keys << key;
    EXPECT_EQ(keys, (QStringList{"testSeriesId", "testId", "uiType", "userId", "token", "baseUrl"}));
    EXPECT_EQ(query.queryItemValue(QStringLiteral("testSeriesId"), QUrl::FullyDecoded), u"7&x=1");
    EXPECT_EQ(query.queryItemValue(QStringLiteral("token"), QUrl::FullyDecoded), u"tok&en=1 +/");
    EXPECT_FALSE(address->contains(u"tok&en")) << "the token is percent-encoded";
    // Traced by character: & becomes %26, = becomes %3D, the space %20, + becomes %2B and /
    // becomes %2F. An encoded plus matters because many servers read a bare one as a space.
    EXPECT_TRUE(address->contains(u"token=tok%26en%3D1%20%2B%2F"));
    EXPECT_EQ(QUrl(*TestHelper::generateUrlForWebview(test, true)).path(), u"/test-results");

    configureSite("http://tests.example.com/");
    EXPECT_FALSE(TestHelper::generateUrlForWebview(test, false)) << "the token never goes over plain http";
}

// The site may be given with or without its closing slash; the address that
// carries the token goes over https, or plain http to a loopback IP only.
TEST_F(WebPlayerAddress, JoinsThePageToTheSiteWithOneSlashAndSendsTheTokenOnlyToASecureSite)
{
    // builtInSite is the app's own setting, used when the configuration names no site.
    struct SiteCase {
        const char* site;
        const char* builtInSite;
        // Empty: no address.
        const char* attempt;
    };
    const SiteCase cases[] = {
        {"https://tests.example.com/", "", "https://tests.example.com/test-attempt"},
        {"https://tests.example.com", "", "https://tests.example.com/test-attempt"},
        {"  https://tests.example.com/exam ", "", "https://tests.example.com/exam/test-attempt"},
        {"https://tests.example.com/exam/", "", "https://tests.example.com/exam/test-attempt"},
        {"http://127.0.0.1:8080/pages", "", "http://127.0.0.1:8080/pages/test-attempt"},
        {"http://[::1]:8080/", "", "http://[::1]:8080/test-attempt"},
        {"http://tests.example.com/", "", ""},
        {"http://10.0.0.8/", "", ""},
        {"ftp://tests.example.com/", "", ""},
        {"https://", "", ""},
        {"", "https://built-in.example.com", "https://built-in.example.com/test-attempt"},
        {" ", "", ""},
    };
    const std::optional<QString> builtIn = fixture::flavor().websiteDomainUrl;
    // The setting is shared by the whole process, and a failed ASSERT_TRUE returns early, so a
    // scope guard restores it on every way out.
    const auto restore = qScopeGuard([&] { fixture::flavor().websiteDomainUrl = builtIn; });
    const TestTitleData test = openTest();
    for (const auto& [site, builtInSite, attempt] : cases) {
        configureSite(site);
        fixture::flavor().websiteDomainUrl = QString::fromLatin1(builtInSite);
        const std::optional<QString> address = TestHelper::generateUrlForWebview(test, false);
        const std::optional<QString> results = TestHelper::generateUrlForWebview(test, true);
        // An empty expectation covers both pages: neither the attempt nor the results may get an
        // address.
        if (*attempt == 0) {
            EXPECT_FALSE(address) << site << " gave " << address->toStdString();
            EXPECT_FALSE(results) << site;
            continue;
        }
        ASSERT_TRUE(address && results) << site;
        EXPECT_EQ(QUrl(*address).adjusted(QUrl::RemoveQuery).toString(), QString::fromLatin1(attempt)) << site;
        // The query must survive the joining, also when the site has a path of its own.
        EXPECT_EQ(QUrlQuery(QUrl(*address)).queryItemValue(QStringLiteral("testId")), u"501") << site;
        EXPECT_EQ(QUrl(*results).adjusted(QUrl::RemoveQuery).toString(),
                  QString::fromLatin1(attempt).replace(QStringLiteral("test-attempt"), QStringLiteral("test-results")))
            << site;
    }
}

TEST_F(WebPlayerAddress, AWebPlayerTestWithoutACachedConfigurationOpensTheInstructions)
{
    // Without a configuration there is no site and so no address; the gate then falls back to the
    // instructions instead of failing.
    fixture::flavor().remoteAppConfig.reset();
    TestTitleData test = openTest();
    test.uiType = nullptr;
    EXPECT_FALSE(TestHelper::generateUrlForWebview(test, false));
    runGate(test);
    ASSERT_TRUE(ts::waitFor([&] { return finished; }));
    EXPECT_EQ(routeNames().constLast(), u"TestTerms");

    // The same record again, now with a site: only the configuration decides between the two
    // outcomes.
    configureSite("https://tests.example.com/");
    runGate(test);
    ASSERT_TRUE(ts::waitFor([&] { return finished; }));
    EXPECT_TRUE(ts::waitFor([&] { return window()->findChild<MyWebView*>() != nullptr; }))
        << "an absent kind opens the web player";
}

} // namespace
