#include "app/ui/tiles/folder_level_courses/folder_card_parts.h"

#include "app/helpers/asset_helper.h"
#include "app/helpers/ui_helper_links.h"
#include "app/models/app_link_type.h"
#include "app/models/courses/all_course_data.h"
#include "app/models/courses/course_text.h"
#include "app/ui/elided_text.h"
#include "app/ui/text_style_apply.h"
#include "toolkit/async/uncaught_error.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMovie>
#include <QPushButton>

#include <limits>

namespace folder_card_parts {
namespace {

QString rgba(quint32 argb)
{
    return QStringLiteral("rgba(%1, %2, %3, %4)")
        .arg((argb >> 16) & 0xFF)
        .arg((argb >> 8) & 0xFF)
        .arg(argb & 0xFF)
        .arg((argb >> 24) & 0xFF);
}

} // namespace

QWidget* name(const QString& text, const TextStyle& style, int maxLines)
{
    return new ElidedText(text, style, maxLines > 0 ? maxLines : std::numeric_limits<int>::max());
}

QLabel* text(const QString& text, const TextStyle& style, bool struckThrough)
{
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    applyTextStyle(label, style);
    if (struckThrough) {
        QFont font = label->font();
        font.setStrikeOut(true);
        label->setFont(font);
    }
    return label;
}

QWidget* pill(const QString& label, const TextStyle& style, quint32 background, QWidget* icon)
{
    auto* box = new QWidget;
    box->setObjectName(QStringLiteral("pill"));
    box->setAttribute(Qt::WA_StyledBackground);
    box->setStyleSheet(QStringLiteral("#pill { background: %1; border-radius: 10px; }").arg(rgba(background)));
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(8, 3, 8, 3);
    row->setSpacing(4);
    if (icon)
        row->addWidget(icon);
    row->addWidget(text(label, style));
    return box;
}

QWidget* button(const QString& label, const ButtonLook& look, std::function<void()> onTap)
{
    auto* made = new QPushButton(label);
    made->setCursor(Qt::PointingHandCursor);
    made->setMinimumHeight(36);
    const QString border = look.border ? QStringLiteral("1px solid %1").arg(rgba(look.border)) : QStringLiteral("none");
    made->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %2; border: %3; border-radius: %4px;"
                                       " font-size: 16px; font-weight: %5; padding: 6px 12px; }")
                            .arg(rgba(look.fill), rgba(look.label), border)
                            .arg(look.radius)
                            .arg(look.bold ? 700 : 400));
    QObject::connect(made, &QPushButton::clicked, made, [onTap = std::move(onTap)] { tk::guarded(onTap); });
    return made;
}

QWidget* shareControl(const AllCourseData& course)
{
    return UIHelper::buildShareWidget(AppLinkType::folderCourse, courseText(course.id), courseText(course.courseName));
}

QLabel* newBadge(int height)
{
    auto* badge = new QLabel;
    badge->setObjectName(QStringLiteral("newBadge"));
    auto* movie = new QMovie(AssetHelper::newGif().resourcePath(), QByteArray(), badge);
    const QSize frame = movie->jumpToFrame(0) ? movie->currentImage().size() : QSize(1, 1);
    movie->setScaledSize(QSize(frame.width() * height / std::max(1, frame.height()), height));
    badge->setMovie(movie);
    badge->setFixedSize(movie->scaledSize());
    movie->start();
    return badge;
}

} // namespace folder_card_parts
