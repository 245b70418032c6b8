/*
 * Drives the subjective test page through the real widgets and checks what it shows, what it posts
 * and what it stores on the device. The cases cover the opening window, the typed, PDF and
 * question forms, the submitted page, the result tab and the countdown. A typical test opens a
 * record with openShown(), clicks by visible text and compares the message and the recorded posts.
 * Server answers are swapped between steps to turn the same page from refused to failed to
 * accepted, so the order of the steps matters. Recorded posts add up over a whole test, which is
 * why counts are taken before a click or run on from earlier steps.
 */
#include "app/config/flavor_config.h"
#include "app/models/uploads/presigned_url_data.h"
#include "app/screens/subjective_test/qna_subjective_test.h"
#include "app/screens/subjective_test/subjective_test_result_widget.h"
#include "app/ui/lines_text_box.h"
#include "tests/app/subjective_tests/subjective_test_fixture.h"
#include "toolkit/navigation/navigator.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace subjective_fixture;
using namespace std::chrono_literals;

class SubjectiveTestScreensTest : public SubjectiveTestFixture {
protected:
    // Types `text` into the field named `name` on the test's page.
    void type(const char* name, const QString& text) const
    {
        auto* field = page()->findChild<LinesTextBox*>(QString::fromLatin1(name));
        // The assertion leaves type() but not the calling test, so the field's name is printed to
        // tell which one was missing.
        ASSERT_NE(field, nullptr) << name;
        field->setPlainText(text);
    }
    [[nodiscard]] QString typed(const char* name) const
    {
        // Expects the field to be on the page; there is no check before it is read.
        return page()->findChild<LinesTextBox*>(QString::fromLatin1(name))->toPlainText();
    }
    void clickOnPage(const QString& text) const { ASSERT_TRUE(ts::clickText(page(), text)) << text.toStdString(); }

    // The message shown after a click, waiting for it.
    [[nodiscard]] QString messageAfter(const QString& button)
    {
        // Clears earlier messages so that the text returned belongs to this click. If none comes
        // before the wait gives up, the result is empty.
        dismissMessages();
        [&] { clickOnPage(button); }();
        (void)ts::waitFor([&] { return !snackBarText().isEmpty(); });
        return snackBarText();
    }

    void acceptPosts(const char* message = "Submitted Successfully")
    {
        // The wording matters, not just the status: the page takes "Submitted Successfully" as
        // accepted, while the same words with a small second "s" are treated as a refusal.
        server.on("POST", kPostRoute, FakeReply::json({{"status", 200}, {"message", message}, {"data", "57"}}));
    }
    void serveUploads()
    {
        // An upload takes two steps: the presign answer points the PUT at this same fake server,
        // and actualUrl is the link the submission is then expected to carry.
        tk::Json presigned = {{"status", 200}, {"msg", "ok"}};
        presigned["data"] = PresignedUrlData{.presignedUrl = server.url(QStringLiteral("upload/object")).toString(),
                                             .actualUrl = QStringLiteral("https://cdn.example.com/sheets/1.pdf")}
                                .toJson();
        server.on("POST", kPresignRoute, FakeReply::json(presigned));
        server.on("PUT", QStringLiteral("/upload/object"), FakeReply::empty(200));
    }
    // A PDF on disk, picked by the fake picker.
    QString pickedSheet(const QString& name = QStringLiteral("answer sheet.pdf"))
    {
        // Returning closes the file, so its bytes are on disk before the caller hands the path to
        // a picker.
        const QString path = m_files.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("%PDF-1.4\n%%EOF\n");
        return path;
    }
    // The first page and the test page make two routes, so a third means something such as the
    // loader lies on top.
    [[nodiscard]] bool loaderShown() const { return m_navigator->routes().size() > 2; }

    // One folder for each test, removed with its contents when the fixture is destroyed.
    QTemporaryDir m_files;
};

