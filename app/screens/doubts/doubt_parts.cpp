#include "app/screens/doubts/doubt_parts.h"

#include "app/helpers/ui_helper_dates.h"
#include "app/helpers/ui_helper_messages.h"
#include "app/helpers/ui_helper_text.h"
#include "app/screens/courses/course_widgets.h"
#include "app/screens/doubts/round_icon_button.h"
#include "app/ui/image_builder.h"
#include "app/ui/letter_avatar.h"
#include "app/ui/text_style_apply.h"
#include "toolkit/navigation/navigator.h"
#include "toolkit/navigation/route.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>

namespace doubt_parts {
namespace {

constexpr int kDoubtAvatarRadius = 18;
constexpr MaterialIcon kDoubtDeleteIcon{0xE872};     // delete
constexpr MaterialIcon kDoubtFullScreenIcon{0xE5D0}; // fullscreen
constexpr MaterialIcon kDoubtCloseIcon{0xE5CD};      // close
constexpr int kDoubtDeleteSide = 32;
constexpr int kDoubtFullScreenSide = 32;
constexpr double kDoubtPictureRadius = 10;
const QColor kDoubtDarkGrey(0x42, 0x42, 0x42);
const QColor kDoubtLightGrey(0x9E, 0x9E, 0x9E);

// A label on a light grey rounded box, painted rather than styled.
class DoubtChip final : public QLabel {
public:
    explicit DoubtChip(const QString& text) : QLabel(text)
    {
        setObjectName(QStringLiteral("doubtTeacherChip"));
        setTextFormat(Qt::PlainText);
        setContentsMargins(10, 4, 10, 4);
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        {
            QPainter painter(this);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(0xEE, 0xEE, 0xEE));
            painter.drawRoundedRect(QRectF(rect()), height() / 2.0, height() / 2.0);
        }
        QLabel::paintEvent(event);
    }
};

// A picture file painted to fill its box, 16:9 unless the box is fixed.
class DoubtLocalPicture final : public QWidget {
public:
    explicit DoubtLocalPicture(const QString& path) : m_image(path)
    {
        setObjectName(QStringLiteral("chosenPicture"));
        QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
    }

    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override { return width * 9 / 16; }
    [[nodiscard]] QSize sizeHint() const override { return {320, 180}; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        QPainterPath clip;
        clip.addRoundedRect(QRectF(rect()), kDoubtPictureRadius, kDoubtPictureRadius);
        painter.setClipPath(clip);
        if (m_image.isNull()) {
            painter.fillRect(rect(), QColor(0xE0, 0xE0, 0xE0));
            return;
        }
        const QSize scaled = m_image.size().scaled(size(), Qt::KeepAspectRatioByExpanding);
        QRect target(QPoint(0, 0), scaled);
        target.moveCenter(rect().center());
        painter.drawImage(target, m_image);
    }

private:
    QImage m_image;
};

QString ageOf(const QDateTime& postedAt)
{
    return postedAt.isValid() ? UIHelper::getTimePassed(postedAt.toString(Qt::ISODateWithMs)) : QString();
}

} // namespace

QWidget* avatar(const QString& userName)
{
    auto* letter = new LetterAvatar(UIHelper::getNameFirsrLater(userName), 2 * kDoubtAvatarRadius);
    letter->setObjectName(QStringLiteral("doubtAvatar"));
    applyTextStyle(letter, {.fontSize = 17, .fontWeight = 600});
    return letter;
}

QWidget* authorRow(const QString& userName, const QDateTime& postedAt, std::function<void()> onDelete,
                   const QString& deleteName)
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addWidget(avatar(userName));
    QLabel* name =
        course_widgets::label(userName, {.color = tk::Color(kDoubtDarkGrey.rgba()), .fontSize = 14, .fontWeight = 600});
    name->setObjectName(QStringLiteral("doubtAuthor"));
    layout->addWidget(name);
    layout->addWidget(
        course_widgets::label(QStringLiteral("•"), {.color = tk::Color(kDoubtLightGrey.rgba()), .fontSize = 12}));
    QLabel* age = course_widgets::label(ageOf(postedAt), {.color = tk::Color(kDoubtLightGrey.rgba()), .fontSize = 12});
    age->setObjectName(QStringLiteral("doubtAge"));
    layout->addWidget(age);
    layout->addStretch();
    if (onDelete) {
        layout->addWidget(
            new RoundIconButton({.icon = kDoubtDeleteIcon, .side = kDoubtDeleteSide, .glyph = QColor(0x75, 0x75, 0x75)},
                                deleteName, QStringLiteral("Delete"), std::move(onDelete)));
    }
    return row;
}

QWidget* teacherChip(const QString& teacherName)
{
    auto* chipRow = new QWidget;
    auto* layout = new QHBoxLayout(chipRow);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* chip = new DoubtChip(teacherName);
    applyTextStyle(chip, {.color = tk::Color(0xFF424242), .fontSize = 11.5, .fontWeight = 300});
    layout->addWidget(chip);
    layout->addStretch();
    return chipRow;
}

QWidget* doubtText(const QString& text)
{
    QLabel* label = course_widgets::label(text, {.color = tk::Color(0xFF212121), .fontSize = 15, .fontWeight = 600}, 0);
    label->setObjectName(QStringLiteral("doubtText"));
    label->setWordWrap(true);
    return label;
}

QWidget* picture(const QString& imageUrl)
{
    auto* box = new QWidget;
    box->setObjectName(QStringLiteral("doubtPicture"));
    auto* stack = new QGridLayout(box);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->addWidget(
        new ImageBuilder(
            {.imageUrl = imageUrl, .fit = BoxFit::Cover, .radius = kDoubtPictureRadius, .aspectRatio = 16.0 / 9.0}),
        0, 0);
    auto* fullScreen = new RoundIconButton(
        {.icon = kDoubtFullScreenIcon, .side = kDoubtFullScreenSide, .fill = QColor(0, 0, 0, 110)},
        QStringLiteral("fullScreenButton"), QStringLiteral("Full screen"), [box = QPointer<QWidget>(box), imageUrl] {
            if (box)
                UIHelper::showFullScreenImage(box, imageUrl);
        });
    stack->addWidget(fullScreen, 0, 0, Qt::AlignTop | Qt::AlignRight);
    return box;
}

QWidget* localPicture(const QString& path)
{
    return new DoubtLocalPicture(path);
}

QWidget* picturePreview(const QString& name, const QString& path, int removeSide, std::function<void()> onRemove)
{
    auto* box = new QWidget;
    box->setObjectName(name);
    auto* stack = new QGridLayout(box);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->addWidget(localPicture(path), 0, 0);
    stack->addWidget(new RoundIconButton(
                         {.icon = kDoubtCloseIcon, .side = removeSide, .fill = QColor(255, 255, 255, 120)},
                         QStringLiteral("removePictureButton"), QStringLiteral("Remove picture"), std::move(onRemove)),
                     0, 0, Qt::AlignTop | Qt::AlignRight);
    return box;
}

void clearLayout(QLayout* layout)
{
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (QWidget* widget = item->widget())
            widget->deleteLater();
        delete item;
    }
}

void closeRouteOf(const QWidget* content, std::any result)
{
    tk::Navigator& navigator = tk::Navigator::of(content);
    const tk::Route* top = navigator.currentRoute();
    if (top && top->content() && (top->content() == content || top->content()->isAncestorOf(content)))
        navigator.pop(std::move(result));
}

} // namespace doubt_parts
