#pragma once

#include "platform/image_picker/image_picker.h"

namespace os {

// The gallery is a file dialog for the usual image types; the camera is a
// preview with a capture button over Qt Multimedia, saving into the
// temporary folder.
class DesktopImagePicker final : public ImagePicker {
public:
    [[nodiscard]] QCoro::Task<std::optional<QString>> pickImage(ImageSource source, QWidget* parent) override;
};

} // namespace os
