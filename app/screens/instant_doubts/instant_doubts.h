#pragma once

#include "platform/image_picker/image_picker.h"
#include "toolkit/widgets/screen.h"

#include <QPointer>
#include <QString>

#include <qcoro/qcorotask.h>

struct MaterialIcon;

// Where an instant doubt starts: the student takes a picture of the question
// ("Click an image") or picks one ("Select from gallery"); the picture is
// uploaded, sent to the app-wide AskDoubtBloc, and ViewAnswersListScreen
// opens. Nothing picked says "No Image selected"; a source that cannot be
// used (no camera) says why; a failed upload has said so itself and opens
// nothing. While a pick or an upload runs, further taps do nothing.
class InstantDoubts final : public tk::Screen {
    Q_OBJECT

public:
    explicit InstantDoubts(QString title, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(InstantDoubts)

protected:
    [[nodiscard]] QWidget* build() override;

private:
    // One picture source: the icon in two circles, which take the tap, over
    // the label.
    [[nodiscard]] QWidget* buildSelectImageFromCameraTile(MaterialIcon icon, os::ImageSource source,
                                                          const QString& label);
    static QCoro::Task<> askWithPicture(QPointer<InstantDoubts> self, os::ImageSource source);

    const QString m_title;
    bool m_busy = false;
};
