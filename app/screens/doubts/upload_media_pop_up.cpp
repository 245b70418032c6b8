#include "app/screens/doubts/upload_media_pop_up.h"

#include "app/helpers/asset_helper.h"
#include "app/helpers/bottom_sheet_helper.h"
#include "app/helpers/logging_helper.h"
#include "app/screens/courses/course_widgets.h"
#include "app/screens/doubts/doubt_parts.h"
#include "app/ui/tappable_card.h"
#include "toolkit/async/detach.h"
#include "toolkit/media/media_query.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <any>
#include <cmath>
#include <stdexcept>

namespace {

constexpr int kPopUpHeight = 200;
constexpr double kOptionPictureShare = 0.05;

} // namespace

UploadMediaPopUp::UploadMediaPopUp(double screenHeight, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("UploadMediaPopUp"));
    setFixedHeight(kPopUpHeight);
    const int side = std::max(24, int(std::lround(screenHeight * kOptionPictureShare)));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 16);
    auto* row = new QHBoxLayout;
    column->addLayout(row);
    row->addStretch();
    row->addWidget(option(QStringLiteral("chooseFromGallery"), AssetHelper::gallery().assetName,
                          QStringLiteral("Choose from gallery"), os::ImageSource::gallery, side));
    row->addStretch();
    row->addWidget(option(QStringLiteral("takeAPicture"), AssetHelper::camera().assetName,
                          QStringLiteral("Take a Picture"), os::ImageSource::camera, side));
    row->addStretch();
    // Why the picker gave nothing (no camera, say), in the sheet, which
    // covers the page's messages.
    m_problem = course_widgets::label(QString(), {.color = tk::Color(0xFFC62828), .fontSize = 13});
    m_problem->setObjectName(QStringLiteral("pickerProblem"));
    m_problem->setAlignment(Qt::AlignCenter);
    m_problem->setWordWrap(true);
    m_problem->hide();
    column->addWidget(m_problem);
}

QSize UploadMediaPopUp::sizeHint() const
{
    return {QWidget::sizeHint().width(), kPopUpHeight};
}

tk::RouteFuture<QString> UploadMediaPopUp::show(const QWidget* context, bool isScrollControlled)
{
    const double height = tk::MediaQuery::of(context).size.height();
    return BottomSheetHelper().showCustomBottomSheet<QString>(context, isScrollControlled,
                                                              [height] { return new UploadMediaPopUp(height); });
}

QWidget* UploadMediaPopUp::option(const QString& name, const QString& picture, const QString& caption,
                                  os::ImageSource source, int pictureSide)
{
    const QPointer<UploadMediaPopUp> self = this;
    auto* card = new TappableCard([self, source] { tk::detach(pick(self, source)); });
    card->setObjectName(name);
    card->setCursor(Qt::PointingHandCursor);
    card->setAccessibleName(caption);
    auto* column = new QVBoxLayout(card);
    column->setSpacing(8);
    column->addWidget(course_widgets::assetIcon(picture, pictureSide), 0, Qt::AlignHCenter);
    QLabel* label = course_widgets::label(caption, {.color = tk::Color(0xFF000000), .fontSize = 15, .fontWeight = 500});
    label->setAlignment(Qt::AlignCenter);
    column->addWidget(label);
    return card;
}

QCoro::Task<> UploadMediaPopUp::pick(QPointer<UploadMediaPopUp> self, os::ImageSource source)
{
    if (!self || std::exchange(self->m_picking, true))
        co_return;
    std::optional<QString> picked;
    try {
        picked = co_await os::ImagePicker::shared().pickImage(source, self);
    } catch (const std::runtime_error& error) {
        if (self) {
            self->m_problem->setText(QString::fromStdString(error.what()));
            self->m_problem->show();
        }
    }
    if (!self)
        co_return;
    self->m_picking = false;
    if (!picked) {
        dLog(QStringLiteral("UploadMediaPopUp - no picture picked"));
        co_return;
    }
    doubt_parts::closeRouteOf(self, std::any(*picked));
}
