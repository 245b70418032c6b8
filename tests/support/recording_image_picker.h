#pragma once

#include "platform/image_picker/image_picker.h"

#include <QList>

#include <optional>

namespace ts {

// Answers every pick with its file, or with a cancel when none, and keeps
// the sources it was asked for.
class RecordingImagePicker final : public os::ImagePicker {
public:
    explicit RecordingImagePicker(std::optional<QString> answer) : m_answer(std::move(answer)) {}
    QCoro::Task<std::optional<QString>> pickImage(os::ImageSource source, QWidget*) override
    {
        sources.append(source);
        // A copy: this compiler moves a member named in co_return, which
        // would leave the next pick an empty path.
        std::optional<QString> answer = m_answer;
        co_return answer;
    }
    QList<os::ImageSource> sources;

private:
    std::optional<QString> m_answer;
};

} // namespace ts
