#pragma once

#include "app/models/community/doubt_data.h"
#include "app/ui/tappable_card.h"

#include <QString>

// One doubt of the discussion list, top to bottom: its author row (with a
// delete button on the signed-in student's own doubts), the teacher chip,
// the question and its picture, and a divider. A tap elsewhere on the card
// opens the doubt's comments; the delete button asks the doubt controller to
// remove it at once, and the list refreshes once the removal is answered.
// The button only shows what the server decides by the request's token.
class DoubtsCard final : public TappableCard {
    Q_OBJECT

public:
    DoubtsCard(DoubtData doubt, QString signedInUserId, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(DoubtsCard)

    [[nodiscard]] const DoubtData& doubt() const { return m_doubt; }

private:
    void openComments();
    void deleteDoubt();

    DoubtData m_doubt;
};
