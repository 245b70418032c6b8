/*
 * Size and screen type come from one media query on `context`; the text scale is read without it.
 */
#include "app/ui/tiles/tile_sizing.h"

#include "toolkit/media/media_query.h"

TileSizing TileSizing::of(const QWidget* context)
{
    const tk::MediaQueryData media = tk::MediaQuery::of(context);
    return {.screen = media.size,
            .textScale = tk::MediaQuery::appliedTextScale(),
            .tablet = media.screenType() == tk::ScreenType::Tablet};
}
