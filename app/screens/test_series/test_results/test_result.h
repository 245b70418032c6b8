#pragma once

#include "toolkit/widgets/screen.h"

#include <QList>
#include <QString>
#include <QStringList>

class TabPages;

// The classic result screen: the heading "Results" over a scrollable tab
// bar with the given labels and the given pages below it, the first one
// shown at first. The pages are taken over.
class TestResult final : public tk::Screen {
    Q_OBJECT

public:
    // Throws std::invalid_argument unless there is one page per label.
    TestResult(QStringList labels, QList<QWidget*> pages, QWidget* parent = nullptr);
    ~TestResult() override;
    Q_DISABLE_COPY_MOVE(TestResult)

    // The tab controller, once the page is built.
    [[nodiscard]] TabPages* tabController() const { return m_pages; }
    [[nodiscard]] const QStringList& labels() const { return m_labels; }

protected:
    [[nodiscard]] QWidget* build() override;

private:
    QStringList m_labels;
    // Owned here until the page is built.
    QList<QWidget*> m_unplaced;
    TabPages* m_pages = nullptr;
};
