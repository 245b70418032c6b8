#include "app/ui/chat_bubbles/chat_bubble_parts.h"

#include "app/helpers/ui_helper_messages.h"
#include "app/ui/image_builder.h"
#include "app/ui/material_icon_view.h"
#include "app/ui/tappable_card.h"
#include "app/ui/text_style_apply.h"

#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace ChatBubbleParts {
namespace {

constexpr MaterialIcon kFullScreenIcon{0xE5D0}; // fullscreen
constexpr int kChatImageSide = 200;
constexpr double kChatImageRadius = 15;
constexpr int kFullScreenButtonSide = 30;

} // namespace

QWidget* column(const QString& name, QVBoxLayout** layout)
{
    auto* box = new QWidget;
    box->setObjectName(name);
    *layout = new QVBoxLayout(box);
    (*layout)->setContentsMargins(0, 0, 0, 0);
    (*layout)->setSpacing(0);
    return box;
}

QWidget* icon(MaterialIcon glyph, int size, const QColor& color, std::function<void()> onTap)
{
    auto* view = new MaterialIconView(glyph, size, color);
    if (!onTap)
        return view;
    auto* button = new TappableCard(std::move(onTap));
    button->setCursor(Qt::PointingHandCursor);
    auto* layout = new QVBoxLayout(button);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view);
    return button;
}

QWidget* chatImage(const QString& imageUrl, const QColor& textColor)
{
    auto* box = new QWidget;
    box->setObjectName(QStringLiteral("chatImage"));
    auto* stack = new QGridLayout(box);
    stack->setContentsMargins(0, 0, 0, 0);
    auto* unavailable = new QLabel(QStringLiteral("Image not available "));
    unavailable->setObjectName(QStringLiteral("imageNotAvailable"));
    unavailable->setAlignment(Qt::AlignCenter);
    applyTextStyle(unavailable, {.color = tk::Color(textColor.rgba())});
    auto* image = new ImageBuilder({
        .imageUrl = imageUrl,
        .height = kChatImageSide,
        .width = kChatImageSide,
        .loadingView = unavailable,
        .radius = kChatImageRadius,
    });
    stack->addWidget(image, 0, 0);
    QWidget* button = icon(kFullScreenIcon, kFullScreenButtonSide, Qt::white, [box = QPointer<QWidget>(box), imageUrl] {
        if (box)
            UIHelper::showFullScreenImage(box, imageUrl);
    });
    button->setObjectName(QStringLiteral("fullScreenButton"));
    stack->addWidget(button, 0, 0, Qt::AlignTop | Qt::AlignRight);
    return box;
}

QWidget* userTimeLabel(const QString& timeLabel)
{
    auto* label = new QLabel(QStringLiteral("  ") + timeLabel);
    label->setObjectName(QStringLiteral("timeLabel"));
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignRight);
    applyTextStyle(label, {.color = tk::Color(0xFFFFFFFF), .fontSize = 14});
    return label;
}

} // namespace ChatBubbleParts
