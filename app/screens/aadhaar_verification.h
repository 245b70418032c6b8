#pragma once

#include "toolkit/widgets/screen.h"

#include <functional>
#include <memory>

namespace os {
enum class ImageSource;
}

// Takes an image of the student's Aadhaar card, from the camera or the photo
// library, uploads it and has the profile update controller record it. Once
// the server has accepted it the screen gives way to the one it guarded.
class AadhaarVerification final : public tk::Screen {
    Q_OBJECT

public:
    // `next`: makes the screen to continue to.
    explicit AadhaarVerification(std::function<QWidget*()> next, QWidget* parent = nullptr);
    ~AadhaarVerification() override;
    Q_DISABLE_COPY_MOVE(AadhaarVerification)

protected:
    [[nodiscard]] QWidget* build() override;

private:
    void pick(os::ImageSource source);
    void closeLoader();
    void fail(const QString& text);
    [[nodiscard]] QWidget* buildImageSelectionWidget(char32_t icon, const QString& caption, os::ImageSource source);

    std::function<QWidget*()> m_next;
    std::unique_ptr<QObject> m_listener;
    bool m_loaderShown = false;
    // Set from the upload's end until the controller answers.
    bool m_awaitingAnswer = false;
    bool m_busy = false;
};