// Walks the clock around the start and end of the window and expects either the page or one exact
// message. An empty expected message stands for a test that opens.
TEST_F(SubjectiveTestScreensTest, OpeningFollowsTheTestsWindow)
{
    // An end that is not later than the start does not close the test. With start 10:00 and end
    // 8:00 it is still "not started" at 9:00 but opens at 10:00, although 8:00 has long passed;
    // with both at 10:00 it opens at 15:00.
    const struct {
        const char* name;
        const char* start;
        const char* end;
        QDateTime now;
        QString message;
    } cases[] = {
        {"before the start", kTen, kNoon, at(9, 59), TestHelper::kNotStartedMessage},
        {"inside", kTen, kNoon, at(11), QString()},
        {"after the end", kTen, kNoon, at(12, 1), TestHelper::kEndedMessage},
        {"equal ends before them", kTen, kTen, at(9), TestHelper::kNotStartedMessage},
        {"equal ends after them", kTen, kTen, at(15), QString()},
        {"an end before the start, before both", kTen, kEight, at(9), TestHelper::kNotStartedMessage},
        {"an end before the start, from the start", kTen, kEight, at(10), QString()},
        {"no dates", "", "", at(11), TestHelper::kUnreadableWindowMessage},
    };
    for (const auto& [name, start, end, now, message] : cases) {
        SCOPED_TRACE(name);
        clock.setNow(now);
        tk::Json test = subjectiveTestJson("text", start, end);
        // The case without dates takes the keys out of the record, so the page meets missing
        // values and not empty strings.
        if (*start == '\0') {
            test.erase("date_time");
            test.erase("enddatetime");
        }
        serveTest(test);
        open();
        if (message.isEmpty()) {
            ASSERT_NE(page(), nullptr);
            EXPECT_TRUE(ts::showsText(page(), QStringLiteral("Optics")));
            m_navigator->pop();
            // The page must be gone before the next case, or open() would find the old one and
            // stop waiting at once.
            ASSERT_TRUE(ts::waitFor([&] { return page() == nullptr; }));
        } else {
            EXPECT_EQ(page(), nullptr);
            EXPECT_EQ(snackBarText(), message);
        }
        clock.advance(3s);
    }
    // A test that cannot be fetched opens nothing and says nothing.
    server.on("GET", kTestRoute, FakeReply::json({{"status", 500}, {"message", "down"}}, 500));
    // Called directly because open() waits for a page or a message, and here neither is expected;
    // a fixed 200 ms is enough to catch one that appears wrongly.
    TestHelper::openSubjectiveTest(m_first, std::nullopt, std::nullopt, QStringLiteral("7201"));
    (void)ts::waitFor([] { return false; }, 200ms);
    EXPECT_EQ(page(), nullptr);
    EXPECT_EQ(snackBarText(), QString());
}

