#pragma once

#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

class QWidget;

namespace os {

enum class ImageSource { camera, gallery };

// Lets the user choose an image file: from the photo library (a file dialog
// on the desktop) or taken with a camera; or one PDF document. One process-wide picker; tests put
// a fake in its place.
class ImagePicker {
public:
    virtual ~ImagePicker() = default;

    // The chosen image's file path; none when the user cancelled. Throws
    // std::runtime_error with a message for the user when the source cannot
    // be used (no camera on this computer, a capture that failed).
    [[nodiscard]] virtual QCoro::Task<std::optional<QString>> pickImage(ImageSource source, QWidget* parent) = 0;
    // The chosen PDF file's path (a file dialog limited to PDF files, one
    // file); none when the user cancelled. Pickers that stand in for the
    // image picks alone keep the desktop's dialog for it.
    [[nodiscard]] virtual QCoro::Task<std::optional<QString>> pickPdf(QWidget* parent);

    [[nodiscard]] static ImagePicker& shared();
    // For tests: `picker` answers shared() from now on; none goes back to the
    // desktop's picker.
    static void setSharedForTesting(std::unique_ptr<ImagePicker> picker);
};

} // namespace os
