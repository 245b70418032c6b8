/*
 * Puts a signed-in user, canned server replies and a fixed time in place before each test, then
 * offers helpers to build an OMR test, store a half-done attempt, run the opening gate and find
 * what it put on screen. storedAttempt() builds on omrTest(), whose solution link leads to the key
 * registered by serveKey(). A gate run goes through runGate() and then gateEnds() or examAt(),
 * because the gate is a coroutine that may still be waiting when runGate() returns. The members
 * cards and finished carry the state between those calls.
 */
#pragma once

#include "app/blocs/omr_test/omr/omr_test_bloc.h"
#include "app/helpers/test_helper.h"
#include "app/models/accounts/sign_in_data.h"
#include "app/models/quizzes/test_omr_model.h"
#include "app/models/quizzes/test_omr_solution_model.h"
#include "app/models/tests/test_pdf_data.h"
#include "app/screens/omr_test/omr_question_paper_screen.h"
#include "app/screens/omr_test/omr_result_screen.h"
#include "app/storage/local_repo.h"
#include "tests/app/screens/app_root_fixture.h"
#include "toolkit/async/detach.h"
#include "toolkit/json/json.h"

#include <QAbstractButton>

// The OMR screens on the app's root, the loopback fake and the fake clock:
// the attempt routes answer 200, the answer key lies at keyUrl().
namespace omr_screens {

using fixture::FakeReply;

// Ends in Z, so it is a UTC time, and the test dates derived from it keep that mark when written
// as ISO text.
inline const QDateTime kNow = QDateTime::fromString(QStringLiteral("2026-03-10T10:00:00Z"), Qt::ISODate);
inline const QString kUserId = QStringLiteral("58213");

class OmrScreensTest : public fixture::AppRootTest {
protected:
    void SetUp() override
    {
        // The base goes first: the lines below use its clock and server.
        AppRootTest::SetUp();
        clock.setNow(kNow);
        SignInData user;
        user.userid = kUserId;
        (void)LocalRepo().setUserData(user);
        FlavorConfig::instance().alias = QStringLiteral("alpha");
        for (const char* path :
             {"/api/test_omr/start_test", "/api/test_omr/reattempt_test", "/api/test_omr/end_test_attemptv4"})
            server.on("POST", QString::fromLatin1(path), FakeReply::json({{"status", 200}, {"message", "ok"}}));
        server.on("GET", "/api/test_omr/check_test_attempts", FakeReply::json({{"status", 200}}));
        // The upload takes two steps: this reply names a put/ address for the PUT, which the
        // prefix route below accepts, and a separate files/ address as the final location. The
        // links are built when the request arrives. The double slash belongs to the registered
        // path.
        server.on("POST", "/api//post/generateTencentPresignedUrl", [this](const ts::RecordedRequest&) {
            return FakeReply::json({{"status", 200},
                                    {"data",
                                     {{"presignedUrl", server.url(QStringLiteral("put/answer.json")).toString()},
                                      {"actualUrl", server.url(QStringLiteral("files/answer.json")).toString()}}}});
        });
        server.onPrefix("PUT", "/put/", FakeReply::empty(200));
        // The default key cycles through A to D over ten questions, so question 5 is A again and
        // question 10 is B.
        serveKey({"A", "B", "C", "D", "A", "B", "C", "D", "A", "B"});
    }

    void serveKey(const QStringList& solutions)
    {
        // Starts as an explicit array, so an empty list is served as an empty array. Question
        // numbers count from 1 while the list counts from 0: solutions[4] becomes question 5.
        tk::Json entries = tk::Json::array();
        for (qsizetype index = 0; index < solutions.size(); ++index)
            entries.push_back({{"question_no", index + 1}, {"solution", solutions[index]}});
        server.on("GET", "/files/key.json", FakeReply::json(entries));
    }
    [[nodiscard]] QString keyUrl() const { return server.url(QStringLiteral("files/key.json")).toString(); }

    // A catalogue OMR test open from an hour ago to an hour ahead.
    [[nodiscard]] TestPDFData omrTest(const char* questions = "10", const char* minutes = "60") const
    {
        // Numbers are given as text, the counts included. With kNow at 10:00 the window runs from
        // 09:00 to 11:00, so the default 60 minutes fit exactly before it closes.
        return TestPDFData::fromJson({{"id", "42"},
                                      {"title", "OMR Mock"},
                                      {"test_series_id", "7"},
                                      {"time", minutes},
                                      {"questions", questions},
                                      {"marks", "40"},
                                      {"save_flag", "1"},
                                      {"pdf_url", "https://cdn.example.com/omr.pdf"},
                                      {"type", "omr"},
                                      {"option_count", "4"},
                                      {"positive_marks", "4"},
                                      {"negative_marks", "1"},
                                      {"terms_url", ""},
                                      {"date_time", kNow.addSecs(-3600).toString(Qt::ISODate).toStdString()},
                                      {"enddatetime", kNow.addSecs(3600).toString(Qt::ISODate).toStdString()},
                                      {"solution_url", keyUrl().toStdString()}});
    }

