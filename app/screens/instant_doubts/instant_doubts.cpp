/*
 * Turns a tap on one of two picture sources into a doubt request. build() makes a tile for the
 * camera and one for the gallery, and both start the same coroutine, askWithPicture(), with their
 * own source. It picks, uploads, hands the picture's address to AskDoubtBloc and opens the
 * answers, in that order. The screen may be closed during either wait, so the coroutine holds it
 * by a guarded pointer and checks it after each. m_busy is shared by both tiles, so one running
 * request blocks the other source too.
 */
#include "app/screens/instant_doubts/instant_doubts.h"

#include "app/blocs/ask_doubt/ask_doubt_bloc.h"
#include "app/config/style/material_icon.h"
#include "app/helpers/page_route.h"
#include "app/helpers/ui_helper_messages.h"
#include "app/screens/courses/course_widgets.h"
#include "app/screens/custom_scaffold.h"
#include "app/screens/doubts/doubt_picture_upload.h"
#include "app/screens/instant_doubts/view_answers_list_screen.h"
#include "app/ui/material_icon_view.h"
#include "app/ui/tappable_card.h"
#include "toolkit/async/detach.h"
#include "toolkit/provider/provider_scope.h"

#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

#include <exception>

namespace {

constexpr MaterialIcon kCameraSourceIcon{0xE3B0};
constexpr MaterialIcon kGallerySourceIcon{0xE3F4};
constexpr int kSourceSideMargin = 15;
constexpr int kSourceGap = 20;
constexpr int kSourceOuterRadius = 100;
constexpr int kSourceInnerRadius = 60;
constexpr int kSourceIconSize = 50;
const QColor kSourceCircleColor(0, 0, 0, 26);

// The two concentric translucent circles of a picture source, its icon in
// their centre; the whole square takes the tap.
class PictureSourceCircles final : public TappableCard {
public:
    PictureSourceCircles(MaterialIcon icon, std::function<void()> onTap) : TappableCard(std::move(onTap))
    {
        // The square is 200 by 200, just enough for the outer circle of radius 100.
        setFixedSize(2 * kSourceOuterRadius, 2 * kSourceOuterRadius);
        setCursor(Qt::PointingHandCursor);
        auto* centre = new QVBoxLayout(this);
        centre->setContentsMargins(0, 0, 0, 0);
        centre->addWidget(new MaterialIconView(icon, kSourceIconSize, Qt::black), 0, Qt::AlignCenter);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(kSourceCircleColor);
        const QPointF middle = QRectF(rect()).center();
        // The circles are filled one over the other with the same colour. At alpha 26 of 255 the
        // ring covers about 10 percent and the middle, painted twice, about 19 percent, which is
        // what sets the inner circle apart.
        for (const int radius : {kSourceOuterRadius, kSourceInnerRadius})
            painter.drawEllipse(middle, radius, radius);
    }
};

} // namespace

InstantDoubts::InstantDoubts(QString title, QWidget* parent) : tk::Screen(parent), m_title(std::move(title))
{
    setObjectName(QStringLiteral("InstantDoubts"));
}

QWidget* InstantDoubts::build()
{
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(kSourceSideMargin, kSourceSideMargin, kSourceSideMargin, kSourceSideMargin);
    column->setSpacing(kSourceGap);
    QLabel* hint =
        course_widgets::label(QStringLiteral("Just upload the question image and get video solutions instantly"),
                              {.color = tk::Color(0xFF9E9E9E), .fontSize = 14, .fontWeight = 500});
    hint->setWordWrap(true);
    column->addWidget(hint);
    column->addWidget(
        buildSelectImageFromCameraTile(kCameraSourceIcon, os::ImageSource::camera, QStringLiteral("Click an image")));
    column->addWidget(buildSelectImageFromCameraTile(kGallerySourceIcon, os::ImageSource::gallery,
                                                     QStringLiteral("Select from gallery")));
    column->addStretch();
    return new CustomScaffold({.body = course_widgets::verticalScroll(content), .title = m_title});
}

QWidget* InstantDoubts::buildSelectImageFromCameraTile(MaterialIcon icon, os::ImageSource source, const QString& label)
{
    auto* tile = new QFrame;
    const QString name =
        source == os::ImageSource::camera ? QStringLiteral("cameraSourceTile") : QStringLiteral("gallerySourceTile");
    tile->setObjectName(name);
    // The rule is tied to the tile's object name, so the grey background and round corners stay on
    // the tile and are not taken over by the labels inside it. The name in the rule must match the
    // one set above.
    tile->setStyleSheet(QStringLiteral("#%1 { background: rgba(0, 0, 0, 38); border-radius: 12px; }").arg(name));
    auto* column = new QVBoxLayout(tile);
    column->setContentsMargins(kSourceSideMargin, kSourceSideMargin, kSourceSideMargin, kSourceSideMargin);
    column->setSpacing(10);
    // The lambda only starts the coroutine and does not wait for it. The guarded pointer and the
    // source are passed as arguments, which the coroutine copies into its own frame, so it does
    // not depend on the lambda staying alive.
    auto* circles = new PictureSourceCircles(
        icon, [self = QPointer<InstantDoubts>(this), source] { tk::detach(askWithPicture(self, source)); });
    circles->setObjectName(QStringLiteral("pictureSourceCircles"));
    circles->setAccessibleName(label);
    column->addWidget(circles, 0, Qt::AlignHCenter);
    QLabel* caption = course_widgets::label(label, {.color = tk::Color(0xFF000000), .fontSize = 14, .fontWeight = 600});
    caption->setAlignment(Qt::AlignCenter);
    column->addWidget(caption);
    return tile;
}

// It is static and takes the screen as a guarded pointer by value, since a member coroutine would
// be left with a dangling this once the screen is destroyed.
QCoro::Task<> InstantDoubts::askWithPicture(QPointer<InstantDoubts> self, os::ImageSource source)
{
    // The exchange tests and sets the flag in one step. From here on, each way out with the screen
    // still alive must clear it, or both tiles stay dead.
    if (!self || std::exchange(self->m_busy, true))
        co_return;
    std::optional<QString> picked;
    QString problem;
    try {
        picked = co_await os::ImagePicker::shared().pickImage(source, self);
    } catch (const std::exception& error) {
        // The text is only kept here and shown further down, after the check that the screen still
        // exists. picked stays empty, so a failure takes the same path as a cancelled pick.
        problem = QString::fromUtf8(error.what());
    }
    if (!self)
        co_return;
    // An empty problem means the picker returned without a picture; otherwise its error text is
    // shown instead.
    if (!picked) {
        self->m_busy = false;
        UIHelper::showMessage(self, problem.isEmpty() ? QStringLiteral("No Image selected") : problem);
        co_return;
    }
    const QPointer<QWidget> context = self.data();
    const std::optional<QString> uploaded = co_await uploadDoubtPicture(context, picked);
    if (!self)
        co_return;
    // Cleared before the result is looked at, so that the student can try again after a failed
    // upload.
    self->m_busy = false;
    // A failed upload has told the student.
    if (!uploaded)
        co_return;
    // The request is added before the answers screen is made, and the bloc is looked up from this
    // screen, which must therefore sit under its provider.
    tk::read<AskDoubtBloc>(self).add(LoadApi{.imageUrl = *uploaded});
    moveTo(self, new ViewAnswersListScreen);
}
