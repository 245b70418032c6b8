#include "app/ui/chat_bubbles/admin_live_class_chat_bubble.h"

#include "app/helpers/live_video_helper.h"
#include "app/helpers/ui_helper_noe.h"
#include "app/models/live/chat_data.h"
#include "app/models/live/course_live_data.h"
#include "app/ui/chat_bubbles/chat_bubble_parts.h"
#include "app/ui/chat_bubbles/chat_text_renderer.h"
#include "app/ui/image_builder.h"
#include "app/ui/tappable_card.h"
#include "toolkit/async/detach.h"

#include <QGridLayout>
#include <QPointer>
#include <QVBoxLayout>

#include <memory>

namespace {

constexpr MaterialIcon kLiveTvIcon{0xE639};         // live_tv
constexpr MaterialIcon kLivePlayCircleIcon{0xE38C}; // play_circle_filled
constexpr int kLiveIconSide = 50;
constexpr int kLiveThumbnailSide = 200;

} // namespace

QWidget* adminLiveClassChatBubble(const ChatData& chat)
{
    QVBoxLayout* layout = nullptr;
    QWidget* bubble = ChatBubbleParts::column(QStringLiteral("AdminLiveClassChatBubble"), &layout);
    const CourseLiveData live = CourseLiveData::fromChat(chat);
    const bool folderWise = chat.folderWiseCourse.value_or(false);
    auto context = std::make_shared<QPointer<QWidget>>(bubble);
    const auto open = [context, live, folderWise] {
        if (*context)
            tk::detach(LiveVideoHelper::videoClick(*context, live, folderWise));
    };
    const QString thumbnail = chat.image.value_or(QString());
    if (UIHelper::isStringNOE(thumbnail)) {
        QWidget* icon = ChatBubbleParts::icon(kLiveTvIcon, kLiveIconSide, Qt::black, open);
        icon->setObjectName(QStringLiteral("liveClassButton"));
        layout->addWidget(icon, 0, Qt::AlignLeft);
    } else {
        auto* stack = new TappableCard(open);
        stack->setCursor(Qt::PointingHandCursor);
        auto* grid = new QGridLayout(stack);
        grid->setContentsMargins(0, 0, 0, 0);
        grid->addWidget(
            new ImageBuilder(
                {.imageUrl = thumbnail, .height = kLiveThumbnailSide, .width = kLiveThumbnailSide, .radius = 0}),
            0, 0);
        stack->setObjectName(QStringLiteral("liveClassButton"));
        grid->addWidget(ChatBubbleParts::icon(kLivePlayCircleIcon, kLiveIconSide, Qt::white), 0, 0, Qt::AlignCenter);
        layout->addWidget(stack, 0, Qt::AlignLeft);
    }
    if (const QString caption = chat.userComment.value_or(QString()); !UIHelper::isStringNOE(caption))
        layout->addWidget(ChatTextRenderer::build(caption));
    return bubble;
}
