#pragma once

#include "app/blocs/ask_doubt/ask_doubt_state.h"
#include "toolkit/widgets/screen.h"

// The questions matching an instant doubt, drawn from the app-wide
// AskDoubtBloc's state: a spinner while asking; "Matched Questions" with one
// ViewAnswerListViewItem per match in the service's order; the empty-state
// panel without matches; the offline panel after a failure.
class ViewAnswersListScreen final : public tk::Screen {
    Q_OBJECT

public:
    explicit ViewAnswersListScreen(QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(ViewAnswersListScreen)

protected:
    [[nodiscard]] QWidget* build() override;

private:
    [[nodiscard]] static QWidget* page(const AskDoubtState& state);
    [[nodiscard]] static QWidget* matchesPage(const DoubtnutQuestionData& question);
};
