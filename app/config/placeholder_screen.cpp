#include "app/config/placeholder_screen.h"

#include "toolkit/media/theme.h"

#include <QFont>
#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr double kTitleSize = 21;

} // namespace

PlaceholderScreen::PlaceholderScreen(const QString& screenName, QWidget* parent) : QWidget(parent)
{
    setObjectName(screenName);
    setAutoFillBackground(true);

    auto* title = new QLabel(screenName, this);
    tk::setThemeFont(title, kTitleSize, QFont::Bold);
    title->setAlignment(Qt::AlignCenter);

    auto* note = new QLabel(QStringLiteral("Coming soon"), this);
    note->setAlignment(Qt::AlignCenter);

    auto* layout = new QVBoxLayout(this);
    layout->addStretch();
    layout->addWidget(title);
    layout->addWidget(note);
    layout->addStretch();
}
