/*
 * Shows a free YouTube class as one tappable row that fills the widget without margins. The
 * thumbnail is derived from the same link that a tap hands to the shared opener.
 */
#include "app/ui/class_cards/orlenby_youtube_card.h"

#include "app/helpers/ui_helper_youtube.h"
#include "app/models/home/featured_class_data.h"
#include "app/ui/class_cards/class_card_openers.h"
#include "app/ui/class_cards/class_card_parts.h"
#include "app/ui/tappable_card.h"

#include <QHBoxLayout>

namespace parts = class_card_parts;

OrlenbyYoutubeCard::OrlenbyYoutubeCard(const FeaturedClassData& featuredClass, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("OrlenbyYoutubeCard"));
    // Link and title are copied into the callback because featuredClass is only a reference and
    // may be gone when the tap comes.
    auto* card = new TappableCard([this, link = featuredClass.link, title = featuredClass.title] {
        ClassCardOpeners::shared().youtube(this, link, title);
    });
    card->setObjectName(QStringLiteral("orlenbyYoutubeCard"));
    auto* row = parts::cardRow(card);
    row->addWidget(parts::picture({.url = UIHelper::getThumbnail(featuredClass.link)}));
    row->addWidget(parts::title(featuredClass.title, 2, false), 1);
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(card);
}
