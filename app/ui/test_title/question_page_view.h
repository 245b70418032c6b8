#pragma once

#include "app/ui/test_title/question_page_settings.h"

#include <QList>
#include <QWidget>

#include <memory>
#include <vector>

class QStackedLayout;
class QStackedWidget;
class QuestionPage;
struct TestAnswerPaper;
struct TestPaperLoaded;
struct QuestionDetails;

namespace tk {
class Subscription;
}

// The middle of the exam screen: one page per question of the running
// paper, in the primary language or, while the translation is switched on
// and both have as many questions, in the second one. The student cannot
// swipe: the page shown follows the exam's page controller only.
//
// It follows the paper controller. Pages are made when first shown and keep
// their renderers while their question's text stays; an answer changes only
// the looks, and a time-only update only the stats rows' times. An error
// shows the error's text in the empty-state panel, a paper without sections
// "No Questions available", and anything else the spinner.
class QuestionPageView final : public QWidget {
    Q_OBJECT

public:
    // `settings.pageController` is required.
    explicit QuestionPageView(QuestionPageSettings settings, QWidget* parent = nullptr);
    ~QuestionPageView() override;
    Q_DISABLE_COPY_MOVE(QuestionPageView)

    // The pages made so far, by page index (null for one not made yet).
    [[nodiscard]] QuestionPage* page(int index) const;
    [[nodiscard]] int pageCount() const { return int(m_pages.size()); }
    [[nodiscard]] int currentPage() const;
    // Whether the pages show the second language.
    [[nodiscard]] bool showsTranslation() const { return m_translated; }

private:
    void paperChanged();
    void showLoaded(const TestPaperLoaded& loaded);
    void showStatus(QWidget* status);
    void showPage(int index);
    void updatePage(int index);

    QuestionPageSettings m_settings;
    QStackedLayout* m_layout;
    QStackedWidget* m_pager;
    QWidget* m_status = nullptr;
    std::unique_ptr<TestAnswerPaper> m_paper;
    QList<QuestionDetails> m_questions;
    QList<QuestionDetails> m_translatedQuestions;
    bool m_translated = false;
    // Owned by the pager's stack; null until shown.
    std::vector<QuestionPage*> m_pages;
    std::vector<std::unique_ptr<tk::Subscription>> m_subscriptions;
};
