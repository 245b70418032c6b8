#pragma once

#include "app/ui/tappable_card.h"

#include <QString>

#include <functional>

// One subject of a test-pass series: a rounded card on the test-pass ground
// with the subject's logo, its name in bold on at most two lines and a small
// forward arrow; a tap anywhere runs `onTap`.
class TestpassSubjectCard final : public TappableCard {
    Q_OBJECT

public:
    TestpassSubjectCard(const QString& logo, const QString& name, std::function<void()> onTap,
                        QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(TestpassSubjectCard)

protected:
    void paintEvent(QPaintEvent* event) override;
};