// Choosing a file and sending follow the opening rule: a test open now
// takes answers until its end, and an end before the start is no end.
TEST_F(SubjectiveTestScreensTest, SelectFileAndSubmitAreRefusedOnlyOnceTheWindowHasClosed)
{
    // The server would accept every submission here, so a refusal can only come from the page's
    // own check of the window.
    acceptPosts();
    // Opening and submitting have separate times, because the window can close while the page is
    // up: opened at 11:00 with a noon end, a submission at 12:01 is refused.
    const struct {
        const char* name;
        const char* start;
        const char* end;
        QDateTime opened;
        QDateTime submitted;
        bool allowed;
    } cases[] = {
        {"inside", kTen, kNoon, at(11), at(11, 30), true},
        {"past the end", kTen, kNoon, at(11), at(12, 1), false},
        {"equal ends", kTen, kTen, at(15), at(15), true},
        {"an end before the start", kTen, kEight, at(11), at(11), true},
    };
    for (const auto& [name, start, end, opened, submitted, allowed] : cases) {
        SCOPED_TRACE(name);
        clock.setNow(opened);
        ASSERT_NO_FATAL_FAILURE(openShown(subjectiveTestJson("text", start, end)));
        clickOnPage(QStringLiteral("Upload Assignment"));
        type("solutionInput", QStringLiteral("f = R / 2"));
        clock.setNow(submitted);
        // Posts from earlier cases are still recorded, so the case compares with the count before
        // its own click.
        const int sent = int(posts().size());
        const QString shown = messageAfter(QStringLiteral("Submit"));
        EXPECT_EQ(shown, allowed ? QStringLiteral("Submitted Successfully") : TestHelper::kEndedMessage);
        EXPECT_EQ(posts().size(), sent + (allowed ? 1 : 0));
        // Pops whatever lies above the first page, so that page() is null again for the next case.
        while (m_navigator->routes().size() > 1)
            m_navigator->pop();
        clock.advance(3s);
    }
    // The PDF form checks the window before the picker opens.
    auto picker = std::make_unique<PdfPicker>(pickedSheet());
    // setSharedForTesting() takes the ownership; this plain pointer stays good only while that
    // picker is the shared one, which here lasts until TearDown().
    PdfPicker* fake = picker.get();
    os::ImagePicker::setSharedForTesting(std::move(picker));
    clock.setNow(at(11));
    ASSERT_NO_FATAL_FAILURE(openShown(subjectiveTestJson("pdf")));
    clickOnPage(QStringLiteral("Upload Assignment"));
    clock.setNow(at(12, 1));
    EXPECT_EQ(messageAfter(QStringLiteral("Select File")), TestHelper::kEndedMessage);
    // The message alone would not show the order of things; no picks proves the window was checked
    // first.
    EXPECT_EQ(fake->picks, 0);
}

