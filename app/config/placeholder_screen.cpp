#include "app/config/placeholder_screen.h"

#include "app/ui/common_app_bar.h"
#include "toolkit/media/theme.h"
#include "toolkit/navigation/route.h"

#include <QFont>
#include <QLabel>
#include <QVBoxLayout>

#include <utility>

namespace {

constexpr double kTitleSize = 21;

} // namespace

PlaceholderScreen::PlaceholderScreen(const QString& screenName, QWidget* parent)
    : QWidget(parent), m_layout(new QVBoxLayout(this))
{
    setObjectName(screenName);
    setAutoFillBackground(true);

    auto* title = new QLabel(screenName, this);
    tk::setThemeFont(title, kTitleSize, QFont::Bold);
    title->setAlignment(Qt::AlignCenter);

    auto* note = new QLabel(QStringLiteral("Coming soon"), this);
    note->setAlignment(Qt::AlignCenter);

    m_layout->addStretch();
    m_layout->addWidget(title);
    m_layout->addWidget(note);
    m_layout->addStretch();
}

void PlaceholderScreen::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Where it stands is known only once a route shows it.
    if (std::exchange(m_placed, true))
        return;
    const tk::Route* route = tk::Route::of(this);
    if (!route || route->content() != this)
        return;
    m_layout->setContentsMargins(0, 0, 0, m_layout->contentsMargins().bottom());
    m_layout->insertWidget(0, new CommonAppBar({}));
}
