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
        co_return m_answer;
    }
    QList<os::ImageSource> sources;

private:
    std::optional<QString> m_answer;
};

} // namespace ts
