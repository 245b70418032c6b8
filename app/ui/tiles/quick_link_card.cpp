/*
 * Stacks a picture, a title and a button in a column and paints the card's box behind them.
 * Pressing the button opens the link in a web view page.
 */
#include "app/ui/tiles/quick_link_card.h"

#include "app/config/screen_factories.h"
#include "app/helpers/page_route.h"
#include "app/screens/courses/course_widgets.h"
#include "app/ui/card_box_paint.h"
#include "app/ui/image_builder.h"
#include "app/ui/primary_button.h"

#include <QLabel>
#include <QVBoxLayout>

#include <utility>

namespace {

constexpr double kQuickLinkRadius = 12;
constexpr int kQuickLinkPadding = 10;
const QColor kQuickLinkBorder(0xD4, 0xD4, 0xD4);
constexpr tk::Color kQuickLinkTitle{0xFF333333};

} // namespace

QuickLinkCard::QuickLinkCard(QuickLinkData link, QWidget* parent) : QFrame(parent), m_link(std::move(link))
{
    setObjectName(QStringLiteral("QuickLinkCard"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(kQuickLinkPadding, kQuickLinkPadding, kQuickLinkPadding, kQuickLinkPadding);
    column->setSpacing(0);
    // Reads m_link, because the parameter was moved into it.
    auto* picture = new ImageBuilder({.imageUrl = m_link.image, .fit = BoxFit::Fill, .radius = 0});
    picture->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The stretch of 1 gives the picture whatever height the title, the button and the two gaps of
    // 10 leave.
    column->addWidget(picture, 1);
    column->addSpacing(10);
    column->addWidget(
        course_widgets::label(m_link.title, {.color = kQuickLinkTitle, .fontSize = 16, .fontWeight = 700}, 2));
    column->addSpacing(10);
    // The handler captures this and reads m_link when pressed; the layout makes the button a child
    // of the card, so it is destroyed along with it.
    column->addWidget(new PrimaryButton(
        {.onPressed =
             [this] {
                 // The flavor opens quick links inside the app, with the
                 // app bar and no side inset.
                 moveTo(this, ScreenFactories::shared().make({ScreenId::MyWebView, {m_link.link, true, 0.0}}));
             },
         .title = QStringLiteral("View")}));
}

void QuickLinkCard::paintEvent(QPaintEvent*)
{
    // Stands in for QFrame's own painting, so a frame style set on the card would not show.
    paintCardBox(this, kQuickLinkRadius, kQuickLinkBorder);
}
