/*
 * Lays out the arrow and the word "Back" in a row, both in the same grey. The tap itself is
 * handled by the PopOnTap base.
 */
#include "app/ui/go_back.h"

#include "app/ui/material_icon_view.h"
#include "app/ui/widget_colors.h"
#include "toolkit/media/theme.h"

#include <QHBoxLayout>
#include <QLabel>

namespace {

const QColor kGrey{0x9E, 0x9E, 0x9E};
constexpr MaterialIcon kKeyboardBackspace{0xE317};
constexpr double kGoBackIconSize = 24;
constexpr double kGoBackTextSize = 18;
// At either side of the text.
constexpr int kTextPadding = 8;

} // namespace

GoBack::GoBack(QWidget* parent) : PopOnTap(parent)
{
    auto* text = new QLabel(QStringLiteral("Back"));
    tk::setThemeFont(text, kGoBackTextSize);
    setTextColor(text, kGrey);
    // The row has no spacing or margins of its own, so this is the gap between arrow and text, and
    // it also widens the link by 8 pixels at its right end.
    text->setContentsMargins(kTextPadding, 0, kTextPadding, 0);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(new MaterialIconView(kKeyboardBackspace, kGoBackIconSize, kGrey));
    row->addWidget(text);
}
