#pragma once

#include <QString>
#include <QWidget>

// A page with the common app bar titled `title` over the server picture at
// `imageUrl`, zoomable between fitting the page and four times covering it;
// the loading spinner shows until the picture has arrived.
class MyImageViewer final : public QWidget {
    Q_OBJECT

public:
    MyImageViewer(const QString& imageUrl, const QString& title, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(MyImageViewer)
};
