#pragma once

#include "app/blocs/testimonials/testimonial_state.h"
#include "toolkit/widgets/screen.h"

#include <QPointer>

#include <memory>

class LinesTextBox;
class StarRating;
class TestimonialBloc;

// The page "Testimonials" where the student rates the institute with whole
// stars and writes a review. "Post" sends both to the testimonial
// controller, unless the review is blank or a post is on its way; success
// empties the form and confirms, a failure shows its text and keeps what was
// written.
class WriteTestimonial final : public tk::Screen {
    Q_OBJECT

public:
    explicit WriteTestimonial(QWidget* parent = nullptr);
    ~WriteTestimonial() override;
    Q_DISABLE_COPY_MOVE(WriteTestimonial)

    // The stars chosen, 0 for none.
    [[nodiscard]] double rating() const { return m_rating; }

protected:
    [[nodiscard]] QWidget* build() override;

private:
    [[nodiscard]] QWidget* buildWriteUI();
    void submitReview();
    void react(const TestimonialState& state);

    TestimonialBloc* m_bloc = nullptr;
    std::unique_ptr<QObject> m_listener;
    double m_rating = 0;
    QPointer<StarRating> m_stars;
    QPointer<LinesTextBox> m_review;
};
