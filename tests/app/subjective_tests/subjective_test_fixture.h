/*
 * Sets up what the subjective test suites share: JSON builders for a test record and its result, a
 * PDF picker with a fixed answer, and a fixture that starts the app signed in against a fake
 * server. A test first sets the clock and the server's answers, then calls openShown(), which
 * serves the record, opens it through TestHelper and waits until the page has asked for its
 * attempt. After that it reads the page, the recorded requests and the message showing. The clock
 * and the server are shared with the base fixture, so answers must be in place before the step
 * that fetches them.
 */
#pragma once

#include "app/helpers/test_helper.h"
#include "app/models/courses/all_course_data.h"
#include "app/models/tests/test_series_data.h"
#include "app/screens/subjective_test/subjective_test_view.h"
#include "app/storage/local_repo.h"
#include "app/storage/local_repo_keys.h"
#include "platform/image_picker/image_picker.h"
#include "tests/app/screens/app_root_fixture.h"
#include "toolkit/json/json.h"

#include <QDateTime>
#include <QLabel>

namespace subjective_fixture {

using ts::FakeReply;

// Mornings of one day, local time.
inline QDateTime at(int hour, int minute = 0)
{
    return {QDate(2026, 3, 10), QTime(hour, minute)};
}
// These fall on the same day as at(), so a case can put the clock on either side of them: at(9,
// 59) is a minute before kTen and at(12, 1) a minute after kNoon.
inline const char* const kTen = "2026-03-10 10:00:00";
inline const char* const kNoon = "2026-03-10 12:00:00";
inline const char* const kEight = "2026-03-10 08:00:00";

inline const QString kTestRoute = QStringLiteral("/api/get/test_subjective_by_id");
inline const QString kAttemptRoute = QStringLiteral("/api/get/getsubjectivetestattempt");
inline const QString kPostRoute = QStringLiteral("/api/post/postsubjectivetest");
inline const QString kPresignRoute = QStringLiteral("/api//post/generateTencentPresignedUrl");

// A subjective test record of the form `form` ("pdf", "text" or "qna").
inline tk::Json subjectiveTestJson(const char* form, const char* start = kTen, const char* end = kNoon)
{
    return {{"id", "7201"},
            {"response_type", form},
            {"title", "Optics"},
            {"time", "90"},
            {"questions", "5"},
            {"marks", "50"},
            {"pdf_url", "https://cdn.example.com/paper.pdf"},
            {"save_flag", "1"},
            {"date_time", start},
            {"enddatetime", end},
            {"QNA", tk::Json::array()}};
}

// Keys in `extra` replace the defaults or are added to them. A null replaces too: {"rank",
// nullptr} leaves the key in place with a null value instead of removing it.
inline tk::Json resultJson(tk::Json extra = tk::Json::object())
{
    tk::Json result = {{"id", "r1"},
                       {"user_id", "41"},
                       {"test_id", "7201"},
                       {"response_pdf_link", "https://cdn.example.com/sheet.pdf"},
                       {"marks_obtained", "38"},
                       {"result_status", "0"},
                       {"attempt_datetime", "2024-03-01 10:15:00"},
                       {"result_datetime", "2024-03-04 09:00:00"},
                       {"rank", 3}};
    result.update(extra);
    return {{"result", result}};
}

// Answers the PDF picks with its file, or a cancel; images are not picked.
class PdfPicker final : public os::ImagePicker {
public:
    explicit PdfPicker(std::optional<QString> answer) : m_answer(std::move(answer)) {}
    QCoro::Task<std::optional<QString>> pickImage(os::ImageSource, QWidget*) override { co_return std::nullopt; }
    QCoro::Task<std::optional<QString>> pickPdf(QWidget*) override
    {
        // Counted so that a test can prove the picker was not opened at all, which a cancelled
        // pick would not show.
        ++picks;
        co_return m_answer;
    }
    int picks = 0;

private:
    std::optional<QString> m_answer;
};

// The root on a first page, signed in as user 41, with the test served by
// id and no submission yet.
class SubjectiveTestFixture : public fixture::AppRootTest {
protected:
    void SetUp() override
    {
        AppRootTest::SetUp();
        // Eleven o'clock lies inside the default window of ten to noon, so a test that leaves the
        // clock alone can open the record.
        clock.setNow(at(11));
        (void)LocalRepo::writeText(local_repo_keys::kAuthorization, QStringLiteral("token"));
        (void)LocalRepo::writeText(local_repo_keys::kUserId, QStringLiteral("41"));
        server.on("GET", kAttemptRoute, FakeReply::json({{"result", nullptr}}));
        m_first = new QLabel(QStringLiteral("Tests"));
        m_first->setObjectName(QStringLiteral("firstPage"));
        // Comes last, so that the token, the user id and the attempt answer are there when the app
        // starts.
        start(m_first);
    }

