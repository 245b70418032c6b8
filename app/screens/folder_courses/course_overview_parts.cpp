#include "app/screens/folder_courses/course_overview_parts.h"

#include "app/screens/courses/course_widgets.h"
#include "app/screens/players/general_video_player.h"
#include "app/ui/material_icon_view.h"
#include "app/ui/ratio_box.h"
#include "app/ui/tappable_card.h"

#include <QLabel>
#include <QPointer>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace course_overview_parts {
namespace {

constexpr MaterialIcon kCoverPlayIcon{0xE1C4};

} // namespace

QWidget* demoVideo(const QString& videoUrl, const QString& thumbnail)
{
    auto* frame = new QWidget;
    frame->setObjectName(QStringLiteral("courseDemoVideo"));
    auto* stack = new QStackedLayout(frame);
    stack->setContentsMargins(0, 0, 0, 0);
    const QPointer<QWidget> holder = frame;
    auto* cover = new TappableCard([holder, stack, videoUrl] {
        if (!holder || stack->count() > 1)
            return;
        stack->addWidget(new GeneralVideoPlayer({.videoUrl = videoUrl, .showAppBar = false, .autoPlay = true}));
        stack->setCurrentIndex(1);
    });
    cover->setObjectName(QStringLiteral("courseDemoVideoCover"));
    auto* coverStack = new QStackedLayout(cover);
    coverStack->setStackingMode(QStackedLayout::StackAll);
    auto* play = new MaterialIconView(kCoverPlayIcon, 56, Qt::white);
    auto* centred = new QWidget;
    auto* centring = new QVBoxLayout(centred);
    centring->addWidget(play, 0, Qt::AlignCenter);
    coverStack->addWidget(centred);
    coverStack->addWidget(course_widgets::thumbnail(thumbnail, 8));
    stack->addWidget(cover);
    return new AspectRatioBox(16.0 / 9.0, frame);
}

QLabel* heading(const QString& text, int size)
{
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setStyleSheet(QStringLiteral("font-size: %1px; font-weight: bold; color: black;").arg(size));
    return label;
}

QLabel* struckText(const QString& text)
{
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setObjectName(QStringLiteral("overviewMrp"));
    QFont font = label->font();
    font.setStrikeOut(true);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("color: #757575; font-size: 15px;"));
    return label;
}

QLabel* pill(const QString& text, quint32 background)
{
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setObjectName(QStringLiteral("overviewDiscount"));
    label->setStyleSheet(QStringLiteral("background: %1; color: white; border-radius: 10px; padding: 2px 8px; "
                                        "font-size: 13px;")
                             .arg(QColor::fromRgba(background).name(QColor::HexArgb)));
    return label;
}

} // namespace course_overview_parts
