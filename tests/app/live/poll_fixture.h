#pragma once

#include "app/storage/local_repo.h"
#include "app/ui/poll/poll.h"
#include "app/ui/poll/poll_options_tile.h"
#include "tests/app/firebase/database_fixture.h"

#include <QCoreApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

#include <memory>

// A window on the in-memory database, with the live class "L1"'s quick-poll
// node at hand.
class PollTest : public DatabaseTest {
protected:
    static inline const QString kPollNode = QStringLiteral("data/live_quick_polls/L1");

    void SetUp() override
    {
        DatabaseTest::SetUp();
        m_window = std::make_unique<QWidget>();
        m_window->resize(1000, 700);
        m_column = new QVBoxLayout(m_window.get());
        m_window->show();
    }

    void TearDown() override
    {
        m_window.reset();
        DatabaseTest::TearDown();
    }

    // A three-option question, scored (option 1, "7", is right) unless
    // `scored` is off.
    static tk::Json question(bool scored = true, const char* text = "Which is prime?")
    {
        tk::Json poll = {{"question", text}, {"options", {"4", "7", "9"}}, {"totalOptions", 3}, {"pollId", "p1"}};
        if (scored)
            poll["answer"] = {1};
        return poll;
    }

    // The poll running with its counts, votes open and marks +4 / −1.
    static void startPoll(const tk::Json& poll = question(), tk::Json counts = {{"option_0", 1}, {"option_1", 2}})
    {
        put(kPollNode, {{"active_poll", poll},
                        {"active_poll_answer", std::move(counts)},
                        {"start_polling", 1},
                        {"positive_marks", 4},
                        {"negative_marks", 1}});
    }

    Poll* showPoll(bool isOverlay, const QString& liveId = QStringLiteral("L1"))
    {
        auto* poll = new Poll(liveId, isOverlay, m_window.get());
        m_column->addWidget(poll);
        return poll;
    }

    // Lets the database's deliveries arrive.
    static void settle()
    {
        for (int turn = 0; turn < 10; ++turn)
            QCoreApplication::processEvents();
    }

    [[nodiscard]] static bool showsPoll(const Poll* poll)
    {
        return ts::waitFor([poll] { return poll->shownPoll().has_value() && poll->isVisibleTo(poll->window()); });
    }

    [[nodiscard]] QWidget* window() const { return m_window.get(); }

    // Whether `text` shows under the window as written, in labels that take
    // it as plain text only: markup in it is never laid out or fetched.
    [[nodiscard]] ::testing::AssertionResult showsAsWritten(const QString& text) const
    {
        qsizetype shown = 0;
        for (const QLabel* label : m_window->findChildren<QLabel*>()) {
            if (label->text() != text)
                continue;
            if (label->textFormat() != Qt::PlainText)
                return ::testing::AssertionFailure() << "a label takes it as markup: " << text.toStdString();
            ++shown;
        }
        return shown > 0 ? ::testing::AssertionSuccess()
                         : ::testing::AssertionFailure() << "not shown as written: " << text.toStdString();
    }

private:
    std::unique_ptr<QWidget> m_window;
    QVBoxLayout* m_column = nullptr;
};
