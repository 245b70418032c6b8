#pragma once

#include "app/screens/free_courses/free_course_actions.h"

#include <functional>

class QHBoxLayout;
class QWidget;

// The buttons of the free-class cards, both the kit's primary button.
namespace free_course_buttons {

// "Watch " with a play icon before the label, running `onWatch`, and, when
// the item has a PDF, "View PDF", opening it from `context`.
[[nodiscard]] QHBoxLayout* watchRow(const QWidget* context, std::function<void()> onWatch,
                                    const free_course_actions::PdfToView& pdf);

} // namespace free_course_buttons
