#pragma once

#include "platform/image_picker/image_picker.h"
#include "toolkit/navigation/route_future.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <qcoro/qcorotask.h>

class QLabel;

// The picture chooser of the ask form and the comment sheet: "Choose from
// gallery" and "Take a Picture" side by side in a bottom sheet 200 points
// high. An option opens the image picker on its source; a picked picture
// closes the sheet with the file's path. A cancelled pick leaves the sheet
// open; a source that cannot be used (no camera) shows the picker's message
// under the options and leaves it open too.
class UploadMediaPopUp final : public QWidget {
    Q_OBJECT

public:
    // `screenHeight`: the window's height, which the options' pictures are a
    // share of.
    explicit UploadMediaPopUp(double screenHeight, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(UploadMediaPopUp)

    // Shows the chooser in the app's bottom sheet over `context`'s page; the
    // picked file's path, or nothing when the sheet was closed without one.
    static tk::RouteFuture<QString> show(const QWidget* context, bool isScrollControlled);

    // The sheet's own height, which the sheet that holds it asks for.
    [[nodiscard]] QSize sizeHint() const override;

private:
    [[nodiscard]] QWidget* option(const QString& name, const QString& picture, const QString& caption,
                                  os::ImageSource source, int pictureSide);
    static QCoro::Task<> pick(QPointer<UploadMediaPopUp> self, os::ImageSource source);

    QLabel* m_problem = nullptr;
    bool m_picking = false;
};