    void TearDown() override
    {
        // The picker is set through a static call and would otherwise stay in place for the next
        // test.
        os::ImagePicker::setSharedForTesting(nullptr);
        AppRootTest::TearDown();
    }

    // Takes away the message showing and any waiting behind it.
    void dismissMessages() const
    {
        tk::Messenger& messenger = tk::Messenger::of(m_navigator);
        // The bound of ten ends the loop even if a message refuses to go away.
        for (int shown = 0; shown < 10 && messenger.currentSnackBar(); ++shown)
            messenger.hideCurrentSnackBar();
    }

    void serveTest(const tk::Json& test)
    {
        server.on("GET", kTestRoute, FakeReply::json({{"status", 200}, {"data", test}}));
    }

    // Opens the served test as a series card does (or, with `course`, as a
    // course item does) and waits for its page or a message.
    void open(std::optional<AllCourseData> course = std::nullopt)
    {
        // The wait below ends on a page or a message, so an old message still showing would end it
        // at once.
        dismissMessages();
        const TestSeriesData series = TestSeriesData::fromJson({{"id", "301"}, {"title", "JEE"}, {"logo", ""}});
        // Either the course or the series is passed, not both, and the last argument says which
        // way the test was opened.
        TestHelper::openSubjectiveTest(m_first, course, course ? std::nullopt : std::optional<TestSeriesData>(series),
                                       QStringLiteral("7201"), course.has_value());
        (void)ts::waitFor([&] { return page() != nullptr || !snackBarText().isEmpty(); });
    }

    // Opens `test` and waits for its first attempt load.
    void openShown(const tk::Json& test, std::optional<AllCourseData> course = std::nullopt)
    {
        serveTest(test);
        // Requests from earlier pages stay recorded, so the wait has to look for a count above
        // this one.
        const int loads = attemptLoads();
        open(std::move(course));
        ASSERT_NE(page(), nullptr);
        // A recorded request only proves the load was sent; the short pause after it leaves time
        // for the reply to reach the page. A failed assertion here returns from this helper alone,
        // so callers wrap it in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(ts::waitFor([&] { return attemptLoads() > loads; }));
        (void)ts::waitFor([] { return false; }, std::chrono::milliseconds(60));
    }

    [[nodiscard]] SubjectiveTestView* page() const
    {
        // With just the first route left the answer is null, even if a popped page's widget still
        // hangs in the window.
        return m_navigator->routes().size() > 1 ? window()->findChild<SubjectiveTestView*>() : nullptr;
    }

    [[nodiscard]] int attemptLoads() const
    {
        int loads = 0;
        for (const ts::RecordedRequest& request : server.requests())
            loads += request.path == kAttemptRoute ? 1 : 0;
        return loads;
    }

    [[nodiscard]] QList<ts::RecordedRequest> posts() const
    {
        // Kept in the order recorded, so front() is the first submission and back() the latest.
        QList<ts::RecordedRequest> sent;
        for (const ts::RecordedRequest& request : server.requests()) {
            if (request.path == kPostRoute)
                sent.append(request);
        }
        return sent;
    }

    QLabel* m_first = nullptr;
};

} // namespace subjective_fixture
