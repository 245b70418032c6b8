#pragma once

#include "app/ui/tappable_card.h"

#include <QString>

#include <functional>

// One topic (or concept) in a list: a row of the round logo, the name and a
// forward arrow on a flat card; in grid form the larger logo over the name.
// The whole card is tappable.
class TopicCard final : public TappableCard {
    Q_OBJECT

public:
    TopicCard(const QString& name, const QString& logo, std::function<void()> onTap, bool isGrid = false,
              QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(TopicCard)
};
