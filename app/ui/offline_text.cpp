/*
 * Fills whatever room its parent gives it with a plain background and centres one fixed line of
 * text there, all set up in the constructor with no state or action of its own.
 */
#include "app/ui/offline_text.h"

#include "app/ui/widget_colors.h"
#include "toolkit/media/theme.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

const QColor kOfflineBackground{0xFA, 0xFA, 0xFA};
// The toolkit's body text size.
constexpr double kOfflineTextSize = 14;

} // namespace

Offline::Offline(QWidget* parent) : QWidget(parent)
{
    fillBackground(this, kOfflineBackground);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* text = new QLabel(QStringLiteral("Uh Oh!"));
    tk::setThemeFont(text, kOfflineTextSize);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text, 0, Qt::AlignCenter);
}