// Takes one typed solution through a blank field, a refusing message, a server error and two
// accepted submissions, all on the same page. Each stage depends on what the stage before left in
// the fields.
TEST_F(SubjectiveTestScreensTest, ATypedSolutionIsCheckedSentAsTypedAndMarkedOnceWhenAccepted)
{
    // Opening from a course gives the submission a course id, and "101" is the key under which the
    // history is read below.
    AllCourseData course;
    course.id = "101";
    course.courseName = "Maths";
    course.courseThumbnail = "";
    ASSERT_NO_FATAL_FAILURE(openShown(subjectiveTestJson("text"), course));
    clickOnPage(QStringLiteral("Upload Assignment"));

    // Spaces alone count as no solution, and the check stops the submission before anything is
    // posted.
    type("solutionInput", QStringLiteral("   "));
    EXPECT_EQ(messageAfter(QStringLiteral("Submit")), QStringLiteral("Exception: Please enter your solution"));
    EXPECT_TRUE(posts().isEmpty());
    clock.advance(3s);

    // A refusing message shows nothing and clears the remarks only.
    acceptPosts("Submitted successfully");
    // The leading spaces are there to show that the text is sent unchanged, though a blank check
    // looks at it first.
    type("solutionInput", QStringLiteral("  n = c / v"));
    type("remarksInput", QStringLiteral("rough"));
    clickOnPage(QStringLiteral("Submit"));
    // No message follows this reply, so the wait goes by its other effects: the post recorded, the
    // loader closed and the remarks emptied.
    ASSERT_TRUE(ts::waitFor([&] { return posts().size() == 1 && !loaderShown() && typed("remarksInput").isEmpty(); }));
    EXPECT_EQ(snackBarText(), QString());
    EXPECT_EQ(typed("solutionInput"), QStringLiteral("  n = c / v"));
    // Compares the whole object, so an extra or missing field fails as well. A typed answer still
    // sends response_pdf_link, as an empty string.
    EXPECT_EQ(posts().front().json(), tk::Json({{"test_id", "7201"},
                                                {"userid", "41"},
                                                {"response_pdf_link", ""},
                                                {"response_text", "  n = c / v"},
                                                {"remarks", "rough"}}));
    // A post that reached the server but was not accepted must leave no mark in the course's
    // history.
    EXPECT_TRUE(LocalRepo().getAttemptedSubjectiveTests(QStringLiteral("101")).isEmpty());

    // A failed post keeps everything typed and closes the loader.
    server.on("POST", kPostRoute, FakeReply::json({{"status", 500}, {"message", "Server is down"}}, 500));
    type("remarksInput", QStringLiteral("second try"));
    EXPECT_FALSE(messageAfter(QStringLiteral("Submit")).isEmpty());
    // The message may come while the loader is still up, so its closing is waited for separately.
    ASSERT_TRUE(ts::waitFor([&] { return !loaderShown(); }));
    EXPECT_EQ(typed("remarksInput"), QStringLiteral("second try"));
    clock.advance(3s);

    // Accepted: the course's history gets the test, once, and the upload
    // tab turns into the submitted page.
    acceptPosts();
    // Set before the click, because the page loads the attempt again once the submission is
    // accepted. The null link makes this a result without a sheet.
    server.on("GET", kAttemptRoute, FakeReply::json(resultJson({{"response_pdf_link", nullptr}})));
    // The second round goes through Reattempt and submits without typing again, so the solution
    // must still be in the form when it comes back.
    for (int round = 0; round < 2; ++round) {
        if (round == 1) {
            clickOnPage(QStringLiteral("Reattempt"));
            ASSERT_TRUE(ts::waitFor([&] { return ts::showsText(page(), QStringLiteral("Submit")); }));
        }
        EXPECT_EQ(messageAfter(QStringLiteral("Submit")), QStringLiteral("Submitted Successfully"));
        ASSERT_TRUE(ts::waitFor([&] { return ts::showsText(page(), QStringLiteral("Paper submitted Successfully")); }));
        clock.advance(3s);
    }
    // Two accepted submissions still leave a single entry.
    EXPECT_EQ(LocalRepo().getAttemptedSubjectiveTests(QStringLiteral("101")), QStringList{QStringLiteral("7201")});
    // One refused by its message, one failed and two accepted make four; the blank solution posted
    // nothing.
    EXPECT_EQ(posts().size(), 4);
    // A typed answer has no sheet to view.
    EXPECT_EQ(messageAfter(QStringLiteral("View")), QStringLiteral("Response not available"));
}

