/*
 * Lays a timer bar over a video player and pushes both as one screen, the pair held at 16:9 above
 * empty space.
 */
#include "tests/e2e/driver/e2e_free_preview.h"

#include "app/config/screen_factories.h"
#include "app/helpers/page_route.h"
#include "app/ui/preview_timer_widget.h"
#include "app/ui/ratio_box.h"

#include <QStackedLayout>
#include <QVBoxLayout>

void openE2eFreePreview(QWidget* page, const char* url)
{
    auto* player = new QWidget;
    player->setObjectName(QStringLiteral("freePreviewPlayer"));
    auto* stack = new QStackedLayout(player);
    // The default mode shows one page at a time; here both stay visible.
    stack->setStackingMode(QStackedLayout::StackAll);
    stack->addWidget(
        ScreenFactories::shared().make({ScreenId::GeneralVideoPlayer, {QString::fromUtf8(url), false, true}}));
    auto* top = new QWidget;
    (new QVBoxLayout(top))
        ->addWidget(new PreviewTimerWidget(QStringLiteral("v9451"), QStringLiteral("9131")), 0,
                    Qt::AlignTop | Qt::AlignHCenter);
    stack->addWidget(top);
    // The player, added first, is the current page and lies on top until the bar is raised.
    top->raise();
    auto* screen = new QWidget;
    auto* column = new QVBoxLayout(screen);
    column->addWidget(new AspectRatioBox(16.0 / 9.0, player));
    column->addStretch(1);
    moveTo(page, screen);
}
