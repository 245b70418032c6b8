/*
 * Builds the row of buttons under a free class, leaving the watch action to the caller and wiring
 * the PDF action itself to free_course_actions::viewPdf.
 */
#include "app/screens/free_courses/free_course_buttons.h"

#include "app/helpers/ui_helper_noe.h"
#include "app/screens/courses/course_style.h"
#include "app/screens/free_courses/free_course_style.h"
#include "app/ui/material_icon_view.h"
#include "app/ui/primary_button.h"

#include <QHBoxLayout>

namespace free_course_buttons {
namespace {

constexpr MaterialIcon kPlayIcon{0xe037};
constexpr double kButtonTextSize = 13;

} // namespace

// The row comes back without a parent, so the caller must add it to a layout of its own, as
// FreeCourseRecordedCard does with addLayout.
QHBoxLayout* watchRow(const QWidget* context, std::function<void()> onWatch, const free_course_actions::PdfToView& pdf)
{
    auto* row = new QHBoxLayout;
    row->setSpacing(course_style::kSmallGap);
    row->addWidget(
        new PrimaryButton({.onPressed = std::move(onWatch),
                           .title = QStringLiteral("Watch "),
                           .leading = new MaterialIconView(kPlayIcon, free_course_style::kPlayIconSize, Qt::white),
                           .isFullWidth = false,
                           .fontSize = kButtonTextSize}));
    // The test is on the enciphered link: one that is present but does not decipher still gets a
    // button, and viewPdf then does nothing. The handler holds its own copy of pdf, because the
    // reference is only good during this call while a press comes later.
    if (!UIHelper::isStringNOE(pdf.ypdfLink)) {
        // The card holding the row outlives its buttons.
        row->addWidget(new PrimaryButton({.onPressed = [context, pdf] { free_course_actions::viewPdf(context, pdf); },
                                          .title = QStringLiteral("View PDF"),
                                          .isFullWidth = false,
                                          .fontSize = kButtonTextSize}));
    }
    // The stretch takes the spare width, keeping the buttons at the left.
    row->addStretch();
    return row;
}

} // namespace free_course_buttons
