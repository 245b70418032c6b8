#include "app/ui/pdf_option_bottom_sheet.h"

#include "app/helpers/asset_helper.h"
#include "app/ui/picture_or_icon.h"
#include "toolkit/async/uncaught_error.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QToolButton>

namespace {

constexpr int kPdfOptionSize = 72;

QToolButton* pdfOption(const AssetImage& picture, const QString& name, std::function<void()> onTap)
{
    auto* button = new QToolButton;
    button->setObjectName(name);
    button->setIcon(
        QIcon(pictureOrIconPixmap(picture, kPdfOptionSize, listActionIconColor(), button->devicePixelRatioF())));
    button->setIconSize(QSize(kPdfOptionSize, kPdfOptionSize));
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    QObject::connect(button, &QToolButton::clicked, button, [onTap = std::move(onTap)] { tk::guarded(onTap); });
    return button;
}

} // namespace

PdfOptionBottomSheet::PdfOptionBottomSheet(bool hasFirst, bool hasSecond, std::function<void()> onFirst,
                                           std::function<void()> onSecond, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("PdfOptionBottomSheet"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(20, 20, 20, 20);
    row->addStretch();
    if (hasFirst)
        row->addWidget(pdfOption(AssetHelper::viewPdfOne(), QStringLiteral("firstPdf"), std::move(onFirst)));
    if (hasSecond)
        row->addWidget(pdfOption(AssetHelper::viewPdfTwo(), QStringLiteral("secondPdf"), std::move(onSecond)));
    row->addStretch();
}
