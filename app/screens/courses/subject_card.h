#pragma once

#include "app/ui/tappable_card.h"

#include <QString>

#include <functional>

// One subject of a course in the subject grid: its logo fitted inside over
// its name; the whole card is tappable.
class SubjectCard final : public TappableCard {
    Q_OBJECT

public:
    SubjectCard(const QString& logo, const QString& name, std::function<void()> onTap, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(SubjectCard)
};
