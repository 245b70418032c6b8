/*
 * Builds the page of watched videos from a JSON list kept as text in the local store. build()
 * reads the list through storedVideoHistory(), then hands one entry at a time to
 * videoHistoryTile(), which parses it and wraps the finished card in a cell. Failures are caught
 * at three levels: a bad text gives an empty list, a bad entry gives an empty cell, and whatever
 * else is thrown becomes a message in place of the list. A tap on a card goes to ContentOpeners
 * with the copies of the video and course that the card holds.
 */
#include "app/screens/recent_activity/recent_activity_screen.h"

#include "app/helpers/content_openers.h"
#include "app/helpers/logging_helper.h"
#include "app/models/courses/course_text.h"
#include "app/models/video/video_history_data.h"
#include "app/screens/courses/course_widgets.h"
#include "app/screens/custom_scaffold.h"
#include "app/screens/recent_activity/watched_progress.h"
#include "app/storage/local_repo.h"
#include "app/storage/local_repo_keys.h"
#include "app/ui/image_builder.h"
#include "app/ui/no_data.h"
#include "app/ui/tappable_card.h"
#include "toolkit/json/json.h"

#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

constexpr int kHistoryThumbWidth = 154;
constexpr int kHistoryThumbHeight = 87;
constexpr double kHistoryCardRadius = 11;

// The stored list's entries as they stand; none stored, or a text that is
// not a JSON list, gives none.
tk::Json storedVideoHistory()
{
    // Read outside the try below, so an exception from the store itself is not turned into an
    // empty list; it reaches the catch in build() and shows as the error text.
    const QString text = LocalRepo::readText(local_repo_keys::kVideoHistory);
    if (text.trimmed().isEmpty())
        return tk::Json::array();
    try {
        tk::Json list = tk::parseJson(text);
        // Valid JSON of another kind, such as an object, counts as no history, so build() can
        // index the result as a list.
        return list.is_array() ? list : tk::Json::array();
    } catch (const std::exception&) {
        return tk::Json::array();
    }
}

class VideoHistoryCard final : public TappableCard {
public:
    using TappableCard::TappableCard;

protected:
    // Replaces the painting of TappableCard altogether: the base handler is not called, and the
    // white rounded box is the whole background.
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath box;
        box.addRoundedRect(QRectF(rect()), kHistoryCardRadius, kHistoryCardRadius);
        painter.fillPath(box, Qt::white);
    }
};

QWidget* videoHistoryCard(const QWidget* context, const VideoHistoryData& entry)
{
    // Copied out of the entry because the tap handler runs long after this call, while
    // videoHistoryTile() passes a temporary that is gone once the card is made.
    const CourseRecordData video = entry.videoData;
    const AllCourseData course = entry.courseData;
    auto* card = new VideoHistoryCard([context, video, course] {
        // The recorded-video flow the content lists start.
        ContentOpeners::standard().video(context, video, course);
    });
    card->setObjectName(QStringLiteral("videoHistoryTile"));
    // As tall as its thumbnail: the list's spare height stays below the tiles.
    card->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    card->setCursor(Qt::PointingHandCursor);
    auto* shadow = new QGraphicsDropShadowEffect(card);
    shadow->setColor(QColor(0, 0, 0, 0x30));
    shadow->setBlurRadius(6.7 * 2);
    // With no offset the shadow spreads evenly on all four sides of the card.
    shadow->setOffset(0, 0);
    card->setGraphicsEffect(shadow);
    auto* row = new QHBoxLayout(card);
    row->setContentsMargins(5, 5, 10, 5);
    row->setSpacing(13);
    auto* thumbnail = new ImageBuilder({.imageUrl = courseText(video.thumbnail),
                                        .fit = BoxFit::Cover,
                                        .height = kHistoryThumbHeight,
                                        .width = kHistoryThumbWidth,
                                        .radius = 6});
    thumbnail->setFixedSize(kHistoryThumbWidth, kHistoryThumbHeight);
    row->addWidget(thumbnail);
    auto* column = new QVBoxLayout;
    column->setSpacing(0);
    // This stretch and the one after the progress bar centre the text block against the thumbnail.
    column->addStretch();
    const QString title = courseText(video.title);
    column->addWidget(course_widgets::label(title.isEmpty() ? QStringLiteral("Unknown Video") : title,
                                            {.fontSize = 12, .fontWeight = 600}, 2));
    column->addSpacing(20);
    column->addWidget(new WatchedProgress(courseText(video.duration), courseText(video.currentPosition)));
    column->addStretch();
    row->addLayout(column, 1);
    return card;
}

} // namespace

RecentActivityScreen::RecentActivityScreen(QWidget* parent) : tk::Screen(parent)
{
    setObjectName(QStringLiteral("RecentActivityScreen"));
}

QWidget* RecentActivityScreen::videoHistoryTile(const QWidget* context, int index, const tk::Json& entry)
{
    auto* cell = new QWidget;
    auto* margin = new QVBoxLayout(cell);
    // The gap of 10 below a tile belongs to the cell, not to the list's spacing, so that an entry
    // without a card can give it up.
    margin->setContentsMargins(0, 0, 0, 10);
    try {
        margin->addWidget(videoHistoryCard(context, VideoHistoryData::fromJson(entry)));
    } catch (const std::exception& error) {
        dLog(QStringLiteral("Error building video history tile at index ") + QString::number(index) +
             QStringLiteral(": ") + QString::fromUtf8(error.what()));
        // The cell is still returned, but with no card and no margin it takes up no height between
        // its neighbours.
        margin->setContentsMargins(0, 0, 0, 0);
    }
    return cell;
}

QWidget* RecentActivityScreen::build()
{
    QWidget* body = nullptr;
    // Whatever throws on the way, body ends up set: it is assigned only once a view is complete,
    // and the catch fills it otherwise.
    try {
        const tk::Json entries = storedVideoHistory();
        // Also reached when the stored text could not be parsed, so a damaged history reads as "No
        // recent activity" and not as an error.
        if (entries.empty()) {
            body = new NoData(QStringLiteral("No recent activity"), NoDataScreenType::defaultType);
        } else {
            auto* list = new QWidget;
            list->setObjectName(QStringLiteral("videoHistoryList"));
            auto* column = new QVBoxLayout(list);
            column->setContentsMargins(16, 8, 16, 8);
            column->setSpacing(0);
            for (std::size_t i = 0; i < entries.size(); ++i)
                column->addWidget(videoHistoryTile(this, int(i), entries[i]));
            // Takes up the spare height, which keeps a short list at the top.
            column->addStretch();
            QScrollArea* scroll = course_widgets::verticalScroll(list);
            scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            body = scroll;
        }
    } catch (const std::exception& error) {
        body = new NoData(QStringLiteral("Error loading recent activity: ") + QString::fromUtf8(error.what()),
                          NoDataScreenType::defaultType);
    }
    return new CustomScaffold({.body = body, .title = QStringLiteral("Recent Activity")});
}
