/*
 * Lays out the whole card once, in the constructor, from the class record and the isLive flag. The
 * shared parts supply the framed row, the picture and the text column, while the LiveClassCard
 * base supplies the lock state, the PDFs and the watch() and viewPdf() actions the buttons call.
 * Nothing here updates the card later, so a class that goes live needs a new card.
 */
#include "app/ui/class_cards/caddowmere_live_upcoming_card.h"

#include "app/helpers/asset_helper.h"
#include "app/models/courses/course_text.h"
#include "app/ui/class_cards/class_card_parts.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace parts = class_card_parts;

CaddowmereLiveUpcomingCard::CaddowmereLiveUpcomingCard(const CourseLiveData& liveClass, bool isLive, QWidget* parent)
    : LiveClassCard(liveClass, isLive, parent)
{
    setObjectName(QStringLiteral("CaddowmereLiveUpcomingCard"));
    auto* row = parts::cardRow(this);
    const AssetImage& tag = isLive ? AssetHelper::liveTag() : AssetHelper::upcommingTag();
    row->addWidget(
        parts::picture({.url = parts::liveCardPicture(liveClass), .locked = m_locked, .tagAsset = tag.assetName}), 0,
        Qt::AlignTop);
    auto* column = parts::textColumn();
    column->addWidget(parts::title(courseText(liveClass.title), 1));
    const QString when = courseText(liveClass.dateAndTime);
    // A date text of "10:00" reads "10:00" in grey while live and "Live at 10:00" in red before.
    column->addWidget(isLive ? parts::clockLine(when, 0xFF9E9E9E)
                             : parts::clockLine(QStringLiteral("Live at ") + when, 0xFFF44336));
    if (isLive) {
        auto* actions = new QHBoxLayout;
        actions->addWidget(parts::watchButton(QStringLiteral("Watch Now"), [this] { watch(); }));
        if (m_pdfs.any())
            actions->addWidget(parts::viewPdfIcon([this] { viewPdf(); }));
        actions->addStretch();
        column->addLayout(actions);
    }
    // Takes up the spare height, so the lines stay together at the top beside the picture.
    column->addStretch();
    row->addLayout(column, 1);
}