// Follows an answer sheet through no choice, a cancelled pick, a missing file, a failed upload and
// at last a full submission. The picker is replaced between steps to change what the next pick
// returns.
TEST_F(SubjectiveTestScreensTest, AnAnswerSheetIsPickedCheckedUploadedAndSent)
{
    // The alias has to be set before the uploads, since the storage key checked at the end starts
    // with it.
    FlavorConfig::instance().alias = QStringLiteral("lindmar");
    auto picker = std::make_unique<PdfPicker>(std::nullopt);
    os::ImagePicker::setSharedForTesting(std::move(picker));
    ASSERT_NO_FATAL_FAILURE(openShown(subjectiveTestJson("pdf")));
    clickOnPage(QStringLiteral("Upload Assignment"));
    EXPECT_EQ(messageAfter(QStringLiteral("Submit")), QStringLiteral("Exception: Please select a file"));
    clock.advance(3s);
    EXPECT_EQ(messageAfter(QStringLiteral("Select File")), QStringLiteral("No file selected"));
    clock.advance(3s);

    // A file gone from the disk is refused before any upload.
    os::ImagePicker::setSharedForTesting(std::make_unique<PdfPicker>(m_files.filePath(QStringLiteral("gone.pdf"))));
    // The name shows as soon as the path is picked, even though no such file exists; whether it
    // can be read is found out on Submit.
    clickOnPage(QStringLiteral("Select File"));
    ASSERT_TRUE(ts::waitFor([&] { return ts::showsText(page(), QStringLiteral("gone.pdf")); }));
    EXPECT_EQ(messageAfter(QStringLiteral("Submit")), QStringLiteral("Exception: The selected file cannot be read"));
    clock.advance(3s);

    os::ImagePicker::setSharedForTesting(std::make_unique<PdfPicker>(pickedSheet()));
    clickOnPage(QStringLiteral("Select File"));
    ASSERT_TRUE(ts::waitFor([&] { return ts::showsText(page(), QStringLiteral("answer sheet.pdf")); }));

    // A failed upload says so, keeps the remarks and closes the loader.
    server.on("POST", kPresignRoute, FakeReply::json({{"status", 500}, {"message", "no bucket"}}, 500));
    type("remarksInput", QStringLiteral("page 2 is the diagram"));
    clickOnPage(QStringLiteral("Submit"));
    ASSERT_TRUE(ts::waitFor([&] { return !loaderShown() && !snackBarText().isEmpty(); }));
    // The upload comes before the post, so when it fails nothing is submitted.
    EXPECT_TRUE(posts().isEmpty());
    EXPECT_EQ(typed("remarksInput"), QStringLiteral("page 2 is the diagram"));

    // Only the server's answers change here. The sheet and the remarks are not entered again, so
    // this also shows that the form kept both.
    serveUploads();
    acceptPosts();
    EXPECT_EQ(messageAfter(QStringLiteral("Submit")), QStringLiteral("Submitted Successfully"));
    ASSERT_EQ(posts().size(), 1);
    // The lasting link is posted, not the presigned address the bytes were sent to.
    EXPECT_EQ(posts().front().json()["response_pdf_link"], "https://cdn.example.com/sheets/1.pdf");
    EXPECT_EQ(posts().front().json()["response_text"], "");
    EXPECT_EQ(posts().front().json()["remarks"], "page 2 is the diagram");
    // Both submits that reached the upload asked for a presigned address, so the key of the failed
    // one is checked along with the good one.
    for (const ts::RecordedRequest& request : server.requests()) {
        if (request.path == kPresignRoute) {
            const QString key = QString::fromStdString(request.json()["filePath"].get<std::string>());
            EXPECT_TRUE(key.startsWith(u"lindmar/") && key.endsWith(u".pdf")) << key.toStdString();
        }
    }
    // Opened from a series, the test has no course, and its entry is kept under an empty course
    // id.
    EXPECT_EQ(LocalRepo().getAttemptedSubjectiveTests(QString()), QStringList{QStringLiteral("7201")});
}

// Opens the same record with three result statuses and looks for the Reattempt button on the
// submitted page.
TEST_F(SubjectiveTestScreensTest, TheSubmittedPageOffersReattemptUnlessMarkedFinal)
{
    // Only "1" takes the button away; "0" and a null status both leave it. The null goes through
    // resultJson(), so the key is present without a value.
    const struct {
        const char* name;
        tk::Json status;
        bool reattempt;
    } cases[] = {{"marked final", "1", false}, {"under review", "0", true}, {"no status", nullptr, true}};
    for (const auto& [name, status, reattempt] : cases) {
        SCOPED_TRACE(name);
        // Must come before openShown(), because the page fetches the attempt as it opens.
        server.on("GET", kAttemptRoute, FakeReply::json(resultJson({{"result_status", status}})));
        ASSERT_NO_FATAL_FAILURE(openShown(subjectiveTestJson("pdf")));
        clickOnPage(QStringLiteral("Upload Assignment"));
        ASSERT_TRUE(ts::showsText(page(), QStringLiteral("Paper submitted Successfully")));
        EXPECT_EQ(bool(ts::showsText(page(), QStringLiteral("Reattempt"))), reattempt);
        if (reattempt) {
            clickOnPage(QStringLiteral("Reattempt"));
            // The return of the Select File button shows that the form has replaced the submitted
            // page.
            ASSERT_TRUE(ts::waitFor([&] { return ts::showsText(page(), QStringLiteral("Select File")); }));
            // The result tab still shows the result.
            clickOnPage(QStringLiteral("View Result"));
            EXPECT_TRUE(ts::showsText(page(), QStringLiteral("Marks Obtained")));
        }
        m_navigator->pop();
        ASSERT_TRUE(ts::waitFor([&] { return page() == nullptr; }));
    }
}

