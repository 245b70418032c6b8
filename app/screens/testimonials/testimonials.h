#pragma once

#include <QWidget>

// The dashboard's testimonials: with the remote switch TESTIMONIAL_DISPLAY
// on, the flavor's title and a "+" that opens WriteTestimonial; below, once
// the dashboard controller has loaded the approved testimonials, a carousel
// of their cards that moves on every 4 seconds. Later states of other kinds
// leave the carousel as it is.
class Testimonials final : public QWidget {
    Q_OBJECT

public:
    explicit Testimonials(QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(Testimonials)
};
