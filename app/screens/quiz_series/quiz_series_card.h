#pragma once

#include <QString>

#include "app/ui/tappable_card.h"

// The row of one quiz series: its logo (50 by 50, whole) and its title in
// bold, in a bordered box that is tapped as a whole.
class QuizSeriesCard final : public TappableCard {
    Q_OBJECT

public:
    QuizSeriesCard(const QString& title, const QString& logo, std::function<void()> onTap, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(QuizSeriesCard)
};
