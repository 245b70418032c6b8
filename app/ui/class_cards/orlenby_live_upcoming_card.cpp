/*
 * Builds the card for a live or upcoming class by laying one tappable card into the widget without
 * margins, so the whole area takes the tap. Picture and title appear in both states; the live flag
 * decides between the upcoming tag and the PDF icon.
 */
#include "app/ui/class_cards/orlenby_live_upcoming_card.h"

#include "app/helpers/asset_helper.h"
#include "app/models/courses/course_text.h"
#include "app/ui/class_cards/class_card_parts.h"
#include "app/ui/tappable_card.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace parts = class_card_parts;

OrlenbyLiveUpcomingCard::OrlenbyLiveUpcomingCard(const CourseLiveData& liveClass, bool isLive, QWidget* parent)
    : LiveClassCard(liveClass, isLive, parent)
{
    setObjectName(QStringLiteral("OrlenbyLiveUpcomingCard"));
    // The live flag is tested when the tap comes, so tapping an upcoming class does nothing.
    auto* card = new TappableCard([this] {
        if (m_isLive)
            watch();
    });
    card->setObjectName(QStringLiteral("orlenbyLiveCard"));
    auto* row = parts::cardRow(card);
    std::optional<QString> tag;
    if (!isLive)
        tag = AssetHelper::upcommingTag().assetName;
    row->addWidget(parts::picture({.url = parts::liveCardPicture(liveClass), .locked = m_locked, .tagAsset = tag}), 0,
                   Qt::AlignTop);
    auto* column = parts::textColumn();
    column->addWidget(parts::title(courseText(liveClass.title), 1));
    if (isLive && m_pdfs.any())
        column->addWidget(parts::viewPdfIcon([this] { viewPdf(); }), 0, Qt::AlignLeft);
    column->addStretch();
    row->addLayout(column, 1);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(card);
}
