#pragma once

#include "app/models/community/matched_question.h"
#include "app/ui/tappable_card.h"

#include <QString>

// One question matching an instant doubt: its recognised text, its chapter
// and, at the bottom right, its subject, over a divider. A tap asks the
// app-wide ViewAnswerBloc for its answer (the asked question's id as the
// parent) and opens ViewVideoAnswer.
class ViewAnswerListViewItem final : public TappableCard {
    Q_OBJECT

public:
    ViewAnswerListViewItem(MatchedQuestion match, QString askedQuestionId, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(ViewAnswerListViewItem)

private:
    void openAnswer();

    const MatchedQuestion m_match;
    const QString m_askedQuestionId;
};
