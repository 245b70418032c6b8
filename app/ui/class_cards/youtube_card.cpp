/*
 * Stacks thumbnail, title and a watch button in a framed column; the button hands the class's link
 * and title to the shared opener.
 */
#include "app/ui/class_cards/youtube_card.h"

#include "app/helpers/ui_helper_youtube.h"
#include "app/models/home/featured_class_data.h"
#include "app/ui/class_cards/class_card_openers.h"
#include "app/ui/class_cards/class_card_parts.h"

#include <QVBoxLayout>

namespace parts = class_card_parts;

YoutubeCard::YoutubeCard(const FeaturedClassData& featuredClass, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("YoutubeCard"));
    parts::paintFrame(this);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(8, 8, 8, 8);
    column->setSpacing(6);
    // The size keeps the 16:9 shape of a video: 224 / 16 = 14, and 14 * 9 = 126.
    column->addWidget(parts::picture({.url = UIHelper::getThumbnail(featuredClass.link), .width = 224, .height = 126}));
    column->addWidget(parts::title(featuredClass.title, 2, false));
    // The callback holds its own copies of link and title, since the featuredClass reference need
    // not outlive the constructor.
    column->addWidget(parts::watchButton(QStringLiteral("Watch"),
                                         [this, link = featuredClass.link, title = featuredClass.title] {
                                             ClassCardOpeners::shared().youtube(this, link, title);
                                         }),
                      0, Qt::AlignLeft);
}