// Separates three states that are easy to mix up: a paper without a usable link, an attempt reply
// that cannot be used, and no attempt at all.
TEST_F(SubjectiveTestScreensTest, TheTabsShowThePaperTheFormAndTheResultOrTheirErrors)
{
    tk::Json test = subjectiveTestJson("pdf");
    // A link made of spaces is present but blank, and is treated as no paper.
    test["pdf_url"] = "   ";
    // The request succeeds, but a result holding just an id is too incomplete to show, so both
    // attempt tabs report an error.
    server.on("GET", kAttemptRoute, FakeReply::json({{"result", {{"id", "r1"}}}}));
    ASSERT_NO_FATAL_FAILURE(openShown(test));
    EXPECT_TRUE(ts::showsText(page(), QStringLiteral("Assignment")));
    EXPECT_EQ(messageAfter(QStringLiteral("View and download")), QStringLiteral("Pdf not available"));
    clickOnPage(QStringLiteral("Upload Assignment"));
    EXPECT_TRUE(ts::showsText(page(), QStringLiteral("Oops! An unexpected error occured")));
    clickOnPage(QStringLiteral("View Result"));
    EXPECT_TRUE(ts::showsText(page(), QStringLiteral("Oops! An unexpected error occured")));
    m_navigator->pop();
    ASSERT_TRUE(ts::waitFor([&] { return page() == nullptr; }));

    // A null result is an ordinary answer meaning no submission yet, so the tab says there is no
    // content instead of reporting an error.
    server.on("GET", kAttemptRoute, FakeReply::json({{"result", nullptr}}));
    ASSERT_NO_FATAL_FAILURE(openShown(subjectiveTestJson("pdf")));
    clickOnPage(QStringLiteral("View Result"));
    EXPECT_TRUE(ts::showsText(page(), QStringLiteral("No content available")));
}

// Feeds the result tab a record full of gaps and checks which parts vanish, which fall back to a
// default and which stay.
TEST_F(SubjectiveTestScreensTest, TheResultShowsWhatItHoldsAndLinksOnlyWhatItHas)
{
    // Three answers, with a remark on the first only, so the list must number up to three but show
    // one remark. Comparing with a std::string compares the text and not the pointers.
    tk::Json qna = tk::Json::array();
    for (const char* answer : {"f/2", "virtual", "1.5"})
        qna.push_back({{"question_id", "1"},
                       {"answer", answer},
                       {"remarks", answer == std::string("f/2") ? "Good" : ""},
                       {"question", "<p>Q</p>"}});
    // Each override is an edge case: a section with an empty mark, a null rank and null marks, a
    // remark of spaces, and an attempt date in another format, which must not keep the rest from
    // showing.
    server.on("GET", kAttemptRoute,
              FakeReply::json(resultJson({{"section_1_name", "Theory"},
                                          {"section_1_marks", "18"},
                                          {"section_2_name", "Essay"},
                                          {"section_2_marks", ""},
                                          {"rank", nullptr},
                                          {"marks_obtained", nullptr},
                                          {"remark", "   "},
                                          {"attempt_datetime", "01/03/2024"},
                                          {"result_pdf_link", "https://cdn.example.com/marked.pdf"},
                                          {"QNA", qna}})));
    ASSERT_NO_FATAL_FAILURE(openShown(subjectiveTestJson("pdf")));
    clickOnPage(QStringLiteral("View Result"));
    auto* result = page()->findChild<SubjectiveTestResultWidget*>();
    ASSERT_NE(result, nullptr);
    // Read from the result widget alone, so that captions on the other tabs cannot satisfy or
    // spoil the checks.
    const QStringList shown = ts::shownTexts(result);
    EXPECT_TRUE(shown.contains(QStringLiteral("Sections")));
    EXPECT_TRUE(shown.contains(QStringLiteral("Theory")));
    EXPECT_FALSE(shown.contains(QStringLiteral("Essay")));
    // contains() compares whole strings, so the "Remarks : " of a single answer does not count as
    // this heading, which is left out for a blank remark.
    EXPECT_FALSE(shown.contains(QStringLiteral("Remarks")));
    // The result date is the default from resultJson(), 2024-03-04, written out for the reader.
    EXPECT_TRUE(shown.contains(QStringLiteral("Mar 4, 2024")));
    EXPECT_EQ(shown.count(QStringLiteral("Remarks : ")), 1);
    EXPECT_TRUE(shown.contains(QStringLiteral("3.)  ")));
    // The record has neither a video nor a solution link, so neither button may appear.
    EXPECT_FALSE(shown.contains(QStringLiteral("Discussion Video")));
    EXPECT_FALSE(shown.contains(QStringLiteral("View Solution")));
    // Rank 0 and an empty mark stand under their captions.
    const int rank = int(shown.indexOf(QStringLiteral("Rank")));
    ASSERT_GE(rank, 0);
    // Relies on the texts being listed in order, with the value right after its caption. value()
    // gives an empty string past the end of the list, so a missing entry fails here without a
    // crash.
    EXPECT_EQ(shown.value(rank + 1), QStringLiteral("0"));
    ASSERT_TRUE(ts::clickText(result, QStringLiteral("View Result PDF")));
    // The first page, the test page and the opened PDF make three routes.
    EXPECT_TRUE(ts::waitFor([&] { return routeNames().size() == 3; }));
}

