#pragma once

#include "app/blocs/saved_questions/saved_questions_state.h"
#include "app/models/tests/question_details.h"
#include "toolkit/widgets/screen.h"

#include <QList>
#include <QString>

class ScreenFactories;

// The student's saved questions, one card each, under the tile's title.
// Each time the screen is shown it has the saved-questions controller load
// them from the server; after that it follows the controller: a bookmark
// removed on a card takes that question off at once, and a refresh shows the
// in-memory saved list as the bookmarks left it. A card opens the practice
// page on the list shown, at that card.
class SavedQuestionsScreen final : public tk::Screen {
    Q_OBJECT

public:
    explicit SavedQuestionsScreen(QString title, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(SavedQuestionsScreen)

    [[nodiscard]] const QList<QuestionDetails>& shownQuestions() const { return m_shown; }

protected:
    [[nodiscard]] QWidget* build() override;

private:
    [[nodiscard]] QWidget* body(const SavedQuestionsState& state);
    [[nodiscard]] QWidget* questionList();
    [[nodiscard]] QWidget* noData() const;

    QString m_title;
    QList<QuestionDetails> m_shown;
};

// Registers the screen under ScreenId::SavedQuestionsScreen; its one
// argument is the title ("Saved Questions" when absent).
void addSavedQuestionsScreens(ScreenFactories& factories);
