/*
 * Asks the bloc for a video's chapters and turns its states into widgets. build() sends one fetch
 * event made from the constructor's ids, then returns a builder whose callback hands a loaded list
 * to chapterList(). That function puts a fixed heading and divider over a scrolling column of
 * rows. The tap callback travels unchanged from the constructor through chapterList() into each
 * row.
 */
#include "app/ui/video_timestamp.h"

#include "app/blocs/video_timestamp/video_timestamp_bloc.h"
#include "app/screens/courses/course_widgets.h"
#include "app/ui/video_timestamp_item.h"
#include "app/ui/widget_colors.h"
#include "toolkit/provider/provider_scope.h"
#include "toolkit/widgets/bloc_builder.h"

#include <QScrollArea>
#include <QVBoxLayout>

namespace {

const QColor kChapterDividerColor(0xE0, 0xE0, 0xE0);

QWidget* chapterList(const QList<VideoTimestampModel>& timestamps, const VideoTimestamp::OnChapter& onTap)
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("videoTimestamps"));
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* heading = course_widgets::label(QStringLiteral("Transcripts"),
                                          {.color = tk::Color(0xFF000000), .fontSize = 16, .fontWeight = 600});
    heading->setContentsMargins(12, 10, 12, 8);
    column->addWidget(heading);
    auto* divider = new QWidget;
    divider->setFixedHeight(1);
    fillBackground(divider, kChapterDividerColor);
    column->addWidget(divider);

    auto* rows = new QWidget;
    auto* rowColumn = new QVBoxLayout(rows);
    rowColumn->setContentsMargins(0, 0, 0, 0);
    rowColumn->setSpacing(0);
    for (const VideoTimestampModel& timestamp : timestamps)
        rowColumn->addWidget(new VideoTimestampItem(timestamp, onTap));
    // Takes the spare height, so a short list keeps its rows together at the top.
    rowColumn->addStretch();
    // Only the rows scroll; the factor 1 gives them the height left under the heading and divider.
    column->addWidget(course_widgets::verticalScroll(rows), 1);
    return page;
}

} // namespace

VideoTimestamp::VideoTimestamp(QString itemId, QString videoId, bool isFolderWise, OnChapter onTap, QWidget* parent)
    : tk::Screen(parent),
      m_itemId(std::move(itemId)),
      m_videoId(std::move(videoId)),
      m_isFolderWise(isFolderWise),
      m_onTap(std::move(onTap))
{
    setObjectName(QStringLiteral("VideoTimestamp"));
}

QString VideoTimestamp::itemTypeFor(bool isFolderWise)
{
    return isFolderWise ? QStringLiteral("10") : QStringLiteral("1");
}

QWidget* VideoTimestamp::build()
{
    auto& bloc = tk::read<VideoTimestampBloc>(this);
    // Sent outside the builder's callback, so drawing a new state does not fetch again.
    bloc.add(
        FetchVideoTimestampEvent{.itemId = m_itemId, .videoId = m_videoId, .itemType = itemTypeFor(m_isFolderWise)});
    return new tk::BlocBuilder<VideoTimestampState>(bloc, [this](const VideoTimestampState& state, QWidget*) {
        const auto* loaded = std::get_if<VideoTimestampLoaded>(&state);
        // The null test comes first, as get_if gives null for any other state.
        if (!loaded || loaded->timestamps.isEmpty())
            return new QWidget;
        return chapterList(loaded->timestamps, m_onTap);
    });
}
