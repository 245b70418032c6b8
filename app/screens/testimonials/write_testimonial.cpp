#include "app/screens/testimonials/write_testimonial.h"

#include "app/blocs/testimonials/testimonial_bloc.h"
#include "app/helpers/app_colors.h"
#include "app/helpers/ui_helper_input.h"
#include "app/helpers/ui_helper_messages.h"
#include "app/helpers/ui_helper_noe.h"
#include "app/screens/custom_scaffold.h"
#include "app/ui/lines_text_box.h"
#include "app/ui/primary_button.h"
#include "app/ui/star_rating.h"
#include "toolkit/async/detach.h"
#include "toolkit/provider/provider_scope.h"
#include "toolkit/widgets/bloc_listener.h"

#include <QScrollArea>
#include <QVBoxLayout>

namespace {

constexpr int kWriteTestimonialPadding = 16;
constexpr double kWriteTestimonialStarSize = 40;
constexpr int kWriteTestimonialLines = 5;

} // namespace

WriteTestimonial::WriteTestimonial(QWidget* parent) : tk::Screen(parent)
{
    setObjectName(QStringLiteral("WriteTestimonial"));
}

WriteTestimonial::~WriteTestimonial() = default;

QWidget* WriteTestimonial::build()
{
    m_bloc = &tk::read<TestimonialBloc>(this);
    m_listener = std::make_unique<tk::BlocListener<TestimonialState>>(
        *m_bloc, [this](const TestimonialState& state) { react(state); });
    auto* scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(buildWriteUI());
    return new CustomScaffold(
        {.body = scroll, .backgroundColor = AppColors::bgColor, .title = QStringLiteral("Testimonials")});
}

QWidget* WriteTestimonial::buildWriteUI()
{
    auto* content = new QWidget;
    content->setAutoFillBackground(false);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(kWriteTestimonialPadding, kWriteTestimonialPadding, kWriteTestimonialPadding,
                               kWriteTestimonialPadding);
    column->setSpacing(20);
    m_stars =
        new StarRating({.starSize = kWriteTestimonialStarSize, .rating = m_rating, .onRated = [this](double rating) {
                            m_rating = rating;
                        }});
    column->addWidget(m_stars, 0, Qt::AlignHCenter);
    m_review = new LinesTextBox(QStringLiteral("Write your review"), kWriteTestimonialLines);
    m_review->setObjectName(QStringLiteral("reviewInput"));
    column->addWidget(m_review);
    column->addWidget(new PrimaryButton({.onPressed = [this] { submitReview(); }, .title = QStringLiteral("Post")}));
    column->addStretch();
    return content;
}

void WriteTestimonial::submitReview()
{
    const QString review = m_review->toPlainText();
    if (UIHelper::isStringNOE(review)) {
        UIHelper::showMessage(this, QStringLiteral("Review cannot be empty"));
        return;
    }
    // One post at a time: a second tap while one is on its way would store
    // the testimonial twice.
    if (std::holds_alternative<TestimonialLoading>(m_bloc->state()))
        return;
    UIHelper::hideKeyboard();
    m_bloc->add(AddTestimonialEvent{.testimonial = review, .rating = m_rating});
}

void WriteTestimonial::react(const TestimonialState& state)
{
    if (const auto* failed = std::get_if<TestimonialFailedState>(&state)) {
        UIHelper::showMessage(this, failed->message);
    } else if (std::holds_alternative<TestimonialSubmittedState>(state)) {
        m_rating = 0;
        m_stars->setRating(0);
        m_review->clear();
        tk::detach(UIHelper::showSuccessDialog(this, QStringLiteral("Successfully submitted!")));
    }
}
