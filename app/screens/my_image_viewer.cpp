/*
 * Fills itself with a scaffold around a zoomable network image; the zero margins let the scaffold
 * reach the widget's edges, and the image gets its loading view here.
 */
#include "app/screens/my_image_viewer.h"

#include "app/screens/custom_scaffold.h"
#include "app/ui/loading.h"
#include "app/ui/zoomable_network_image.h"

#include <QVBoxLayout>

MyImageViewer::MyImageViewer(const QString& imageUrl, const QString& title, QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(
        new CustomScaffold({.body = new ZoomableNetworkImage({.imageUrl = imageUrl, .loadingView = new Loading}),
                            .safeArea = true,
                            .title = title}));
}
