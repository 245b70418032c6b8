/*
 * Lays out one chapter row and picks how its title is shown. The constructor gives the tap handler
 * to the card base, then places the icon, the text from startText() and a ChapterTitle side by
 * side. ChapterTitle stacks a still label and a running one with the same text and style, and each
 * resize chooses which is on top.
 */
#include "app/ui/video_timestamp_item.h"

#include "app/config/style/material_icon.h"
#include "app/helpers/ui_helper_dates.h"
#include "app/ui/marquee_text.h"
#include "app/ui/material_icon_view.h"
#include "app/ui/text_style_apply.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStackedLayout>

namespace {

constexpr MaterialIcon kChapterPlayIcon{0xE038};
const QColor kChapterIconColor(0x42, 0x42, 0x42);
const TextStyle kChapterTimeStyle{.color = tk::Color(0xFF616161), .fontSize = 13, .fontWeight = 500};
const TextStyle kChapterTitleStyle{.color = tk::Color(0xFF212121), .fontSize = 14, .fontWeight = 500};

// The title at rest while it fits, running sideways once it does not.
class ChapterTitle final : public QWidget {
public:
    explicit ChapterTitle(const QString& title)
        : m_still(new QLabel(title)), m_running(new MarqueeText(title, kChapterTitleStyle))
    {
        applyTextStyle(m_still, kChapterTitleStyle);
        m_still->setTextFormat(Qt::PlainText);
        m_still->setMinimumWidth(0);
        // With the width ignored, a long title cannot push the row wider through the label's size
        // hint.
        m_still->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        m_layers = new QStackedLayout(this);
        m_layers->addWidget(m_still);
        m_layers->addWidget(m_running);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    }

    // Zero width lets the row squeeze the title below its text's length, which is what makes it
    // run.
    [[nodiscard]] QSize minimumSizeHint() const override { return {0, m_still->sizeHint().height()}; }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QWidget::resizeEvent(event);
        // Measured on the still label even while the other layer shows. A text 120 pixels wide
        // rests at width 120 and runs at 119.
        const bool fits = m_still->fontMetrics().horizontalAdvance(m_still->text()) <= width();
        // The cast gives both branches a common pointer type.
        m_layers->setCurrentWidget(fits ? static_cast<QWidget*>(m_still) : m_running);
    }

private:
    QLabel* m_still;
    MarqueeText* m_running;
    QStackedLayout* m_layers = nullptr;
};

} // namespace

QString VideoTimestampItem::startText(const VideoTimestampModel& timestamp)
{
    // Tested before startSeconds() is read for formatting.
    if (!timestamp.startsOnWholeSeconds())
        return timestamp.fromTime;
    return UIHelper::formatDuration(timestamp.startSeconds());
}

// The handler holds its own copies of the chapter and the callback, so the row does not depend on
// the caller's list staying alive.
VideoTimestampItem::VideoTimestampItem(const VideoTimestampModel& timestamp,
                                       std::function<void(const VideoTimestampModel&)> onTap, QWidget* parent)
    : TappableCard([timestamp, onTap = std::move(onTap)] { onTap(timestamp); }, parent)
{
    setObjectName(QStringLiteral("VideoTimestampItem"));
    setCursor(Qt::PointingHandCursor);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 10, 12, 10);
    row->setSpacing(8);
    row->addWidget(new MaterialIconView(kChapterPlayIcon, 20, kChapterIconColor));
    auto* start = new QLabel(startText(timestamp));
    applyTextStyle(start, kChapterTimeStyle);
    // The start at its own width, so the title has the rest of the row.
    row->addWidget(start);
    row->addWidget(new ChapterTitle(timestamp.title), 1);
}
