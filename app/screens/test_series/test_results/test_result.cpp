/*
 * Puts prepared pages under a heading and a tab bar, and holds the pages itself from construction
 * until build() hands them to the tab controller.
 */
#include "app/screens/test_series/test_results/test_result.h"

#include "app/screens/custom_scaffold.h"
#include "app/screens/test_series/result_text.h"
#include "app/ui/tab_bar.h"
#include "app/ui/tab_pages.h"

#include <QLabel>
#include <QVBoxLayout>

#include <stdexcept>

TestResult::TestResult(QStringList labels, QList<QWidget*> pages, QWidget* parent)
    : tk::Screen(parent), m_labels(std::move(labels)), m_unplaced(std::move(pages))
{
    setObjectName(QStringLiteral("TestResult"));
    // A throwing constructor never reaches this class's destructor, so the pages already taken
    // over have to be deleted here or they would leak.
    if (m_labels.size() != m_unplaced.size()) {
        qDeleteAll(m_unplaced);
        throw std::invalid_argument("TestResult needs one page per tab label");
    }
}

TestResult::~TestResult()
{
    // Deletes the pages only if build() never ran; after it the list is empty.
    qDeleteAll(m_unplaced);
}

QWidget* TestResult::build()
{
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    QLabel* heading =
        resultText(QStringLiteral("Results"), {.color = tk::Color(0xFF000000), .fontSize = 20, .fontWeight = 700},
                   Qt::AlignLeft | Qt::AlignVCenter);
    heading->setContentsMargins(16, 4, 16, 8);
    column->addWidget(heading);
    m_pages = new TabPages;
    for (QWidget* page : std::as_const(m_unplaced))
        m_pages->addWidget(page);
    // The controller owns the pages now. Leaving them listed would let the destructor delete them
    // too.
    m_unplaced.clear();
    if (!m_labels.isEmpty()) {
        QWidget* bar = makeTabBar(TabBarStyle::normal, m_pages, m_labels);
        QFont bold = bar->font();
        bold.setBold(true);
        bar->setFont(bold);
        column->addWidget(bar);
    }
    column->addWidget(m_pages, 1);
    return new CustomScaffold({.body = body});
}
