/*
 * Keeps the pager position at zero or above and signals only a real change of page.
 */
#include "app/ui/test_title/question_page_controller.h"

#include <algorithm>

QuestionPageController::QuestionPageController(QObject* parent) : QObject(parent)
{}

void QuestionPageController::jumpToPage(int page)
{
    page = std::max(0, page);
    if (page == m_page)
        return;
    m_page = page;
    Q_EMIT pageChanged(page);
}
