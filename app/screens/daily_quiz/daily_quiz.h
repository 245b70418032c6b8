#pragma once

#include "toolkit/widgets/screen.h"

#include <QString>

// The daily quizzes, titled "Quiz" whatever title it is opened with: the
// "Latest" tab, then one tab per exam name the dashboard stored, in their
// order.
class DailyQuiz final : public tk::Screen {
    Q_OBJECT

public:
    explicit DailyQuiz(QString title, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(DailyQuiz)

protected:
    [[nodiscard]] QWidget* build() override;
};
