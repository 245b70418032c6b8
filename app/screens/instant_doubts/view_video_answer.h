#pragma once

#include "app/blocs/view_answers/view_answer_state.h"
#include "toolkit/widgets/screen.h"

#include <QString>

#include <memory>

class ViewAnswerBloc;

namespace tk {
template<typename State>
class BlocListener;
}

// The video answer of a matched question, drawn from the app-wide
// ViewAnswerBloc's state: a spinner while it loads; once loaded the answer's
// player (DoubtnutVideoWidget, 250 points high), "Powered by doubtnut", and
// the subject and chapter; the offline panel before any answer and after a
// failure, which also says "Answer not found".
class ViewVideoAnswer final : public tk::Screen {
    Q_OBJECT

public:
    explicit ViewVideoAnswer(QWidget* parent = nullptr);
    ~ViewVideoAnswer() override;
    Q_DISABLE_COPY_MOVE(ViewVideoAnswer)

    // The answer's video: the prefix followed by the path, as they are.
    [[nodiscard]] static QString videoUrlOf(const AnswerVideoDetails& answer);

protected:
    [[nodiscard]] QWidget* build() override;

private:
    [[nodiscard]] QWidget* page(const ViewAnswerState& state);
    [[nodiscard]] static QWidget* answerPage(const AnswerVideoDetails& answer);
    // `label`, " - " and `value` on one line.
    [[nodiscard]] static QWidget* buildSubjectChapterRow(const QString& label, const QString& value);

    std::unique_ptr<tk::BlocListener<ViewAnswerState>> m_failures;
};
