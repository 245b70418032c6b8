#pragma once

#include "app/models/community/testimonial_data.h"

#include <QWidget>

// One approved testimonial of the dashboard carousel: the author's picture
// in a circle (or the first letter of the name, white on black, when there
// is no picture), the name with the rating as five read-only stars, and the
// review cut to five lines.
class TestimonialCard final : public QWidget {
    Q_OBJECT

public:
    explicit TestimonialCard(const TestimonialData& testimonial, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(TestimonialCard)
};
