/*
 * Shows the running paper as a stack of pages, or one status widget in its place. Changes of the
 * paper and of the translation both end in paperChanged(), which picks the status or hands the
 * paper to showLoaded(). That method refreshes the pages already made and then shows the
 * controller's page, while a jump of the controller goes straight to showPage(). One index serves
 * the question lists, m_pages and the pager's stack alike, so the three have to keep the same
 * length and order.
 */
#include "app/ui/test_title/question_page_view.h"

#include "app/blocs/test_series/test_paper_bloc/test_paper_bloc.h"
#include "app/blocs/test_series/translate_question/translation_question_bloc.h"
#include "app/ui/loading.h"
#include "app/ui/no_data.h"
#include "app/ui/test_title/question_page.h"
#include "app/ui/test_title/question_page_controller.h"
#include "toolkit/bloc/subscription.h"
#include "toolkit/provider/provider_scope.h"

#include <QStackedLayout>
#include <QStackedWidget>

#include <algorithm>

namespace {

// Flattens the sections in paper order, so that a list index is also a page index: sections of 3
// and 2 questions give pages 0 to 4. The lists are emptied first because the caller passes the
// same members for every paper.
void collectQuestions(const TestAnswerPaper& paper, QList<QuestionDetails>& primary, QList<QuestionDetails>& translated)
{
    primary.clear();
    translated.clear();
    for (const TestAnswerSection& section : paper.testSections) {
        primary.append(section.questions);
        translated.append(section.translation);
    }
}

} // namespace

QuestionPageView::QuestionPageView(QuestionPageSettings settings, QWidget* parent)
    : QWidget(parent), m_settings(std::move(settings)), m_layout(new QStackedLayout(this)), m_pager(new QStackedWidget)
{
    setObjectName(QStringLiteral("QuestionPageView"));
    m_layout->addWidget(m_pager);
    connect(m_settings.pageController, &QuestionPageController::pageChanged, this,
            [this](int page) { showPage(page); });

    TestPaperBloc& papers = tk::read<TestPaperBloc>(this);
    TranslationQuestionBloc& translation = tk::read<TranslationQuestionBloc>(this);
    // Every loaded paper with a second language offers the switch, the one
    // already loaded when the pager is made too.
    const auto offerTranslation = [&translation](const TestPaperState& state) {
        if (const auto* loaded = std::get_if<TestPaperLoaded>(&state);
            loaded && loaded->paper->hasTranslation.value_or(false))
            translation.add(EnableTranslation{});
    };
    offerTranslation(papers.state());
    m_subscriptions.push_back(
        std::make_unique<tk::Subscription>(papers.subscribe([this, offerTranslation](const TestPaperState& state) {
            offerTranslation(state);
            paperChanged();
        })));
    m_subscriptions.push_back(std::make_unique<tk::Subscription>(
        translation.subscribe([this](const TranslationQuestionState&) { paperChanged(); })));
    // Fills the view at once from the states the two blocs already hold.
    paperChanged();
}

QuestionPageView::~QuestionPageView() = default;

QuestionPage* QuestionPageView::page(int index) const
{
    return index >= 0 && index < pageCount() ? m_pages.at(std::size_t(index)) : nullptr;
}

int QuestionPageView::currentPage() const
{
    return m_pager->currentIndex();
}

void QuestionPageView::paperChanged()
{
    // The state is read afresh rather than passed in, because a change of the translation lands
    // here too and brings no paper with it.
    const TestPaperState& state = tk::read<TestPaperBloc>(this).state();
    if (const auto* error = std::get_if<TestPaperError>(&state)) {
        showStatus(new NoData(error->message, NoDataScreenType::defaultType));
        return;
    }
    const auto* loaded = std::get_if<TestPaperLoaded>(&state);
    if (!loaded) {
        showStatus(new Loading);
        return;
    }
    showLoaded(*loaded);
}

