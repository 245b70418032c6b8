#include "app/config/placeholder_screen.h"

#include <QFont>
#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr double kTitleSizeFactor = 1.5;

} // namespace

PlaceholderScreen::PlaceholderScreen(const QString& screenName, QWidget* parent) : QWidget(parent)
{
    setObjectName(screenName);
    setAutoFillBackground(true);

    auto* title = new QLabel(screenName, this);
    QFont titleFont = title->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * kTitleSizeFactor);
    titleFont.setBold(true);
    title->setFont(titleFont);
    title->setAlignment(Qt::AlignCenter);

    auto* note = new QLabel(QStringLiteral("Coming soon"), this);
    note->setAlignment(Qt::AlignCenter);

    auto* layout = new QVBoxLayout(this);
    layout->addStretch();
    layout->addWidget(title);
    layout->addWidget(note);
    layout->addStretch();
}
