/*
 * Holds the shared picker in a function-local static that is filled on first use.
 */
#include "platform/image_picker/image_picker.h"

#include "platform/image_picker/desktop_image_picker.h"

namespace os {
namespace {

std::unique_ptr<ImagePicker>& sharedPicker()
{
    static std::unique_ptr<ImagePicker> picker;
    return picker;
}

} // namespace

ImagePicker& ImagePicker::shared()
{
    std::unique_ptr<ImagePicker>& picker = sharedPicker();
    if (!picker)
        picker = std::make_unique<DesktopImagePicker>();
    return *picker;
}

void ImagePicker::setSharedForTesting(std::unique_ptr<ImagePicker> picker)
{
    // The previous picker is destroyed here, so no reference from shared() may be used past this
    // call.
    sharedPicker() = std::move(picker);
}

} // namespace os