TEST(QnaFormatTime, WritesMinutesAndSecondsAndHoursOnceThereIsOne)
{
    // The values sit on both sides of the change of format: 3599 is 59 × 60 + 59 and stays in
    // minutes, while 3600 is the first to show hours.
    const struct {
        qint64 seconds;
        const char* shown;
    } cases[] = {{0, "00:00"}, {65, "01:05"}, {3599, "59:59"}, {3600, "01:00:00"}, {5400, "01:30:00"}};
    for (const auto& [seconds, shown] : cases)
        EXPECT_EQ(QnaSubjectiveTest::formatTime(seconds), QString::fromLatin1(shown)) << seconds;
}

// Moves the fake clock by hand, so 90 minutes of countdown can be checked without waiting for
// them.
TEST_F(SubjectiveTestScreensTest, TheQnaCountdownStepsOnceASecondStopsAtZeroAndEndsWithTheScreen)
{
    tk::Json test = subjectiveTestJson("qna");
    ASSERT_NO_FATAL_FAILURE(openShown(test));
    auto* form = page()->findChild<QnaSubjectiveTest*>();
    ASSERT_NE(form, nullptr);
    // The record's time of "90" is in minutes: 90 × 60 = 5400 seconds, shown as 01:30:00.
    EXPECT_TRUE(ts::showsText(form, QStringLiteral("01:30:00")));
    clock.advance(1s);
    EXPECT_EQ(form->remainingSeconds(), 5399);
    // Goes in single seconds, like the countdown itself. With the step above that makes 1801, and
    // 5400 - 1801 = 3599, the first value shown without hours.
    for (int step = 0; step < 1800; ++step)
        clock.advance(1s);
    EXPECT_TRUE(ts::showsText(form, QStringLiteral("59:59")));
    m_navigator->pop();
    ASSERT_TRUE(ts::waitFor([&] { return page() == nullptr; }));
    // Runs the clock on after the page has gone, which would bring out a countdown still ticking
    // for a form that no longer exists.
    clock.advance(5s);

    // Without a time the countdown stands at 00:00 and the form still sends.
    test.erase("time");
    ASSERT_NO_FATAL_FAILURE(openShown(test));
    // The earlier form went with its page, so the pointer has to be looked up again.
    form = page()->findChild<QnaSubjectiveTest*>();
    EXPECT_TRUE(ts::showsText(form, QStringLiteral("00:00")));
    clock.advance(3s);
    // Three seconds pass and the value stays at zero instead of turning negative.
    EXPECT_EQ(form->remainingSeconds(), 0);
    acceptPosts();
    EXPECT_EQ(messageAfter(QStringLiteral("  Submit  ")), QStringLiteral("Submitted Successfully"));
    ASSERT_EQ(posts().size(), 1);
    // Without questions there is nothing left unanswered, so the form submits and sends an empty
    // list.
    EXPECT_EQ(posts().front().json()["qna_responses"], tk::Json::array());
}

