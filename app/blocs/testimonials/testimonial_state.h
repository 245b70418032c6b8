#pragma once

#include <QString>

#include <variant>

struct TestimonialInitialState {
    bool operator==(const TestimonialInitialState&) const = default;
};
// A testimonial is on its way.
struct TestimonialLoading {
    bool operator==(const TestimonialLoading&) const = default;
};
struct TestimonialSubmittedState {
    bool operator==(const TestimonialSubmittedState&) const = default;
};
struct TestimonialFailedState {
    // The failure's text.
    QString message;
    bool operator==(const TestimonialFailedState&) const = default;
};

using TestimonialState =
    std::variant<TestimonialInitialState, TestimonialLoading, TestimonialSubmittedState, TestimonialFailedState>;
