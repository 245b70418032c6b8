/*
 * Runs each pick as a dialog that a coroutine opens, waits on and then reads the chosen path from.
 * Gallery and PDF picks share one file dialog routine, while the camera pick uses a dialog of its
 * own that closes once the picture is saved. The wait schedules the dialog's deletion before its
 * caller reads the result, so callers must read the path without awaiting anything else in
 * between. Dialogs are held through QPointer because a parent can delete them while they are open.
 */
#include "platform/image_picker/desktop_image_picker.h"

#include <QCamera>
#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QImageCapture>
#include <QLabel>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QPointer>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <QVideoWidget>

#include <qcoro/qcorosignal.h>

#include <stdexcept>

namespace os {
namespace {

constexpr int kPreviewWidth = 640;
constexpr int kPreviewHeight = 480;

// Opens `dialog` without blocking and waits for it to close: whether it was
// accepted and is still there to read (it is deleted on a later turn).
QCoro::Task<bool> acceptedDialog(QPointer<QDialog> dialog)
{
    dialog->open();
    const int result = co_await qCoro(dialog.data(), &QDialog::finished);
    if (!dialog)
        co_return false;
    dialog->deleteLater();
    co_return result == QDialog::Accepted;
}

// One existing file of the kinds `nameFilter` names; none when cancelled.
QCoro::Task<std::optional<QString>> pickOneFile(QWidget* parent, QString title, QString nameFilter)
{
    QPointer<QFileDialog> dialog = new QFileDialog(parent, title);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setNameFilter(nameFilter);
    const bool accepted = co_await acceptedDialog(dialog.data());
    if (!accepted || !dialog || dialog->selectedFiles().isEmpty())
        co_return std::nullopt;
    co_return dialog->selectedFiles().constFirst();
}

QCoro::Task<std::optional<QString>> pickFromGallery(QWidget* parent)
{
    return pickOneFile(parent, QStringLiteral("Select an image"),
                       QStringLiteral("Images (*.png *.jpg *.jpeg *.webp *.bmp)"));
}

// The camera's preview; "Capture" saves a picture and closes with it.
class CameraDialog final : public QDialog {
public:
    // With no camera the default input is a null device, so pickFromCamera checks for one before
    // building this dialog.
    explicit CameraDialog(QWidget* parent) : QDialog(parent), m_camera(QMediaDevices::defaultVideoInput())
    {
        setWindowTitle(QStringLiteral("Click an image"));
        auto* preview = new QVideoWidget;
        preview->setMinimumSize(kPreviewWidth, kPreviewHeight);
        m_session.setCamera(&m_camera);
        m_session.setImageCapture(&m_capture);
        m_session.setVideoOutput(preview);
        auto* capture = new QPushButton(QStringLiteral("Capture"));
        auto* cancel = new QPushButton(QStringLiteral("Cancel"));
        auto* buttons = new QHBoxLayout;
        buttons->addStretch();
        buttons->addWidget(cancel);
        buttons->addWidget(capture);
        m_status = new QLabel;
        auto* column = new QVBoxLayout(this);
        column->addWidget(preview);
        column->addWidget(m_status);
        column->addLayout(buttons);
        connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
        connect(capture, &QPushButton::clicked, this, [this] {
            const QString folder = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
            // The capture finishes later, through imageSaved or errorOccurred. The time in
            // milliseconds keeps file names apart: at 1700000000000 the file is
            // camera-1700000000000.jpg.
            m_capture.captureToFile(
                QDir(folder).filePath(QStringLiteral("camera-%1.jpg").arg(QDateTime::currentMSecsSinceEpoch())));
        });
        connect(&m_capture, &QImageCapture::imageSaved, this, [this](int, const QString& path) {
            // The path is stored before accept(), because accept() emits finished and the waiting
            // coroutine may read path() at once.
            m_path = path;
            accept();
        });
        connect(&m_capture, &QImageCapture::errorOccurred, this,
                [this](int, QImageCapture::Error, const QString& text) {
                    // The dialog stays open after a failure, so the user can try again or cancel.
                    m_status->setText(QStringLiteral("The picture could not be taken: ") + text);
                });
        m_camera.start();
    }

    [[nodiscard]] const QString& path() const { return m_path; }

private:
    // Members are destroyed in reverse order, so the session goes before the camera and the
    // capture it points to.
    QCamera m_camera;
    QImageCapture m_capture;
    QMediaCaptureSession m_session;
    QLabel* m_status = nullptr;
    QString m_path;
};

QCoro::Task<std::optional<QString>> pickFromCamera(QWidget* parent)
{
    // Checked before any window appears; the exception reaches whoever awaits the task.
    if (QMediaDevices::videoInputs().isEmpty())
        throw std::runtime_error("No camera was found on this computer.");
    QPointer<CameraDialog> dialog = new CameraDialog(parent);
    const bool accepted = co_await acceptedDialog(dialog.data());
    if (!accepted || !dialog || dialog->path().isEmpty())
        co_return std::nullopt;
    co_return dialog->path();
}

} // namespace

// A base class method defined here to reach pickOneFile, which is local to this file.
QCoro::Task<std::optional<QString>> ImagePicker::pickPdf(QWidget* parent)
{
    return pickOneFile(parent, QStringLiteral("Select a PDF file"), QStringLiteral("PDF files (*.pdf)"));
}

QCoro::Task<std::optional<QString>> DesktopImagePicker::pickImage(ImageSource source, QWidget* parent)
{
    if (source == ImageSource::camera)
        return pickFromCamera(parent);
    return pickFromGallery(parent);
}

} // namespace os