void QuestionPageView::showLoaded(const TestPaperLoaded& loaded)
{
    const TestAnswerPaper& paper = *loaded.paper;
    // The view keeps its own copy, since showPage() may make a page, and need the paper for it,
    // long after this call.
    m_paper = std::make_unique<TestAnswerPaper>(paper);
    collectQuestions(paper, m_questions, m_translatedQuestions);
    if (paper.testSections.isEmpty()) {
        showStatus(new NoData(QStringLiteral("No Questions available"), NoDataScreenType::defaultType));
        return;
    }
    if (m_questions.isEmpty()) {
        showStatus(new Loading);
        return;
    }
    const TranslationQuestionState& translation = tk::read<TranslationQuestionBloc>(this).state();
    const auto* switched = std::get_if<IsTranslatedState>(&translation);
    // Questions are paired by index, so a translation of another length cannot be used: with 50
    // primary and 49 translated questions the primary ones are shown.
    const bool translated = switched && switched->translated && m_translatedQuestions.size() == m_questions.size();

    // A paper of another length, or the other language, makes new pages.
    if (int(m_pages.size()) != m_questions.size() || translated != m_translated) {
        m_translated = translated;
        // Taking a page out of the stack does not delete it. The deletion waits for the event
        // loop, so that a page whose own handler led here can still finish it. The loop ends when
        // widget(0) is null.
        while (QWidget* old = m_pager->widget(0)) {
            m_pager->removeWidget(old);
            old->deleteLater();
        }
        // Each question gets an empty widget in the stack, so pager indexes are right before any
        // page is made.
        m_pages.assign(std::size_t(m_questions.size()), nullptr);
        for (qsizetype index = 0; index < m_questions.size(); ++index)
            m_pager->addWidget(new QWidget);
    }
    showStatus(nullptr);
    if (loaded.timeOnly) {
        for (std::size_t index = 0; index < m_pages.size(); ++index) {
            if (m_pages[index])
                m_pages[index]->showTime(m_questions.at(qsizetype(index)));
        }
    } else {
        for (std::size_t index = 0; index < m_pages.size(); ++index) {
            if (m_pages[index])
                updatePage(int(index));
        }
    }
    // After a rebuild the stack holds only empty widgets, so the page at the controller's position
    // is made here.
    showPage(m_settings.pageController->page());
}

// Replaces the status widget, so there is at most one, and adds the new one to the layout; null
// brings the pager back.
void QuestionPageView::showStatus(QWidget* status)
{
    if (m_status) {
        m_layout->removeWidget(m_status);
        m_status->deleteLater();
        m_status = nullptr;
    }
    if (!status) {
        m_layout->setCurrentWidget(m_pager);
        return;
    }
    m_status = status;
    m_layout->addWidget(status);
    m_layout->setCurrentWidget(status);
}

void QuestionPageView::showPage(int index)
{
    // No paper with questions has come yet; the clamp below would otherwise get an upper bound of
    // -1.
    if (m_pages.empty())
        return;
    // The controller may stand past the last question; the pager stays there.
    index = std::clamp(index, 0, pageCount() - 1);
    if (!m_pages[std::size_t(index)]) {
        auto* made = new QuestionPage(m_settings, index, pageCount());
        QWidget* standIn = m_pager->widget(index);
        // The new page goes in before the empty widget comes out, which leaves later indexes
        // unchanged. For index 2, the page takes 2 and the empty widget moves to 3; its removal
        // brings the following one back from 4 to 3.
        m_pager->insertWidget(index, made);
        m_pager->removeWidget(standIn);
        standIn->deleteLater();
        // Stored before updatePage(), which reaches the page through this entry.
        m_pages[std::size_t(index)] = made;
        updatePage(index);
    }
    m_pager->setCurrentIndex(index);
}

void QuestionPageView::updatePage(int index)
{
    const QList<QuestionDetails>& shown = m_translated ? m_translatedQuestions : m_questions;
    m_pages[std::size_t(index)]->showQuestion(shown.at(index), m_questions.at(index), *m_paper);
}
