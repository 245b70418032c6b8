#include "app/ui/chat_bubbles/chat_attachment_bubbles.h"

#include "app/helpers/plain_link_screens.h"
#include "app/helpers/ui_helper_messages.h"
#include "app/helpers/ui_helper_noe.h"
#include "app/ui/chat_bubbles/chat_bubble_parts.h"
#include "app/ui/chat_bubbles/chat_text_renderer.h"
#include "app/ui/picture_or_icon.h"
#include "app/ui/tappable_card.h"

#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

#include <functional>
#include <memory>

namespace {

constexpr MaterialIcon kPlayCircleIcon{0xE38C}; // play_circle_filled
constexpr int kAttachmentIconSide = 50;
constexpr int kPdfIconSide = 55;
constexpr int kAttachmentGap = 20;
const AssetImage kPdfPicture{QStringLiteral("assets/images/pdf.png")};

using Open = std::function<void(const QWidget* context)>;

// A column named `name` that a tap anywhere on opens `open` from.
QWidget* tappableColumn(const QString& name, QVBoxLayout** layout, Open open)
{
    auto self = std::make_shared<QPointer<QWidget>>();
    auto* card = new TappableCard([self, open = std::move(open)] {
        if (*self)
            open(*self);
    });
    *self = card;
    card->setObjectName(name);
    card->setCursor(Qt::PointingHandCursor);
    *layout = new QVBoxLayout(card);
    (*layout)->setContentsMargins(0, 0, 0, 0);
    (*layout)->setSpacing(0);
    return card;
}

// The caption when it is not blank, then the gap every admin attachment ends with.
void addCaption(QVBoxLayout* layout, const QString& caption)
{
    if (!UIHelper::isStringNOE(caption))
        layout->addWidget(ChatTextRenderer::build(caption));
    layout->addSpacing(kAttachmentGap);
}

Open videoOpener(const QString& url)
{
    return [url](const QWidget* context) { PlainLinkScreens::openVideo(context, url); };
}

Open pdfOpener(const QString& url)
{
    return [url](const QWidget* context) { PlainLinkScreens::openPdf(context, url, QString()); };
}

QWidget* pdfIcon()
{
    QLabel* icon = pictureOrIconLabel(kPdfPicture, kPdfIconSide, QColor(0xFFE53935));
    icon->setObjectName(QStringLiteral("pdfIcon"));
    icon->setFixedSize(kPdfIconSide, kPdfIconSide);
    return icon;
}

} // namespace

QWidget* adminChatImageBubble(const QString& imageUrl, const QString& caption)
{
    QVBoxLayout* layout = nullptr;
    QWidget* bubble =
        tappableColumn(QStringLiteral("AdminChatImageBubble"), &layout,
                       [imageUrl](const QWidget* context) { UIHelper::showFullScreenImage(context, imageUrl); });
    layout->addWidget(ChatBubbleParts::chatImage(imageUrl, QColor(0xFF000000)));
    addCaption(layout, caption);
    return bubble;
}

QWidget* userChatImageBubble(const QString& imageUrl, const QString& timeLabel)
{
    QVBoxLayout* layout = nullptr;
    QWidget* bubble = ChatBubbleParts::column(QStringLiteral("UserChatImageBubble"), &layout);
    layout->addWidget(ChatBubbleParts::chatImage(imageUrl, Qt::white));
    layout->addWidget(ChatBubbleParts::userTimeLabel(timeLabel));
    return bubble;
}

QWidget* adminVideoChatBubble(const QString& url, const QString& caption)
{
    QVBoxLayout* layout = nullptr;
    QWidget* bubble = tappableColumn(QStringLiteral("AdminVideoChatBubble"), &layout, videoOpener(url));
    layout->addWidget(ChatBubbleParts::icon(kPlayCircleIcon, kAttachmentIconSide, Qt::black), 0, Qt::AlignLeft);
    addCaption(layout, caption);
    return bubble;
}

QWidget* userVideoChatBubble(const QString& url, const QString& timeLabel)
{
    QVBoxLayout* layout = nullptr;
    QWidget* bubble = tappableColumn(QStringLiteral("UserVideoChatBubble"), &layout, videoOpener(url));
    layout->addWidget(ChatBubbleParts::icon(kPlayCircleIcon, kAttachmentIconSide, Qt::white), 0, Qt::AlignLeft);
    layout->addWidget(ChatBubbleParts::userTimeLabel(timeLabel));
    return bubble;
}

QWidget* adminPdfChatBubble(const QString& url, const QString& caption)
{
    QVBoxLayout* layout = nullptr;
    QWidget* bubble = ChatBubbleParts::column(QStringLiteral("AdminPdfChatBubble"), &layout);
    QVBoxLayout* iconLayout = nullptr;
    QWidget* button = tappableColumn(QStringLiteral("pdfButton"), &iconLayout, pdfOpener(url));
    iconLayout->addWidget(pdfIcon());
    layout->addWidget(button, 0, Qt::AlignLeft);
    addCaption(layout, caption);
    return bubble;
}

QWidget* userPdfChatBubble(const QString& url, const QString& timeLabel)
{
    QVBoxLayout* layout = nullptr;
    QWidget* bubble = tappableColumn(QStringLiteral("UserPdfChatBubble"), &layout, pdfOpener(url));
    layout->addWidget(pdfIcon(), 0, Qt::AlignLeft);
    layout->addWidget(ChatBubbleParts::userTimeLabel(timeLabel));
    return bubble;
}
