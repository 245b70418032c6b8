/*
 * Builds the parts that comment and reply cards have in common: the row with avatar, name and
 * time, and the text below it. The string functions do the formatting and headerRow() puts their
 * results into labels. Nothing is kept between calls, and the caller places the returned widgets
 * in its own layout.
 */
#include "app/screens/common_comments_screen/comment_header.h"

#include "app/helpers/ui_helper_dates.h"
#include "app/screens/courses/course_widgets.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QStringList>

namespace {

constexpr int kAvatarSize = 26;

} // namespace

namespace comment_header {

QString capitalizedName(const QString& name)
{
    QStringList words = name.split(u' ');
    // Leading, trailing or doubled blanks give empty words in the split. They are left alone, so
    // join() puts the same blanks back.
    for (QString& word : words) {
        if (!word.isEmpty())
            word = word.left(1).toUpper() + word.mid(1).toLower();
    }
    return words.join(u' ');
}

QString avatarLetter(const QString& name)
{
    const QString trimmed = name.trimmed();
    return trimmed.isEmpty() ? QString() : trimmed.left(1).toUpper();
}

QString postedTime(qint64 postedAtMs)
{
    return UIHelper::getFormattedDate(QDateTime::fromMSecsSinceEpoch(postedAtMs).toLocalTime(),
                                      QStringLiteral("hh:mm a"));
}

QWidget* headerRow(const QString& userName, std::optional<qint64> postedAt)
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    QLabel* avatar = course_widgets::label(avatarLetter(userName),
                                           {.color = tk::Color(0xFFFFFFFF), .fontSize = 12, .fontWeight = 600});
    avatar->setObjectName(QStringLiteral("commentAvatar"));
    avatar->setAlignment(Qt::AlignCenter);
    avatar->setFixedSize(kAvatarSize, kAvatarSize);
    // Half the side as radius turns the square into a circle: 26 / 2 gives 13px. The object name
    // in the selector limits the style to the avatar.
    avatar->setStyleSheet(
        QStringLiteral("#commentAvatar { background: black; border-radius: %1px; }").arg(kAvatarSize / 2));
    layout->addWidget(avatar);
    layout->addWidget(course_widgets::label(capitalizedName(userName),
                                            {.color = tk::Color(0xFF212121), .fontSize = 14, .fontWeight = 600}));
    if (postedAt)
        layout->addWidget(
            course_widgets::label(postedTime(*postedAt), {.color = tk::Color(0xFF9E9E9E), .fontSize = 12}));
    // Takes the spare width, so the labels stay together at the left with or without a time.
    layout->addStretch();
    return row;
}

QWidget* commentText(const std::optional<QString>& text)
{
    QLabel* label = course_widgets::label(text.value_or(QString()), {.color = tk::Color(0xFF424242), .fontSize = 14});
    label->setWordWrap(true);
    // QLabel's default format detects rich text by itself; plain text shows any tags in a comment
    // as they were typed.
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace comment_header
