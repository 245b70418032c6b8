#include "app/ui/class_cards/live_upcoming_card_new.h"

#include "app/helpers/style_helper.h"
#include "app/helpers/ui_helper_youtube.h"
#include "app/models/courses/course_text.h"
#include "app/ui/class_cards/class_card_parts.h"
#include "app/ui/material_icon_view.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace parts = class_card_parts;

namespace {

constexpr MaterialIcon kNewCardLockIcon{0xE897};

QString newCardPicture(const CourseLiveData& liveClass)
{
    const QString thumbnail = courseText(liveClass.thumbnail);
    return thumbnail.contains(u"https") ? thumbnail : UIHelper::getThumbnail(thumbnail);
}

} // namespace

LiveUpcomingCardNew::LiveUpcomingCardNew(const CourseLiveData& liveClass, bool isLive, QWidget* parent)
    : LiveClassCard(liveClass, isLive, parent)
{
    setObjectName(QStringLiteral("LiveUpcomingCardNew"));
    auto* row = parts::cardRow(this);
    row->addWidget(parts::picture({.url = newCardPicture(liveClass), .playCircle = true}), 0, Qt::AlignTop);
    auto* column = parts::textColumn();
    column->addWidget(parts::title(courseText(liveClass.title), 2));
    if (isLive) {
        auto* actions = new QHBoxLayout;
        actions->addWidget(parts::watchButton(
            QStringLiteral("Watch "), [this] { watch(); }, true));
        // Each button opens its PDF directly; a locked card's are inert.
        const auto opener = [this](bool second) -> std::function<void()> {
            if (m_locked)
                return {};
            return [this, second] { class_pdfs::open(this, m_pdfs, second); };
        };
        if (m_pdfs.hasFirst())
            actions->addWidget(StyleHelper::primaryPDFButton(opener(false)));
        if (m_pdfs.hasSecond())
            actions->addWidget(StyleHelper::primaryPDFButton2(opener(true)));
        actions->addStretch();
        column->addLayout(actions);
    } else {
        column->addWidget(
            parts::clockLine(QStringLiteral("Live at ") + courseText(liveClass.dateAndTime), 0xFFF44336, true), 0,
            Qt::AlignLeft);
    }
    column->addStretch();
    row->addLayout(column, 1);
    if (m_locked) {
        auto* lock = new MaterialIconView(kNewCardLockIcon, 22, QColor(0xFF9E9E9E));
        lock->setObjectName(QStringLiteral("classLock"));
        row->addWidget(lock, 0, Qt::AlignVCenter);
    }
}
