#pragma once

#include "app/models/tests/question_details.h"

#include <QString>
#include <QWidget>

#include <functional>

class QStackedLayout;

// The bookmark beside a question: a tap asks the server to save the question
// or, when it is saved, to remove it (the server decides which), and keeps
// the in-memory saved list (FlavorConfig::savedQuestionsList) in step, then
// has the saved-questions controller refresh the lists on screen. While the
// request runs a spinner stands in its place and further taps do nothing; a
// failed request leaves the list as it was and shows the failure's text.
//
// Made when the remote configuration is loaded and its test section has
// "ENABLE_TEST_BOOKMARK" "1"; otherwise it is empty, of zero size, and takes
// no taps.
class SaveQuestionStatusWidget final : public QWidget {
    Q_OBJECT

public:
    struct Properties {
        QuestionDetails question;
        // Sent as "test_id" and "test_series_id".
        QString testId;
        QString seriesId;
        // Run with the question once the server reports it removed.
        std::function<void(const QuestionDetails&)> onRemove;
    };

    static constexpr int kSize = 28;

    explicit SaveQuestionStatusWidget(Properties properties, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(SaveQuestionStatusWidget)

    // Whether the bookmark is offered at all.
    [[nodiscard]] bool isEnabled() const { return m_enabled; }
    [[nodiscard]] bool isBusy() const { return m_busy; }
    // Whether the saved list holds the question (by "question_id") and the
    // toggle's test is the question's own.
    [[nodiscard]] bool isSaved() const;

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void toggle();
    void setBusy(bool busy);
    // Shows the spinner or the bookmark as the saved list has it now.
    void showState();

    Properties m_properties;
    bool m_enabled = false;
    bool m_busy = false;
    QStackedLayout* m_stack = nullptr;
};
