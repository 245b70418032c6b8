#pragma once

#include <QObject>

// The exam's one pager position: page k − 1 shows question k. The student
// cannot swipe; the exam's moves (and "Mark & Next") jump it, then tell the
// question-number controller.
class QuestionPageController final : public QObject {
    Q_OBJECT

public:
    explicit QuestionPageController(QObject* parent = nullptr);
    Q_DISABLE_COPY_MOVE(QuestionPageController)

    [[nodiscard]] int page() const { return m_page; }
    // Pages past the pager's last are taken as its last by the pager.
    void jumpToPage(int page);

Q_SIGNALS:
    void pageChanged(int page);

private:
    int m_page = 0;
};