    // The attempt of omrTest() stored unfinished, with `marks` (null: left)
    // on a fresh sheet.
    [[nodiscard]] TestOmrModel storedAttempt(const QStringList& marks, const char* questions = "10",
                                             const char* minutes = "60") const
    {
        // The marks go in by zero-based index after initialize(), so {"B", {}, "D"} marks
        // questions 1 and 3. A list shorter than the sheet leaves the remaining questions as
        // initialize() made them.
        TestOmrModel record = TestOmrModel::fromPdfData(omrTest(questions, minutes));
        record.initialize();
        for (qsizetype index = 0; index < marks.size(); ++index)
            if (!marks[index].isNull())
                record.attemptQuestion(index, marks[index], 0);
        (void)LocalRepo().updateTestOmrModelById(record);
        // The caller gets the record as it was stored; a test that changes it further has to store
        // it again for the local copy to follow.
        return record;
    }

    // The root with one page, "cards".
    void startOnCards()
    {
        start(cards = new QWidget);
        cards->setObjectName(QStringLiteral("cards"));
    }

    // Runs the gate from "cards" to its end.
    void runGate(std::optional<TestPDFData> test, std::optional<TestOmrModel> history = std::nullopt,
                 bool reattempt = false)
    {
        // A test may have called startOnCards() already; the root is then kept, so several gate
        // runs can follow each other in one test.
        if (!cards)
            startOnCards();
        // Clears a message left by an earlier run, so that one seen afterwards belongs to this
        // run.
        tk::Messenger::of(m_navigator).hideCurrentSnackBar();
        // Must come before the coroutine starts: it runs at once up to its first suspension and
        // may even finish there, and a later reset would wipe out that result.
        finished = false;
        // Everything is passed as a parameter because the coroutine frame keeps parameters,
        // whereas captures would die with the temporary lambda once runGate() returns. Only done
        // stays a reference; it points to the member finished, so the fixture has to outlive the
        // coroutine.
        tk::detach([](QWidget* context, std::optional<TestPDFData> record, std::optional<TestOmrModel> attempt,
                      bool again, bool& done) -> QCoro::Task<> {
            co_await TestHelper::validateAndOpenOMRTest(context, QStringLiteral("42"), std::move(record),
                                                        std::move(attempt), again);
            done = true;
        }(cards, std::move(test), std::move(history), reattempt, finished));
    }
    [[nodiscard]] bool gateEnds() const
    {
        // False means the gate was still waiting when the time ran out, for instance on a page or
        // dialog it had opened.
        return ts::waitFor([&] { return finished; });
    }

    // The exam page on top once it shows the controls of question `number`.
    [[nodiscard]] OmrQuestionPaperScreen* examAt(int number) const
    {
        OmrQuestionPaperScreen* page = nullptr;
        const bool shown = ts::waitFor([&] {
            // The top route is read anew on each try, since the gate may still be changing pages.
            // Another kind of page casts to null and the wait goes on.
            page = qobject_cast<OmrQuestionPaperScreen*>(m_navigator->currentRoute()->content());
            return page && ts::showsText(page, QStringLiteral("Q-") + QString::number(number));
        });
        // page can be set even after a timeout, when the exam is open at another question, so the
        // result depends on shown.
        return shown ? page : nullptr;
    }

    // The shown button reading `text` under `root`, or null.
    [[nodiscard]] static QAbstractButton* shownButton(const QWidget* root, const QString& text)
    {
        // Visibility is judged relative to the window, which rejects a button inside a hidden
        // parent. Qt writes a literal ampersand in button text as two, so "Save && Next" matches
        // the text "Save & Next"; the replacement works on a copy of the label.
        for (QAbstractButton* button : root->findChildren<QAbstractButton*>())
            if (button->isVisibleTo(root->window()) &&
                button->text().replace(QStringLiteral("&&"), QStringLiteral("&")) == text)
                return button;
        return nullptr;
    }

    // Null until startOnCards() runs, which is how runGate() knows whether a root exists.
    QWidget* cards = nullptr;
    // Set by the gate's coroutine through a reference and polled by gateEnds().
    bool finished = false;
};

} // namespace omr_screens