// Takes three answers through the check for blanks, a failed post and an accepted one, after which
// the page must switch to the submitted answers.
TEST_F(SubjectiveTestScreensTest, QnaAnswersAreAllRequiredSentTrimmedAndTheResultFollows)
{
    tk::Json test = subjectiveTestJson("qna");
    for (const char* id : {"q1", "q2", "q3"})
        test["QNA"].push_back({{"id", id}, {"subjective_test_id", "7201"}, {"question_text", "<p>Why?</p>"}});
    ASSERT_NO_FATAL_FAILURE(openShown(test));
    auto answers = page()->findChildren<LinesTextBox*>(QStringLiteral("qnaAnswer"));
    // Asserted before the fields are used by index; their order is taken to follow the order of
    // the questions.
    ASSERT_EQ(answers.size(), 3);
    answers[0]->setPlainText(QStringLiteral("a"));
    // The middle answer is only spaces, which counts as unanswered although the field is not
    // empty.
    answers[1]->setPlainText(QStringLiteral("  "));
    answers[2]->setPlainText(QStringLiteral("c"));
    EXPECT_EQ(messageAfter(QStringLiteral("  Submit  ")), QStringLiteral("Exception: Please answer all questions."));
    EXPECT_TRUE(posts().isEmpty());
    clock.advance(3s);

    answers[1]->setPlainText(QStringLiteral("  42 "));
    server.on("POST", kPostRoute, FakeReply::json({{"status", 500}, {"message", "down"}}, 500));
    EXPECT_FALSE(messageAfter(QStringLiteral("  Submit  ")).isEmpty());
    // Trimming applies to what is sent; the field keeps its spaces, so a failure leaves the text
    // as it was typed.
    EXPECT_EQ(answers[1]->toPlainText(), QStringLiteral("  42 "));
    clock.advance(3s);

    acceptPosts();
    // Placed before the click, since the page fetches the attempt again after an accepted
    // submission.
    server.on("GET", kAttemptRoute, FakeReply::json(resultJson({{"QNA", tk::Json::array()}})));
    EXPECT_EQ(messageAfter(QStringLiteral("  Submit  ")), QStringLiteral("Submitted Successfully"));
    // The failed post was recorded as well, so the accepted one is the last and not the first.
    const tk::Json sent = posts().back().json();
    // The second answer, typed as "  42 ", goes out as "42", and every answer is paired with its
    // question's id. With no remarks entered, response_text carries "No remarks".
    EXPECT_EQ(sent, tk::Json({{"test_id", "7201"},
                              {"userid", "41"},
                              {"qna_responses",
                               {{{"question_id", "q1"}, {"answer", "a"}},
                                {{"question_id", "q2"}, {"answer", "42"}},
                                {{"question_id", "q3"}, {"answer", "c"}}}},
                              {"response_text", "No remarks"}}));
    EXPECT_TRUE(ts::waitFor(
        [&] { return ts::showsText(page(), QStringLiteral("You have already submitted your response.")); }));
    // No record of the answers stays on the device.
    EXPECT_TRUE(LocalRepo().getAttemptedSubjectiveTests(QString()).isEmpty());
}

} // namespace
